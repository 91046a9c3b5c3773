/*
 * Puts a wheel with a scripted hit test into a test window and records what it reports, under a
 * clock that the tests move by hand. The members are built in the order they are declared: the
 * wheel needs the window, and both find the animation setting and the clock in place. They go in
 * reverse, so the lists that the handlers write to outlive the wheel.
 */
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "base/scope_exit.h"
#include "controls/metrics/ui_settings.h"
#include "controls/value/vector_wheel.h"
#include "tests/support/controls/test_window.h"
#include "tests/support/runtime/manual_clock.h"

namespace zazodi::test {

class TProbeWheel : public TBaseVectorWheel {
public:
    using TBaseVectorWheel::GetRepeatDelay;
    using TBaseVectorWheel::PageStep;
    using TBaseVectorWheel::PressValue;
    using TBaseVectorWheel::rdFirst;
    using TBaseVectorWheel::rdRepeat;

    // The value of a point is its y.
    TValueHit HitTestValue(int, int y, int& value) override {
        // The value is written whatever Hit says, so a test can choose the kind of hit and the
        // value independently.
        value = y;
        return Hit;
    }

    TValueHit Hit;
};

// A wheel of 40 x 96 pixels, at 500 in 0..1000.
class WheelFixture : public testing::Test {
protected:
    static constexpr TPoint kMiddle{20, 48};

    WheelFixture() {
        wheel->SetMax(1000);
        wheel->SetValue(500);
        wheel->OnChange = [this](TComponent*) { changes.push_back(wheel->Value()); };
        wheel->OnRelease = [this](TComponent*) { ++releases; };
    }

    TProbeWheel* AddWheel() { return window.Add<TProbeWheel>(Bounds(100, 100, 40, 96)); }

    std::vector<int> changes;
    int releases = 0;
    ScopedValue<int> fancy{FancyAnimations, 2};
    TManualClock clock;
    TTestWindow window{240, 300};
    TProbeWheel* wheel = AddWheel();
};

}  // namespace zazodi::test
