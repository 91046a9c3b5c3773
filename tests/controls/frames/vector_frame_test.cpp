/*
 * Paints frames into small bitmaps and compares single pixels, content rectangles or whole buffers
 * with expected values. Most tests take parameters from Frame, change a field or two and hand them
 * to Painted, which fills a background, runs PaintVectorFrame and keeps the picture and the
 * rectangle the painter leaves behind. The last two tests go through PaintAnyFrame, which also
 * reaches the older painter, so they can loop over ranges of styles.
 */
#include "controls/frames/vector_frame.h"

#include <gtest/gtest.h>

#include <cstring>

#include "controls/frames/borders.h"
#include "controls/frames/old_frames.h"
#include "graphics/dib_scopes.h"
#include "tests/controls/frames/style_names.h"

namespace zazodi::test {
namespace {

constexpr int kBackground = 100;

constexpr TColor Gray(unsigned level) {
    return TColor::FromRGB(level, level, level);
}

// The body is grey 128, whose shade unit is 1.925 levels.
TBtnFrameParams Frame(TBtnFrameStyle style, TQuickBorderStyle border, float pressed = 0) {
    return {.Color = Gray(128),
            .Color2 = Gray(kBackground),
            .Color3 = Gray(64),
            .Pressed = pressed,
            .Rect = {0, 0, 41, 41},
            .Style = style,
            .BorderStyleEx = BorderStyleToEx(border)};
}

// A frame painted on the background.
struct Painted {
    // The painter rewrites Rect to the content area, here in a copy, so a caller can change one
    // field and paint the same parameters again. The height comes from Rect.Bottom, which a test
    // must therefore set before constructing this.
    explicit Painted(TBtnFrameParams params) : dib(41, Round(params.Rect.Bottom)) {
        dib.FillRect(dib.GetBoundsRect(), ToPixel(Gray(kBackground).Opaque()));
        PaintVectorFrame(params, dib);
        content = params.Rect.Rounded();
    }

    int At(int x, int y) const { return dib.GetPixel32(x, y).R(); }
    // In the middle column; negative rows count from the bottom.
    int Row(int y) const { return At(20, y < 0 ? dib.Height() + y : y); }

