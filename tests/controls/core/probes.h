/*
 * Probe controls and the fixture shared by the tests of controls and painting. A probe notes the
 * clip of each paint call and then fills everything it may touch or runs a painter set by the
 * test, so clips and pixels can both be checked. The fixture owns the window, puts controls into
 * it and compares the screen with a fresh rendering.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <vector>

#include "controls/core/control_tools.h"
#include "controls/core/quick_graphic_control.h"
#include "tests/support/controls/test_window.h"

namespace zazodi::test {

inline constexpr TPixel kGround = ToPixel(TTestWindow::kBackground).Opaque();
inline constexpr TPixel kRed{0xFFFF0000};
inline constexpr TPixel kGreen{0xFF00FF00};
inline constexpr TPixel kBlue{0xFF0000FF};

// Paints all that it is allowed to in its colour, and notes the clip of each call.
template <typename Base>
class TProbe : public Base {
public:
    void Paint() override {
        // PaintDIB is set only during painting, so the clip has to be noted here.
        Clips.push_back(this->PaintDIB()->GetClipRect());
        if (Painter)
            Painter(*this->PaintDIB());
        else
            this->PaintDIB()->FillRect({-1000, -1000, 1000, 1000}, ToPixel(this->Color()).Opaque());
    }

    TRect GetRect_Outside() const override { return GetControlRect(this).Grown(Overhang, Overhang); }

    std::vector<TRect> Clips;
    std::function<void(TDIB& target)> Painter;
    int Overhang = 0;
};

using TBox = TProbe<TQuickGraphicControl>;
using TPane = TProbe<TPlainPanel>;

class WindowTest : public testing::Test {
protected:
    template <typename T = TBox>
    T* Add(const TRect& bounds, TPixel color = kRed, TWinControl* parent = nullptr) {
        T* const control = window_.Add<T>(bounds, parent);
        // Alpha is dropped because control colours are compared and stored without it.
        control->SetColor(ToColor(color).WithAlpha(0));
        return control;
    }

    void Settle() { window_.Screenshot(); }

    // Whatever partial painting has left on the screen must equal the whole painted afresh.
    testing::AssertionResult ScreenIsUpToDate() {
        const auto screen = window_.Screenshot();
        // Paints the whole tree again, so the probes' Clips grow with this call; clear them before
        // counting.
        const auto fresh = RenderControl(root_);
        for (int y = 0; y < fresh->Height(); ++y) {
            for (int x = 0; x < fresh->Width(); ++x) {
                if (screen->GetPixel32(x, y) != fresh->GetPixel32(x, y).Opaque())
                    return testing::AssertionFailure() << "stale at " << x << ", " << y;
            }
        }
        return testing::AssertionSuccess();
    }

    // Declared before root_, which is initialised from it.
    TTestWindow window_{200, 120};
    TPlainPanel* const root_ = window_.Root();
};

}  // namespace zazodi::test
