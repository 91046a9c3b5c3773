/*
 * Sets up a window with one gauge slider, 54 wide and 185 high, for the slider tests, and gives
 * them helpers to turn it and to paint it into a bitmap.
 */
#pragma once

#include <gtest/gtest.h>

#include "base/scope_exit.h"
#include "controls/metrics/ui_settings.h"
#include "graphics/dib_scopes.h"
#include "tests/support/controls/gauge_slider.h"
#include "tests/support/controls/test_window.h"
#include "tests/support/runtime/manual_clock.h"

namespace zazodi::test {

// Width and height are swapped on each call but the orientation is set, not toggled, so a second
// call does not turn the slider back.
inline void LayOnItsSide(TVectorSlider& slider) {
    slider.Orientation = trHorizontal;
    slider.SetBounds(slider.Left(), slider.Top(), slider.Height(), slider.Width());
}

// Without the paint engine, and so without its clip. The slider's corner is the bitmap's origin.
inline void PaintUnclipped(TVectorSlider& slider, TDIB& bitmap) {
    // The scope puts the canvas's own bitmap back when painting is done.
    const ScopedValue target(slider.QuickCanvas().DIB, &bitmap);
    slider.Paint();
}

class SliderFixture : public testing::Test {
protected:
    SliderFixture() { MakeGaugeSlider(*slider); }

    // The order of these members matters: the animation setting and the clock are in place before
    // the window and its slider exist, and outlive them.
    ScopedValue<int> fancy{FancyAnimations, 2};
    TManualClock clock;
    TTestWindow window{300, 300};
    // Freed through the window or by a test's handler, not by the fixture.
    TVectorSlider* slider = window.Add<TVectorSlider>(Bounds(60, 60, 54, 185));
};

}  // namespace zazodi::test
