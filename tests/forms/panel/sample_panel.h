/*
 * Supplies a panel in known colours and a fixture that shows it in a test window, so that tests
 * can compare positions and pixels with fixed numbers. A test adds children and a caption, acts on
 * the panel, and then reads single pixels or counts those that differ from a fresh rendering.
 */
#pragma once

#include "forms/panel/vector_panel.h"
#include "graphics/fonts/quick_font.h"
#include "tests/forms/framed/sample_forms.h"
#include "tests/support/controls/test_window.h"

namespace zazodi::test {

inline constexpr TColor kPanelColor = TColor::FromRGB(100, 110, 120);
inline constexpr TColor kChildColor = TColor::FromRGB(220, 130, 40);
inline constexpr TColor kRingColor = TColor::FromRGB(255, 160, 0);

class TSamplePanel : public TVectorPanel {
public:
    using TVectorPanel::FocusRingColor;
    using TVectorPanel::TouchTargetRect;

protected:
    void SetUp() override {
        TVectorPanel::SetUp();
        SetColor(kPanelColor);
        SetScrollerColor(kPanelColor);
        QuickFont()->SetName(L"P_Normal");
        QuickFont()->SetColor(clWhite);
        FocusRingColor = kRingColor;
    }
};

// A sober panel of 300 by 200 at (10, 10), on the screen.
class PanelTest : public FormsTest {
protected:
    PanelTest() { panel->SetStyle(psSober); }

    // The band then ends at height + 1.
    void GiveCaption(int height, TQuickScrollBoxOptions options = {}) {
        panel->ScrollOptions.Include(options);
        panel->CaptionHeight = height;
        panel->SetCaption(L"Filter");
    }

    TPlainPanel* AddChild(const TRect& bounds) {
        auto* const child = window.Add<TPlainPanel>(bounds, panel);
        child->SetColor(kChildColor);
        return child;
    }

    // In the panel's coordinates, from the screen.
    TColor ColorAt(int x, int y) const {
        return ToColor(window.ScreenPixel(panel->Left() + x, panel->Top() + y)).WithAlpha(0);
    }

    // The pixels that piecemeal repainting and scrolling have left different from a fresh picture.
    int StalePixels() const {
        const auto shown = window.Screenshot();
        // The fresh picture is drawn from the current state without going through the screen, so a
        // region that was scrolled wrongly or not repainted shows up as a difference. Its pixels
        // are made opaque before they are compared.
        const auto fresh = RenderControl(window.Root());
        int count = 0;
        for (int y = 0; y < shown->Height(); ++y) {
            for (int x = 0; x < shown->Width(); ++x)
                count += shown->GetPixel32(x, y) != fresh->GetPixel32(x, y).Opaque();
        }
        return count;
    }

    // Must be declared before the panel, which is created in it. The size leaves a margin of 10 on
    // all sides of the panel.
    TTestWindow window{320, 220};
    TSamplePanel* const panel = window.Add<TSamplePanel>(Bounds(10, 10, 300, 200));
};

}  // namespace zazodi::test
