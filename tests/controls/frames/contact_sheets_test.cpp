/*
 * Paints frames, borders and arrows in all the styles listed by the tests onto contact sheets,
 * once per density, and counts how many pictures differ. AddPair draws a style at rest and pressed
 * side by side in one cell and stores the cell's bytes in a set. Save writes the sheet and answers
 * the size of that set, so a test fails when two styles start to look alike or known twins drift
 * apart. The expected counts are written as styles drawn minus known duplicates.
 */
#include <gtest/gtest.h>

#include <numbers>
#include <set>
#include <string>

#include "base/scope_exit.h"
#include "controls/frames/arrow_glyph.h"
#include "controls/frames/borders.h"
#include "controls/frames/old_frames.h"
#include "controls/frames/vector_frame.h"
#include "tests/controls/frames/style_names.h"
#include "tests/support/graphics/contact_sheet.h"

namespace zazodi::test {
namespace {

constexpr TColor kPanel{0x70685F};
constexpr TColor kBody{0xA09484};
constexpr TColor kAccent{0x3C8CD8};

TColorShades ShadesOf(TColor color) {
    TColorShades shades;
    InitColorShades(shades, color.Opaque(), kDefaultBevelDepth);
    return shades;
}

// A sheet of styles at one density, which also counts how many of them look different.
class ContactSheets : public testing::TestWithParam<int> {
protected:
    // Runs after metrics_ has put the old metrics aside, so the density set here is undone with
    // the fixture.
    ContactSheets() { MainMetrics.SetUniformPPI(GetParam()); }

    static int Scaled(int length) { return MainMetrics.ScaleRound(length); }

    static TBtnFrameParams Button(TBtnFrameStyle style, TBtnCornerStyle corner, TQuickBorderStyle border) {
        return {.Color = kBody,
                .Color2 = IsOutlineStyle(style) ? kAccent : kPanel,
                .Color3 = kAccent,
                .Corners = UniformCorners(corner),
                .Style = style,
                .BorderStyleEx = BorderStyleToEx(border),
                .Metrics = &MainMetrics};
    }

    // Up on the left, pressed on the right.
    void AddPair(std::string_view name, TSize size, auto paint) {
        // Adds 3 above and 3 below the frame, the same margin as at the left.
        TDIB& cell = sheet_.Add(name, Scaled(kCellWidth), Scaled(size.Height + 6), ToPixel(kPanel.Opaque()));
        for (const int down : {0, 1}) {
            // The frames start at 3 and 59 in a cell of 112, so a width of 50 ends at 53 and 109
            // and the two never touch.
            const int left = 3 + down * kCellWidth / 2;
            paint(cell, Bounds(Scaled(left), Scaled(3), Scaled(size.Width), Scaled(size.Height)), down);
        }
        // The length is given because the pixel bytes may contain zeros. Equal pictures collapse
        // into one entry, which is what the counts rely on.
        pictures_.emplace(reinterpret_cast<const char*>(cell.RawBits()), cell.Stride() * cell.Height());
    }

    void AddVectorPair(std::string_view name, TSize size, const TBtnFrameParams& button) {
        AddPair(name, size, [&](TDIB& cell, const TRect& rect, int down) {
            // Works on a copy, as the rectangle and the pressed state differ between the two
            // halves.
            TBtnFrameParams params = button;
            params.Rect = ToFrameRect(rect);
            // The pressed half also shows the effect at its full amount of 1, the other half at 0.
            params.Pressed = params.FXAmount = down;
            PaintVectorFrame(params, cell);
        });
    }

    // Answers the number of different pictures.
    std::size_t Save(const std::string& name) const {
        // Written before the caller compares the count, so the sheet is there to look at when the
        // count is wrong.
        sheet_.Save(name + "_" + std::to_string(GetParam()) + ".png");
        return pictures_.size();
    }

private:
    static constexpr int kCellWidth = 112;

