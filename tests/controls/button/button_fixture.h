/*
 * Base for the button tests: it pins the global animation and high visibility settings, puts one
 * button into a test window and counts the OnClick calls.
 */
#pragma once

#include <gtest/gtest.h>

#include "base/scope_exit.h"
#include "controls/button/quick_btn.h"
#include "controls/metrics/ui_settings.h"
#include "tests/support/controls/test_window.h"
#include "tests/support/runtime/manual_clock.h"

namespace zazodi::test {

// A button of 60 x 30 on the screen, which counts its clicks.
class ButtonFixture : public testing::Test {
protected:
    static constexpr TPoint kInside{20, 10};
    static constexpr TPoint kOutside{100, 10};

    ButtonFixture() {
        button->OnClick = [this](TComponent*) { ++clicks; };
    }

    ScopedValue<int> fancy{FancyAnimations, 2};
    ScopedValue<bool> high_visibility{HighVisibilityOn, false};
    TManualClock clock;
    TTestWindow window;
    // Members are built in the order written, so window has to stay above this line.
    TQuickBtn* button = window.Add<TQuickBtn>(Bounds(10, 10, 60, 30));
    int clicks = 0;
};

}  // namespace zazodi::test