    TDIB dib;
    TRect content;
};

// Rows are read from the bottom edge inward: -1 is the outline, -2 the rim and -4 the face.
// Pressed FS_Sober must give 75, 86 and 97, with either border. Over 1000 rows a gradient hardly
// changes from row to row, so even row -4 is practically at its end value.
TEST(VectorFrame, OutlineRimAndFaceLieOnWholePixelsInTheirOwnShades) {
    const struct {
        TBtnFrameStyle style;
        float pressed;
        int face, rim, outline;  // at the bottom, where the gradients end
    } cases[] = {
        {FS_Sober, 0, 101, 116, 77},          {FS_Sober, 1, 97, 86, 75},
        {FS_SoberCombo, 0, 111, 166, 81},     {FS_SoberCombo, 1, 141, 197, 36},
        {FS_SoberDarkBottom, 0, 101, 86, 75}, {FS_SoberDarkBottom, 1, 97, 78, 68},
        {FS_SoberFlat, 0, 128, 156, 77},      {FS_SoberFlat, 1, 118, 91, 77},
        {FS_SoberLight, 1, 147, 189, 77},     {FS_SoberLightFill, 1, 192, 192, 77},
        {FS_SoberPlain, 1, 118, 118, 77},     {FS_Channel, 0, 108, 91, 70},
        {FS_Channel, 1, 102, 83, 64},         {FS_ColorBtn, 1, 128, 156, 77},
        {FS_PanelTab, 1, 128, 128, 77},
    };
    for (const auto& c : cases) {
        for (const TQuickBorderStyle border : {bsOpaqueSingle, bsSingle}) {
            SCOPED_TRACE(testing::Message() << kFrameStyleNames[c.style] << c.pressed << kBorderStyleNames[border]);
            TBtnFrameParams params = Frame(c.style, border, c.pressed);
            params.Rect.Bottom = 1000;
            const Painted frame(params);
            EXPECT_NEAR(frame.Row(-1), c.outline, 1);
            EXPECT_NEAR(frame.Row(-2), c.rim, 1);
            EXPECT_NEAR(frame.Row(-4), c.face, 1);
        }
    }
}

// The comparison is exact because the two weightings end one level apart: for the first colour the
// rim must be 31 above the body, where the other weights would round to 32. The tolerance of 1
// used above would hide that.
TEST(VectorFrame, ShadesStepByTheLumaOfSingleWeights) {
    // 14.4 shade units are a little below a half level here. By the weights of GetLuma they are a little above.
    const struct {
        TColor color;
        TPixel rim;
    } cases[] = {{TColor::FromRGB(63, 199, 86), TPixel::FromRGB(63 + 31, 199 + 31, 86 + 31, 255)},
                 {TColor::FromRGB(42, 213, 150), TPixel::FromRGB(42 + 33, 213 + 33, 150 + 33, 255)}};
    for (const auto& c : cases) {
        TBtnFrameParams params = Frame(FS_ColorBtn, bsSingle);
        params.Color = c.color;
        params.Rect.Bottom = 1000;
        const Painted frame(params);
        EXPECT_EQ(frame.dib.GetPixel32(20, frame.dib.Height() - 2), c.rim) << std::hex << c.color.Value;
    }
}

// Row 20 is the centre of 41 rows. An unpressed FS_Pad is measured from Color3, 64, and a pressed
// one from Color, 128.
TEST(VectorFrame, RoundStylesAreBrightestInTheMiddle) {
    EXPECT_NEAR(Painted(Frame(FS_Pad, bsSingle, 0)).Row(20), 64 + 23, 1);
    EXPECT_NEAR(Painted(Frame(FS_Pad, bsSingle, 1)).Row(20), 128 + 92, 1);
    EXPECT_NEAR(Painted(Frame(FS_TitleBar, bsSingle, 0)).Row(0), 128 - 46, 1);
    EXPECT_NEAR(Painted(Frame(FS_TitleBar, bsSingle, 1)).Row(20), 128 + 77, 1);
    EXPECT_NEAR(Painted(Frame(FS_SoberSunken, bsSingle, 1)).Row(20), 128 + 4, 1);
    EXPECT_NEAR(Painted(Frame(FS_DigiWheel, bsSingle)).At(2, 20), 128 + 18, 1);

    TBtnFrameParams lit = Frame(FS_Pad, bsSingle);
    // Light lifts an unpressed pad too: it is now measured from 128 and gains 46, half the pressed
    // gain of 92.
    lit.LightAmount = 2.0f / 3;
    EXPECT_NEAR(Painted(lit).Row(20), 128 + 46, 1);
}

TEST(VectorFrame, Borders) {
    EXPECT_EQ(Painted(Frame(FS_SoberPlain, bsNone)).Row(0), 128);
    EXPECT_EQ(Painted(Frame(FS_SoberPlain, bsRoomSingle)).Row(0), kBackground);
    EXPECT_EQ(Painted(Frame(FS_SoberPlain, bsBlack)).At(0, 0), 0);
    EXPECT_EQ(Painted(Frame(FS_SoberPlain, bsOpaqueMiterSingle)).At(0, 0), 77);
    // Here the corner pixel must be lighter than the line's 77, as a mix with the background,
    // whereas the mitred line above fills it at full strength.
    EXPECT_GT(Painted(Frame(FS_SoberPlain, bsOpaqueSingle)).At(0, 0), 79);
    EXPECT_EQ(Painted(Frame(FS_SoberPlain, bsOutlineDouble)).Row(0), kBackground + 46);

    // The shadow is 3/8 of the way to the line's 77, and goes when the frame is pressed.
    const Painted shadowed(Frame(FS_PanelTab, bsOpaqueDoubleAlt));
    EXPECT_EQ(shadowed.Row(0), kBackground);
    EXPECT_EQ(shadowed.Row(1), 77);
    // The line is 23 below the background and 3/8 of 23 is 8.6, so 100 falls to about 91.
    EXPECT_NEAR(shadowed.Row(-1), 91, 1);
    EXPECT_EQ(Painted(Frame(FS_PanelTab, bsOpaqueDoubleAlt, 1)).Row(-1), kBackground);

    TBtnFrameParams colored = Frame(FS_SoberPlain, bsColorSingle);
    colored.Color = TColor::FromRGB(200, 100, 0);
    // The line is 41 levels darker than Color: 200 gives 159, 100 gives 59, and 0 stays at 0
    // instead of wrapping.
    EXPECT_EQ(Painted(colored).dib.GetPixel32(20, 0), TPixel::FromRGB(159, 59, 0, 255));

    TBtnFrameParams graded = Frame(FS_SoberDarkBottom, bsOpaqueSingle);
    graded.BorderStyleEx.Include(bsxGradient);
    EXPECT_NEAR(Painted(graded).Row(0), 77, 1);
    EXPECT_NEAR(Painted(graded).Row(-1), 58, 1);

    TBtnFrameParams black = Frame(FS_SoberPlain, bsSingle);
    black.Color = clBlack;
    EXPECT_EQ(Painted(black).Row(0), 0);
    black.Color2 = clBlack;
    EXPECT_EQ(Painted(black).Row(0), kBackground);
}

TEST(VectorFrame, FadingStyles) {
    for (const TBtnFrameStyle style : {FS_SoberOutlineTransparent, FS_SoberOutlineFill, FS_SoberPlainFadeIn})
        EXPECT_EQ(Painted(Frame(style, bsSingle)).Row(0), kBackground) << kFrameStyleNames[style];
    EXPECT_EQ(Painted(Frame(FS_SoberOutline, bsNone)).Row(0), kBackground);
    // Half pressed lies half way between background and body: (100 + 128) / 2 = 114.
    EXPECT_NEAR(Painted(Frame(FS_SoberPlainFadeIn, bsSingle, 0.5)).Row(20), 114, 1);
    EXPECT_NEAR(Painted(Frame(FS_SoberOutline, bsSingle, 1)).Row(1), 110, 1);

    TBtnFrameParams filled = Frame(FS_SoberOutlineFill, bsSingle, 1);
    filled.Color2 = Gray(200);
    const Painted frame(filled);
    // The outline lies one pixel inside the rectangle, so row 0 stays background. The line takes
    // Color, 128, and the middle takes Color2, 200.
    EXPECT_EQ(std::tuple(frame.Row(0), frame.Row(1), frame.Row(20)), std::tuple(kBackground, 128, 200));
}

// Rectangles are left, top, right, bottom within 41 by 40. A double border insets FS_Sober by 2,
// FS_Pad by 1 and FS_TitleBar by 0. The content of FS_Pad2Color lies in the lower half at 0.5,
// from row 22, and in the upper half when fully pressed, from row 3.
TEST(VectorFrame, ContentRectangles) {
    const struct {
        TBtnFrameStyle style;
        TQuickBorderStyle border;
        float pressed;
        TRect content;
    } cases[] = {
        {FS_Sober, bsNone, 0, {0, 0, 41, 40}},           {FS_Sober, bsSingle, 1, {1, 1, 40, 39}},
        {FS_Sober, bsDouble, 0, {2, 2, 39, 38}},         {FS_Pad, bsDouble, 0, {1, 1, 40, 39}},
        {FS_TitleBar, bsDouble, 0, {0, 0, 41, 40}},      {FS_SoberPlainFadeIn, bsDouble, 0, {0, 0, 41, 40}},
        {FS_DistinctArrow, bsSingle, 0, {2, 2, 39, 38}}, {FS_Pad2Color, bsSingle, 0.5, {4, 22, 37, 36}},
        {FS_Pad2Color, bsSingle, 1, {3, 3, 38, 18}},
    };
    for (const auto& c : cases) {
        TBtnFrameParams params = Frame(c.style, c.border, c.pressed);
        params.Rect.Bottom = 40;
        EXPECT_EQ(Painted(params).content, c.content) << kFrameStyleNames[c.style] << c.pressed;
    }
    TBtnFrameParams round = Frame(FS_SoberOutlineSwitch, bsSingle);
    round.Corners = UniformCorners(BC_Rounded_Full);
    EXPECT_EQ(Painted(round).content, (TRect{5, 5, 36, 36}));
    round.BorderStyleEx = {};
    EXPECT_EQ(Painted(round).content, (TRect{0, 0, 41, 41}));
}

// The ellipse has to be in the bitmap's vector engine before the painter runs, since
// kCallerPathCorners makes it fill that path. The point (10, 10) is inside Rect but outside the
// radius of 5, so its alpha must still be 0.
TEST(VectorFrame, DrawsTheCallersPath) {
    TDIB dib(41, 41);
    dib.GetVectorEngine().AddEllipse(20, 20, 5, 5, TAggWinding::Clockwise);
    TBtnFrameParams params = Frame(FS_SoberPlain, bsNone);
    params.Corners = kCallerPathCorners;
    PaintVectorFrame(params, dib);
    EXPECT_EQ(dib.GetPixel32(20, 20).R(), 128);
    EXPECT_EQ(dib.GetPixel32(10, 10).A(), 0);
}

TEST(VectorFrame, CuspsStayInsideTheFrame) {
    TBtnFrameParams params = Frame(FS_Sober, bsMiterSingle);
    params.Rect.Left = 5;
    params.Corners = UniformCorners(BC_Drop_In_H);
    const Painted frame(params);
    EXPECT_NE(frame.At(5, 1), kBackground);
    EXPECT_EQ(frame.At(4, 1), kBackground);
}

void PaintAnyFrame(TBtnFrameParams params, TDIB& dib, const TRect& rect) {
    TColorShades shades;
    InitColorShades(shades, params.Color, kDefaultBevelDepth);
    params.Rect = ToFrameRect(rect);
    if (IsVectorStyle(params.Style))
        return PaintVectorFrame(params, dib);
    PaintQuickBorderDIB(BorderStyleFromEx(params.BorderStyleEx), dib, rect, shades);
    PaintOldFrame(params.Style, dib, rect, shades, params.Pressed > 0);
}

// Paints each style at (6, 32), once by moving the rectangle and once by moving the origin, then
// compares raw bytes and accepts a difference of 2. The loop starts after FS_Bitmap and
// FS_Transparent.
TEST(AllFrames, LookTheSameWhereverTheRectangleAndTheOriginLie) {
    constexpr TRect kPlace = Bounds(6, 32, 41, 40);
    for (int style = FS_Tesk3D; style <= FS_Pad2Color; ++style) {
        const TBtnFrameParams params = Frame(TBtnFrameStyle(style), bsDouble, 0.5);
        TDIB moved_rect(50, 80), moved_origin(50, 80);
        PaintAnyFrame(params, moved_rect, kPlace);
        const ScopedOrigin origin(moved_origin, kPlace.TopLeft());
        PaintAnyFrame(params, moved_origin, kPlace.Moved(-kPlace.TopLeft()));

        int worst = 0;
        for (int i = 0; i < moved_rect.Stride() * moved_rect.Height(); ++i)
            worst = std::max(worst, std::abs(moved_rect.RawBits()[i] - moved_origin.RawBits()[i]));
        EXPECT_LE(worst, 2) << kFrameStyleNames[style];
    }
}

TEST(AllFrames, TinySizesStayInsideTheClip) {
    constexpr TRect kClip{7, 7, 9, 10};
    TDIB dib(16, 16);
    const TDIB blank(16, 16);
    int turn = 0;
    for (int style = FS_Bitmap; style <= FS_Pad2Color; ++style) {
        for (int corner = BC_Square; corner <= BC_SharpSkew_V; ++corner) {
            for (const int width : {0, 1, 2, 5}) {
                for (const int height : {0, 1, 2, 5}) {
                    ++turn;
                    // turn % 19 + 1 runs through border values 1 to 19, leaving out bsNone, and
                    // turn % 3 / 2 gives 0, 0.5 or 1. As 19 and 3 share no factor, 57 consecutive
                    // turns meet each pairing once.
                    TBtnFrameParams params =
                        Frame(TBtnFrameStyle(style), TQuickBorderStyle(turn % 19 + 1), turn % 3 / 2.f);
                    params.Corners = UniformCorners(TBtnCornerStyle(corner));
                    params.FXAmount = params.Pressed;
                    dib.SetClipRect(kClip);
                    PaintAnyFrame(params, dib, Bounds(6, 6, width, height));
                    ASSERT_EQ(dib.GetClipRect(), kClip);
                    // A frame without area leaves even the clip alone.
                    if (width * height > 0)
                        dib.FillRect(kClip, TPixel{});
                    // The clip has just been wiped, so a byte that differs was painted outside it.
                    // Passing also means the bitmap is blank again for the next turn.
                    ASSERT_EQ(std::memcmp(dib.RawBits(), blank.RawBits(), dib.Stride() * dib.Height()), 0)
                        << kFrameStyleNames[style] << " " << kCornerStyleNames[corner] << " " << width << "x" << height;
                }
            }
        }
    }
}

}  // namespace
}  // namespace zazodi::test