    const ScopedValue<TDispMetrics> metrics_{MainMetrics, TDispMetrics{}};
    // The factor is 4 at 96 and 2 at 192, which balances the doubled cell size.
    ContactSheet sheet_{4, 384 / GetParam()};
    std::set<std::string> pictures_;
};

INSTANTIATE_TEST_SUITE_P(PPI, ContactSheets, testing::Values(96, 192));

TEST_P(ContactSheets, VectorStyles) {
    // The style's value is also the index of its name, so the table of names must keep the order
    // of the enumeration.
    for (int style = FS_Sober; style <= FS_Pad2Color; ++style)
        AddVectorPair(kFrameStyleNames[style], {50, 28}, Button(TBtnFrameStyle(style), BC_Rounded_Medium, bsSingle));
    // The painter draws FS_SoberOutlineSwitch as FS_SoberOutlineTransparent; the button gives it other colours.
    EXPECT_EQ(Save("frame_styles"), 23 - 1);
}

TEST_P(ContactSheets, CornerStyles) {
    for (int corner = BC_Square; corner <= BC_SharpSkew_V; ++corner) {
        const std::string_view name = kCornerStyleNames[corner];
        TBtnFrameParams button = Button(FS_Sober, TBtnCornerStyle(corner), bsSingle);
        // A slant runs the frame's whole thickness, so it belongs on opposite corners only.
        if (corner >= BC_Skew_H)
            button.Corners[scTopRight] = button.Corners[scBottomLeft] = BC_Square;
        // Upright variants, told by the end of their name, get a tall frame, the others a wide
        // one.
        AddVectorPair(name, name.ends_with("_V") ? TSize{22, 34} : TSize{50, 30}, button);
    }
    // On a wide frame the two other fully rounded styles have the shape of BC_Rounded_Full.
    EXPECT_EQ(Save("frame_corners"), 38 - 2);
}

TEST_P(ContactSheets, VectorBorders) {
    for (int border = bsNone; border <= bsOpaqueDoubleAlt; ++border)
        AddVectorPair(kBorderStyleNames[border], {50, 20}, Button(FS_Sober, BC_Square, TQuickBorderStyle(border)));
    for (const TBtnFrameStyle style : {FS_SoberDarkBottom, FS_Pad, FS_Pad2Color}) {
        for (const TQuickBorderStyle border : {bsNone, bsColorSingle, bsDouble, bsOutlineDouble}) {
            TBtnFrameParams button = Button(style, style == FS_Pad ? BC_Pad_Light : BC_Rounded_Medium, border);
            // Adds the gradient wherever there is a border to carry it.
            button.BorderStyleEx.Set(bsxGradient, border != bsNone);
            AddVectorPair(std::string(kFrameStyleNames[style]) + " " + std::string(kBorderStyleNames[border]), {50, 32},
                          button);
        }
    }
    // bsUnknown is no border, and the four styles with a bsxOld flag are plain single or double ones here.
    EXPECT_EQ(Save("frame_borders"), 32 - 5);
}

TEST_P(ContactSheets, WholePixelStylesAndArrows) {
    for (int style = FS_Tesk3D; style <= FS_TeskFlatOld; ++style) {
        AddPair(kFrameStyleNames[style], {50, 20}, [&](TDIB& cell, const TRect& rect, int down) {
            PaintOldFrame(TBtnFrameStyle(style), cell, rect, ShadesOf(kBody), down);
        });
    }
    for (const TQuickBorderStyle border : {bsRaised, bsBlack, bsSingle, bsFlatSingle, bsDouble, bsFlatDouble}) {
        AddPair("border " + std::string(kBorderStyleNames[border]), {50, 20}, [&](TDIB& cell, TRect rect, int down) {
            const int width = BorderWidthOfEx(BorderStyleToEx(border));
            PaintQuickBorderDIB(border, cell, rect, ShadesOf(kPanel));
            // The pressed half also fills the inside, shrunk by the border's width, 2 for
            // bsDouble, so that the border stays visible around it.
            if (down)
                PaintOldFrame(FS_TeskFlat2, cell, rect.Grown(-width, -width), ShadesOf(kBody), down);
        });
    }
    for (const TArrowFlags flags : {TArrowFlags{}, TArrowFlags{TArrowFlag::Outline}}) {
        AddPair(flags.Empty() ? "arrows" : "chevrons", {50, 20}, [&](TDIB& cell, const TRect& rect, int down) {
            // Filled arrows take the notch as a fraction, 0 and then 0.6. For chevrons it is 1 and
            // then 2, scaled with the density like any length.
            const float notch = flags.Empty() ? 0.6f * down : Scaled(1 + down);
            for (int turn = 0; turn < 4; ++turn) {
                // The four centres lie at 6, 19, 32 and 45, so with a size of 9 the arrows stay
                // apart and inside the width of 50. Quarter turns point them right, up, left and
                // down.
                DrawArrowGlyph(cell, rect.Left + Scaled(6 + 13 * turn), rect.Top + Scaled(10), Scaled(9), 1, notch,
                               turn * std::numbers::pi_v<float> / 2, TPixel(0xFFFFE0A0), flags);
            }
        });
    }
    // FS_Tesk3D2 is FS_Tesk3D.
    EXPECT_EQ(Save("frame_whole_pixel"), 20 - 1);
}

}  // namespace
}  // namespace zazodi::test
