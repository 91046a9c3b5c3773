/*
 * Checks the border that a bordered control draws around its client area, by reading pixels from
 * the screen of a small test window. As a paint root the box has a window of its own and the
 * border lies in its non-client area, in shades derived from the parent's colour. Under another
 * root the border style has no effect on it. Painting fills the client area with one colour, so
 * border and inside are easy to tell apart.
 */
#include "controls/frames/bordered_control.h"

#include <gtest/gtest.h>

#include "controls/core/control_tools.h"
#include "controls/paint/paint_root.h"
#include "tests/support/controls/test_window.h"

namespace zazodi::test {
namespace {

constexpr TPixel kInside{0xFF20C040};

class TBorderedBox : public TQuickBorderedControl {
public:
    void Paint() override { PaintDIB()->FillRect(GetControlRect(this), kInside); }
};

TPixel Gray(unsigned level) {
    return TPixel::FromRGB(level, level, level, 255);
}

TEST(BorderedControl, ARootPaintsItsBorderInShadesOfItsParent) {
    TTestWindow window(60, 50, TColor(0x808080));
    auto* const box = window.Add<TBorderedBox>(Bounds(10, 10, 30, 20));
    SetPaintRoot(box, true);
    box->SetBorderStyle(bsRaised);
    EXPECT_EQ(box->GetContentRect(), (TRect{0, 0, 30, 20}));
    box->SetBorderStyle(bsSingle);
    // A single border takes one pixel from each side: 30 - 2 by 20 - 2.
    EXPECT_EQ(box->GetContentRect(), (TRect{0, 0, 28, 18}));

    box->SetBorderStyle(bsDouble);
    // The outer line is darker than the parent's 128 at the top and lighter at the right and in
    // the lower right corner; the inner line is black.
    EXPECT_EQ(window.ScreenPixel(20, 10), Gray(128 - 43));
    EXPECT_EQ(window.ScreenPixel(20, 11), Gray(0));
    EXPECT_EQ(window.ScreenPixel(20, 12), kInside);
    EXPECT_EQ(window.ScreenPixel(39, 20), Gray(128 + 43));
    EXPECT_EQ(window.ScreenPixel(39, 29), Gray(128 + 75));
    // With a border of 2 this is the box's outermost corner pixel, and it still counts as client
    // area for the mouse.
    EXPECT_EQ(box->Perform(WM_NCHITTEST, 0, PointToLParam(box->ClientToScreen({-2, -2}))), HTCLIENT);

    box->SetBevelDepth(20);
    EXPECT_EQ(window.ScreenPixel(20, 10), Gray(128 - 10));
    window.Root()->SetColor(TColor(0x404040));
    // Recolouring the parent alone repaints the border. The shade scales with the colour: 10 off
    // 128 becomes 5 off 64.
    EXPECT_EQ(window.ScreenPixel(20, 10), Gray(64 - 5));
}

TEST(BorderedControl, PaintsOnlyThePartOfTheBorderThatIsAskedFor) {
    TTestWindow window(60, 50, TColor(0x808080));
    auto* const box = window.Add<TBorderedBox>(Bounds(10, 10, 30, 20));
    SetPaintRoot(box, true);
    box->SetBorderStyle(bsBlack);
    ASSERT_EQ(window.ScreenPixel(20, 10), Gray(0));

    const HDC dc = GetWindowDC(box->Handle());
    // Whitens the top border line behind the control's back, so a repainted pixel can be told from
    // one left alone.
    PatBlt(dc, 0, 0, 30, 1, WHITENESS);
    ReleaseDC(box->Handle(), dc);
    // WM_NCPAINT takes its region in screen coordinates. The client area starts at 11 behind a
    // border of 1, so this covers columns 10 to 19 of the window: 19 turns black again and 20
    // stays white.
    const RECT left_part = ToRECT(Bounds(-1, -1, 10, 20).Moved(box->ClientOrigin()));
    const UniqueRegion update(CreateRectRgnIndirect(&left_part));
    box->Perform(WM_NCPAINT, reinterpret_cast<WPARAM>(update.get()));
    EXPECT_EQ(window.ScreenPixel(19, 10), Gray(0));
    EXPECT_EQ(window.ScreenPixel(20, 10), Gray(255));
}

TEST(BorderedControl, UnderARootItHasNoBorder) {
    TTestWindow window(60, 50);
    auto* const box = window.Add<TBorderedBox>(Bounds(10, 10, 30, 20));
    box->SetBorderStyle(bsDouble);
    box->RecreateWnd();
    EXPECT_EQ(box->ClientRect(), (TRect{0, 0, 30, 20}));
    EXPECT_EQ(window.ScreenPixel(10, 10), kInside);
}

}  // namespace
}  // namespace zazodi::test
