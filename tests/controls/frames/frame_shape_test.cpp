/*
 * Checks the geometry behind vector frames by numbers instead of pictures: border flags and
 * widths, corner radii, content insets, edge spans and hit testing. Most cases start from Frame, a
 * rectangle of 60 by 30 at (10, 5), so expected values can be followed from its edges at 10, 5, 70
 * and 35. The arrow test at the end does look at pixels, to pin down where an arrow starts, how
 * long it is and which way it points.
 */
#include "controls/frames/frame_shape.h"

#include <gtest/gtest.h>

#include <numbers>

#include "controls/frames/arrow_glyph.h"
#include "graphics/dib.h"
#include "tests/controls/frames/style_names.h"

namespace zazodi::test {
namespace {

TBtnFrameParams Frame(TBtnCornerStyle corner) {
    return {.Rect = {10, 5, 70, 35}, .Corners = UniformCorners(corner)};
}

TEST(BorderStyles, EachNamesItsOwnFlagsAndWidth) {
    for (int i = bsNone; i <= bsOpaqueDoubleAlt; ++i) {
        const auto style = TQuickBorderStyle(i);
        // A style turned into flags and back is itself again, except that bsUnknown has the flags
        // of no border and comes back as bsNone.
        EXPECT_EQ(BorderStyleFromEx(BorderStyleToEx(style)), style == bsUnknown ? bsNone : style);
        // The widths follow from the order of the enumeration: 2 from bsDouble on, 1 from
        // bsRounded on, 0 before that.
        EXPECT_EQ(BorderWidthOfEx(BorderStyleToEx(style)), style >= bsDouble ? 2 : style >= bsRounded ? 1 : 0) << i;
    }
    // Flags that match no named style are answered with bsUnknown.
    EXPECT_EQ(BorderStyleFromEx({bsxSingle, bsxGradient}), bsUnknown);
    EXPECT_EQ(BorderStyleToEx(bsRounded).Bits(), 0x1001);
}

TEST(FrameShape, CornersOfA60By30FrameAtDoubleScale) {
    // Each row gives the radii, path number and factor of one corner, then how far the content
    // moves in from the right and the bottom. A negative radius means that the side itself is
    // drawn inwards.
    const struct {
        TBtnCornerStyle style;
        float radius_x, radius_y;
        int path;
        float factor, inset_x, inset_y;
    } cases[] = {
        {BC_Square, 0, 0, 0, 1, 0, 0},
        {BC_Rounded_Medium, 7, 7, 1, 1, 0, 0},
        {BC_Rounded_Full, 15, 15, 1, 1, 3.75, 3.75},
        {BC_Rounded_Full_MoreRoom, 15, 15, 1, 1, 1.5, 1.5},
        {BC_Rounded_Full_V, 30, 30, 1, 1, 0, 10},
        {BC_Balloon_Full, 30, 15, 1, 0.5, 0, 0},
        {BC_Pad_Medium, 13, 13, 13, 0.84, 0, 0},
        {BC_Pad_Cut, 6, 6, 12, 0.3333, 0, 0},
        {BC_Bulge_H, 8, 15, 1, 0.6667, 0, 0},
        {BC_Drop_V, 30, 15, 1, 1, 0, 2.5},
        {BC_Bean_H, 10, 15, 1, 0.15, 0, 0},
        {BC_Drop_In_H, -10, 15, 1, 1, 10, 0},
        {BC_Arrow_In_H, -5.85, 15, 4, 0.45, 6, 0},
        {BC_Arrow_In_V, 30, -10.85, 5, 0.45, 0, 11},
        {BC_Arrow_Out_H, 12, 15, 2, 0.225, 3.75, 0},
        {BC_Skew_H, 19.773, 30, 8, 0.3, 9, 0},
        {BC_AltSkew_V, 60, 42.728, 11, 0.3, 0, 18},
        {BC_SharpSkew_H, 15, 30, 0, 1, 9, 0},
    };
    TDispMetrics metrics;
    metrics.Scale = 2;
    for (const auto& c : cases) {
        SCOPED_TRACE(kCornerStyleNames[c.style]);
        // Starts square and changes the bottom right corner alone, so the left edge has to stay
        // where it is.
        TBtnFrameParams params = Frame(BC_Square);
        params.Metrics = &metrics;
        SetCornerStyle(params.Corners, scBottomRight, c.style);

        TRoundRectShape shape;
        ComputeCornerRadii(params, shape);
        EXPECT_NEAR(shape.RadiusX[scBottomRight], c.radius_x, 1e-3);
        EXPECT_NEAR(shape.RadiusY[scBottomRight], c.radius_y, 1e-3);
        EXPECT_NEAR(shape.Factor[scBottomRight], c.factor, 1e-3);
        EXPECT_EQ(shape.Style[scBottomRight], c.path);
        // A negative radius pulls the edge in: BC_Drop_In_H with -10 ends at 60. A positive one
        // leaves it at 70.
        EXPECT_NEAR(shape.Right, 70 + std::min(c.radius_x, 0.0f), 1e-3);
        EXPECT_NEAR(shape.Bottom, 35 + std::min(c.radius_y, 0.0f), 1e-3);
        EXPECT_EQ(shape.Left, 10);

        // Comes after the radii, because it changes the rectangle they are computed from.
        ApplyFrameContentInset(params);
        EXPECT_NEAR(params.Rect.Right, 70 - c.inset_x, 1e-3);
        EXPECT_NEAR(params.Rect.Bottom, 35 - c.inset_y, 1e-3);
        // The inset also shifts the left edge by 1/65536, which a float next to 10 holds exactly,
        // so the comparison can be exact.
        EXPECT_EQ(params.Rect.Left, 10 + 1.0f / 65536);
    }
}

TEST(FrameShape, EdgeSpansLeaveOutTheCurves) {
    const auto span = [](TBtnCornerStyle corner, TFrameAxis axis) {
        float start, end;
        GetFrameEdgeSpan(Frame(corner), axis, start, end);
        // Tenths as whole numbers, so that spans compare without a tolerance.
        return std::pair(Round(start * 10), Round(end * 10));
    };
    // 14 to 66 leaves out 4 at either end, half the radius of 8 that this style has at double
    // scale in the table above.
    EXPECT_EQ(span(BC_Bulge_H, TFrameAxis::Horizontal), std::pair(140, 660));
    EXPECT_EQ(span(BC_Bulge_V, TFrameAxis::Vertical), std::pair(90, 310));
    EXPECT_EQ(span(BC_Bean_H, TFrameAxis::Horizontal), std::pair(100, 700));
    EXPECT_EQ(span(BC_Arrow_Out_H, TFrameAxis::Horizontal), std::pair(202, 598));
    // Here the whole edge from 10 to 70 counts as straight.
    EXPECT_EQ(span(BC_Drop_In_H, TFrameAxis::Horizontal), std::pair(100, 700));
}

TEST(FrameShape, HitsFollowTheCorners) {
    // One pixel is enough for hit testing, although the frame is 60 by 30.
    TDIB dib(1, 1);
    EXPECT_TRUE(PtInFrame(Frame(BC_Square), dib, 10, 5));
    // The left and top edges belong to the frame, the right edge at 70 does not.
    EXPECT_FALSE(PtInFrame(Frame(BC_Square), dib, 70, 20));
    EXPECT_FALSE(PtInFrame(Frame(BC_Rounded_Full), dib, 12, 7));
    EXPECT_TRUE(PtInFrame(Frame(BC_Rounded_Full), dib, 10, 20));
    // The sides curve inwards, and in the middle row the frame begins between 18 and 21.
    EXPECT_FALSE(PtInFrame(Frame(BC_Drop_In_H), dib, 18, 20));
    EXPECT_TRUE(PtInFrame(Frame(BC_Drop_In_H), dib, 21, 20));
}

TEST(ArrowGlyph, PointsAlongItsAngleFromAPixelEdge) {
    constexpr TPixel kColor{0xFFC08040};
    // Angle 0 points right and angles run anticlockwise, so three quarters of a turn point down.
    constexpr float kDown = 1.5f * std::numbers::pi_v<float>;
    const auto arrow = [&](float notch, float angle, TArrowFlags flags = {}) {
        auto dib = std::make_unique<TDIB>(21, 21);
        // A fill colour other than kColor, to show in the last check whether the arrow used its
        // own colour or the one already set.
        dib->GetVectorEngine().SetFillColor(clWhite.Opaque());
        DrawArrowGlyph(*dib, 10, 10, 8, 1, notch, angle, kColor, flags);
        return dib;
    };
    // Four pixels long, from 1.5 behind the centre of pixel (10, 10).
    const auto down = arrow(0, kDown);
    // The base lies at 10.5 - 1.5 = 9 and the tip at 13, so row 8 is empty, row 9 is fully covered
    // and row 13 is empty again.
    EXPECT_EQ(down->GetPixel32(10, 8).A(), 0);
    EXPECT_EQ(down->GetPixel32(8, 9), kColor);
    EXPECT_GT(down->GetPixel32(10, 12).A(), 128);
    EXPECT_EQ(down->GetPixel32(8, 12).A(), 0);
    EXPECT_EQ(down->GetPixel32(10, 13).A(), 0);
    EXPECT_EQ(arrow(0, 0)->GetPixel32(9, 8), kColor);

    EXPECT_EQ(arrow(0.8f, kDown)->GetPixel32(10, 9).A(), 0);
    EXPECT_EQ(arrow(1, kDown, TArrowFlag::Outline)->GetPixel32(10, 10).A(), 0);
    // Without the snap to a pixel edge the base falls at 8.5 and covers half of row 8, hence an
    // alpha near 128.
    EXPECT_NEAR(arrow(0, kDown, TArrowFlag::ExactSize)->GetPixel32(10, 8).A(), 128, 2);
    EXPECT_EQ(arrow(0, kDown, TArrowFlag::KeepColor)->GetPixel32(10, 10), TPixel(0xFFFFFFFF));
}

}  // namespace
}  // namespace zazodi::test
