/*
 * Sets up a window with one horizontal scroller, counts its OnChange and OnRelease events, and
 * fixes the animation level and the clock so that results don't depend on real time or user
 * settings.
 */
#pragma once

#include <gtest/gtest.h>

#include "base/scope_exit.h"
#include "controls/metrics/ui_settings.h"
#include "controls/scroller/scroller_buttons.h"
#include "tests/support/controls/test_window.h"
#include "tests/support/runtime/manual_clock.h"

namespace zazodi::test {

// A scroller over 0..100 whose knob, 22 wide, travels 200 pixels: it starts at x = 2 * Position.
class ScrollerFixture : public testing::Test {
protected:
    ScrollerFixture() {
        scroller->OnChange = [this](TComponent*) { ++changes; };
        scroller->OnRelease = [this](TComponent*) { ++releases; };
    }

    TQuickScroller* AddScroller(int top) { return window.Add<TQuickScroller>(Bounds(50, top, 222, 17)); }
    void Include(TNumBarOptions options) { scroller->SetOptions(scroller->Options() + options); }
    void ShowArrows() { scroller->SetOptions(scroller->Options() - nbHideArrows); }
    std::pair<double, double> Selection() const { return {scroller->Position(), scroller->SelLength()}; }

    // The order of the members matters: the counters, the level and the clock exist before the
    // window and outlive it, and AddScroller needs the window.
    int changes = 0;
    int releases = 0;
    ScopedValue<int> fancy{FancyAnimations, 2};
    TManualClock clock;
    TTestWindow window{400, 300};
    TQuickScroller* scroller = AddScroller(100);
};

}  // namespace zazodi::test
