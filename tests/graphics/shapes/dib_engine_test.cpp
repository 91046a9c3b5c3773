/*
 * Draws boxes, discs and rounded corners through the vector engine of a TDIB and judges the result
 * by its pixels. Helpers turn a bitmap into something comparable: the bounds of its ink, its
 * covered area, or its difference from its mirror image. Expected values come from arithmetic done
 * apart from the engine, such as coordinates moved by the origin or areas summed under cubic
 * curves. The last test paints a sheet of labelled cells, checks those that must be symmetric or
 * alike, and saves it as a picture.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "base/numeric.h"
#include "base/scope_exit.h"
#include "graphics/bitmap_unit.h"
#include "graphics/dib.h"
#include "tests/support/graphics/contact_sheet.h"

namespace zazodi {
namespace {

using enum TAggDrawMode;

constexpr double kPi = std::numbers::pi;
constexpr TColor kSteel = TColor::FromRGB(139, 142, 151, 255);
constexpr TColor kAmber = TColor::FromRGB(255, 176, 48, 255);

// The bounds of what is drawn, in image coordinates.
TRect Inked(const TDIB& bitmap) {
    // Starts inside out so that the first inked pixel sets all four sides; a bitmap without ink
    // gives back this same rectangle.
    TRect ink{MaxInt, MaxInt, 0, 0};
    for (int y = 0; y < bitmap.Height(); ++y) {
        for (int x = 0; x < bitmap.Width(); ++x) {
            // GetPixel32 counts from the origin, so subtracting the origin makes the scan cover
            // the whole image. An alpha of 1 or 2 passes as empty.
            if (bitmap.GetPixel32(x - bitmap.Origin().X, y - bitmap.Origin().Y).A() > 2)
                ink = {std::min(ink.Left, x), std::min(ink.Top, y), std::max(ink.Right, x + 1), y + 1};
        }
    }
    return ink;
}

// In whole pixels.
double InkedArea(const TDIB& bitmap, const TRect& rect) {
    // Sums alpha as coverage, so two half-covered pixels count as one. Unlike Inked it passes rect
    // on as it is; its callers leave the origin unmoved.
    double area = 0;
    for (int y = rect.Top; y < rect.Bottom; ++y) {
        for (int x = rect.Left; x < rect.Right; ++x)
            area += bitmap.GetPixel32(x, y).A() / 255.0;
    }
    return area;
}

// The line is off because a stroke would widen the ink beyond rect and upset the exact bounds.
void FillBox(TDIB& bitmap, const TRect& rect) {
    bitmap.GetVectorEngine().NoLine();
    bitmap.GetVectorEngine().Rectangle(rect.Left, rect.Top, rect.Right, rect.Bottom);
}

TRoundRectShape ShapeOf(const TRect& rect, float rx, float ry, std::uint8_t style, float factor) {
    TRoundRectShape shape;
    shape.Left = rect.Left, shape.Top = rect.Top, shape.Right = rect.Right, shape.Bottom = rect.Bottom;
    shape.RadiusX.fill(rx);
    shape.RadiusY.fill(ry);
    shape.Factor.fill(factor);
    shape.Style.fill(style);
    return shape;
}

TEST(BitmapEngine, StartsWithAndFollowsClipOriginAndPixels) {
    TDIB bitmap(20, 20);
    bitmap.MoveOrigin(4, 6);
    bitmap.SetClipRect({0, 0, 5, 99});
    FillBox(bitmap, {2, -3, 9, 4});
    // The origin moves the box to {6, 3, 13, 10} and the clip rectangle, which is relative to it
    // as well, to {4, 6, 9, 105}. The expected bounds are what the two share.
    EXPECT_EQ(Inked(bitmap), (TRect{6, 6, 9, 10}));

    bitmap.SetSizeEx(50, 40, 32);
    bitmap.MoveOrigin(10, 0);
    FillBox(bitmap, {-2, 20, 99, 99});
    // Resizing drops the clip rectangle and the old ink but keeps the origin, to which MoveOrigin
    // adds: (4, 6) becomes (14, 6), so the box begins at (12, 26) and runs to the new edges.
    EXPECT_EQ(Inked(bitmap), (TRect{12, 26, 50, 40}));

    bitmap.SetSizeEx(1, 4, 8);
    FillBox(bitmap, {-99, -99, 99, 99});
    EXPECT_EQ(*bitmap.RawBits(), 0);
}

TEST(BitmapEngine, RotatesAboutAPointSeenFromTheOrigin) {
    TDIB bitmap(40, 40);
    bitmap.MoveOrigin(3, 5);
    // Takes (x, y) to (20 - y, x).
    bitmap.RotateEngineAround(0, 20, kPi / 2, 0, -20);
    FillBox(bitmap, {1, 2, 9, 4});
    // The x range 1 to 9 becomes y, and the y range 2 to 4 becomes 20 - y, which is 16 to 18. The
    // origin (3, 5) is added after the rotation.
    EXPECT_EQ(Inked(bitmap), (TRect{19, 6, 21, 14}));

    bitmap.ResetEngineTransform();
    FillBox(bitmap, {0, 0, 1, 1});
    // Resetting undoes the rotation but not the origin, so the unit box lands at (3, 5). The
    // bounds still span the ink of the rotated box.
    EXPECT_EQ(Inked(bitmap), (TRect{3, 5, 21, 14}));
}

TEST(BitmapEngine, CutsCurvesMoreCoarselyOnlyOnDenseScreens) {
    // Static, since the replacement for QueryTruePPI is a plain function and cannot capture.
    static int ppi;
    const ScopedValue query(
        QueryTruePPI, +[] { return ppi; });
    // The area of a disc gauges how finely its outline is cut: chords lie inside the circle, so
    // fewer of them cover less. The ppi is set before the bitmap exists, so its engine cannot have
    // met the previous value. A density of 0 keeps the engine's own setting.
    const auto disc_area = [](int true_ppi, double density = 0) {
        ppi = true_ppi;
        TDIB bitmap(64, 64);
        if (density != 0)
            bitmap.GetVectorEngine().SetDensityFactor(density);
        bitmap.GetVectorEngine().NoLine();
        bitmap.GetVectorEngine().Ellipse(32, 32, 30, 30);
        return InkedArea(bitmap, bitmap.GetBoundsRect());
    };
    EXPECT_EQ(disc_area(144), disc_area(96));
    EXPECT_EQ(disc_area(192), disc_area(96, 1.5));
    EXPECT_LT(disc_area(192), disc_area(96));
}

TEST(BitmapEngine, FillsGradientTables) {
    TDIB bitmap(1, 1);
    // Table channels count in steps of 1/128; dividing brings them back to the scale of 0 to 255.
    const auto entry = [&](int index, TAggTarget target = TAggTarget::Fill) {
        const auto& c = bitmap.GetVectorEngine().GradientColors(target)[index].Channels;
        return std::array{c[0] / 128.0, c[1] / 128.0, c[2] / 128.0, c[3] / 128.0};
    };
    using Entry = std::array<double, 4>;
    const TColor a = TColor::FromRGB(0, 255, 10, 255), b = TColor::FromRGB(255, 0, 10, 0);

    bitmap.SetGradientColors(a, b, 0, {}, TAggTarget::Line);
    bitmap.SetGradientColors3(a, b, kSteel, 64);
    // Entry 51 of 255 is a fifth of the way: red is 51, green and alpha are 204. Blue stays 10
    // while alpha falls, so the colours are not premultiplied.
    EXPECT_EQ(entry(51, TAggTarget::Line), (Entry{51, 204, 10, 204}));
    // The first ramp fills entries 0 to 63, so 21 is a third of the way and red is 255 / 3 = 85.
    // The second ramp starts at 64 with b again.
    EXPECT_EQ(entry(21), (Entry{85, 170, 10, 170}));
    EXPECT_EQ(entry(63), (Entry{255, 0, 10, 0}));
    EXPECT_EQ(entry(64), entry(63));
    EXPECT_EQ(entry(255), (Entry{139, 142, 151, 255}));

    bitmap.SetGradientShade(kSteel, 20, -150);
    EXPECT_EQ(entry(0), (Entry{159, 162, 171, 255}));
    // 139 - 150 = -11: the table keeps values below 0 instead of clamping them.
    EXPECT_EQ(entry(255), (Entry{-11, -8, 1, 255}));

    bitmap.SetGradientShadeFrom(kSteel, 40, 0, 179, -1.5f, TAggTarget::Fill);
    for (const int level : {0, 178, 179})
        EXPECT_EQ(entry(level), (Entry{179, 182, 191, 255}));
    // Entry 217 is halfway from 179 to 255, where the curve has already done about 95% of the
    // fall: 179 - 38.1 = 140.9.
    EXPECT_NEAR(entry(217)[0], 179 - 40 * (1 - std::exp(-3)) / (1 - std::exp(-6)), 0.02);
    EXPECT_EQ(entry(255), (Entry{139, 142, 151, 255}));
}

TEST(BitmapEngine, RingShadowLeavesNoSeam) {
    TDIB bitmap(40, 40);
    bitmap.GetVectorEngine().SetFillColor(kSteel);
    bitmap.GetVectorEngine().SetLineColor(kAmber);
    bitmap.DrawRingShadow(20, 20, 12.3, 4);
    EXPECT_EQ(bitmap.GetPixel32(20, 20), ToPixel(kSteel));
    EXPECT_EQ(bitmap.GetPixel32(34, 20), ToPixel(kAmber));
    // Two soft edges of half coverage blended over each other reach just 75%. Along the inner
    // circle, about 77 pixels round, such a seam would cost more than the tolerance of 3.
    EXPECT_NEAR(InkedArea(bitmap, bitmap.GetBoundsRect()), kPi * 16.3 * 16.3, 3);
}

// The area between a cubic curve, given as its four u and four v, and the u axis.
double AreaUnder(const std::array<double, 4>& u, const std::array<double, 4>& v) {
    const auto at = [](const std::array<double, 4>& p, double t) {
        const double s = 1 - t;
        return s * s * s * p[0] + 3 * s * t * (s * p[1] + t * p[2]) + t * t * t * p[3];
    };
    double area = 0;
    // Takes v in the middle of each step times the signed step in u, so a curve that turns back
    // subtracts, as the styles with a control point at -6 need.
    for (int i = 0; i < 500; ++i)
        area += at(v, (i + 0.5) / 500) * (at(u, (i + 1) / 500.0) - at(u, i / 500.0));
    return area;
}

TEST(RoundRectPath, EachCornerLosesTheAreaOfItsOwnStyle) {
    // Radii of 20 by 12 and, for the shaped styles, a factor of 0.5: a size of 6.
    const auto shaped = [](double au, double av, double bu, double bv, double cu, double cv) {
        // In distances from the corner, the edge runs from (0, 12) to (20, 0) as two cubics that
        // meet midway between a and b. The area under both is what the corner loses.
        const double mu = (au + bu) / 2, mv = (av + bv) / 2;
        return AreaUnder({0, bu, bu, mu}, {12, cv, av, mv}) + AreaUnder({mu, au, cu, 20}, {mv, bv, bv, 0});
    };
    // The index is the style. The first and last cut off a triangle, 20 * 12 / 2 = 120; entries 8
    // and 9 repeat 2 and 3, as Sheet expects too.
    const double lost[] = {120,
                           240 * (1 - kPi / 4),
                           shaped(14, 9, 0, 0, 14, 9),
                           shaped(17, 6, 0, 0, 17, 6),
                           shaped(20, 6, 0, 6, 20, 6),
                           shaped(14, 12, 6, 0, 14, 12),
                           shaped(20, 12, -6, 6, 20, 12),
                           shaped(20, 12, 6, -6, 20, 12),
                           shaped(14, 9, 0, 0, 14, 9),
                           shaped(17, 6, 0, 0, 17, 6),
                           shaped(14, 12, 0, 0, 14, 12),
                           shaped(20, 6, 0, 0, 20, 6),
                           shaped(14, 6, 0, 0, 14, 6),
                           shaped(14, 6, 0, 0, 20, 12),
                           120};
    // In the order of the corner indices, clockwise from the top left. Each holds 30 by 20 pixels
    // of the box, hence the 600 below.
    const TRect quadrants[] = {{0, 0, 40, 30}, {40, 0, 80, 30}, {40, 30, 80, 60}, {0, 30, 40, 60}};
    for (std::uint8_t style = 0; style < std::size(lost); ++style) {
        for (int corner = 0; corner < 4; ++corner) {
            // The other corners have no radius, so a loss in their quadrants is an error. Style 1
            // with a factor of 1 must be a true quarter ellipse, which leaves 600 - 51.5 = 548.5.
            TRoundRectShape shape = ShapeOf({10, 10, 70, 50}, 0, 0, kCornerStraight, style == 1 ? 1 : 0.5f);
            shape.RadiusX[corner] = 20, shape.RadiusY[corner] = 12, shape.Style[corner] = style;
            TDIB bitmap(80, 60);
            bitmap.AddRoundRectPath(shape);
            bitmap.GetVectorEngine().DrawPath(Fill);
            for (int i = 0; i < 4; ++i)
                EXPECT_NEAR(InkedArea(bitmap, quadrants[i]), 600 - (i == corner ? lost[style] : 0), 0.5)
                    << "style " << int{style} << ", corner " << corner;
        }
    }
}

// As a button is painted: an outline, a lit edge and the body, all from one path.
void PaintFrame(TDIB& bitmap, const TRoundRectShape& shape) {
    IAggEngine& engine = bitmap.GetVectorEngine();
    // One path serves all three draws, so DrawPath must not use it up. The outline goes first and
    // the lit edge and body are painted over it.
    bitmap.AddRoundRectPath(shape);
    engine.SetLineColor(clBlack.WithAlpha(160));
    engine.SetStrokeBand(2, 1 + kSeamOverlap);
    engine.DrawPath(Stroke);
    // Both gradients run straight down: left and right stay alike while the colours of top and
    // bottom differ.
    for (const TAggTarget target : {TAggTarget::Line, TAggTarget::Fill})
        engine.LinearGradient(0, shape.Top, 0, shape.Bottom, target);
    bitmap.SetGradientShade(kSteel, 70, -20, -0.2f, {}, TAggTarget::Line);
    bitmap.SetGradientShade(kSteel, 15, -25);
    engine.SetLineJoin(TAggLineJoin::Miter);
    engine.SetStrokeBand(1, 1 + kSeamOverlap);
    engine.DrawPath(StrokeThenFill);
}

// The largest difference between a byte and its mirror image across the bitmap's vertical centre line, or, with
// `upside_down`, across the horizontal one.
int Asymmetry(const TDIB& bitmap, bool upside_down = false, int first_byte = 0) {
    int largest = 0;
    for (int y = 0; y < bitmap.Height(); ++y) {
        for (int x = 0; x < bitmap.Width(); ++x) {
            const TPixel pixel = bitmap.GetPixel32(x, y);
            const TPixel mirrored = upside_down ? bitmap.GetPixel32(x, bitmap.Height() - 1 - y)
                                                : bitmap.GetPixel32(bitmap.Width() - 1 - x, y);
            for (int byte = first_byte; byte < 4; ++byte)
                largest = std::max(largest, std::abs(pixel.Byte(byte) - mirrored.Byte(byte)));
        }
    }
    return largest;
}

// Each frame is its own mirror image from left to right, and its outline also from top to bottom, up to the rounding
// of the rasteriser; the corner styles that share their shape in the table, and only those, look alike.
TEST(BitmapEngine, Sheet) {
    constexpr int kRounding = 1;
    test::ContactSheet sheet(6, 4);
    const auto cell = [&](const std::string& label) -> TDIB& { return sheet.Add(label, 56, 40); };
    const TRect box{8, 6, 48, 34};
    const auto frame = [&](const std::string& label, const TRoundRectShape& shape) {
        TDIB& bitmap = cell(label);
        PaintFrame(bitmap, shape);
        EXPECT_LE(Asymmetry(bitmap), kRounding) << label;
        // The shading differs from top to bottom, so just byte 3 is compared here.
        EXPECT_LE(Asymmetry(bitmap, true, 3), kRounding) << label;
    };
    for (std::uint8_t style = 0; style <= kLastCornerStyle; ++style)
        frame("corner style " + std::to_string(style), ShapeOf(box, 14, 14, style, style < 2 ? 1 : 0.6f));
    frame("square", ShapeOf(box, 0, 0, kCornerStraight, 1));
    frame("tight", ShapeOf(box, 0.4f, 0.4f, kCornerQuarterEllipse, 1));
    frame("inward", ShapeOf(box, -5, 14, kCornerQuarterEllipse, 1));

    TDIB& knob = cell("ring shadow");
    // The gradients and the disc are centred on x 28, half of the cell's 56, without which the
    // mirror check could not hold.
    knob.GetVectorEngine().RadialGradient(28, 3, 34, TAggTarget::Fill);
    knob.GetVectorEngine().LinearGradient(28, 3, 28, 20, TAggTarget::Line);
    knob.SetGradientShade(kSteel, 24, -28);
    knob.SetGradientShade(kSteel, 60, -8, 0, {}, TAggTarget::Line);
    knob.DrawRingShadow(28, 20, 15, 1.4);
    EXPECT_LE(Asymmetry(knob), kRounding);

    for (const TAggLineJoin join : {TAggLineJoin::Miter, TAggLineJoin::MiterRevert, TAggLineJoin::Round}) {
        IAggEngine& engine = cell("join " + std::to_string(static_cast<int>(join))).GetVectorEngine();
        engine.SetLineColor(kAmber.WithAlpha(180));
        engine.SetLineWidth(4);
        engine.SetLineJoin(join);
        engine.MoveTo(5, 34);
        engine.LineTo(9, 12);
        engine.LineTo(15, 34);
        engine.HorLineTo(26);
        // The curve crosses itself and the colour has an alpha of 180, so a spot painted twice
        // would stand out.
        engine.CubicCurveTo(70, -10, 10, -5, 50, 32);
        engine.DrawPath(Stroke);
    }
    for (const TAggBlendMode mode : {TAggBlendMode::Screen, TAggBlendMode::Overlay, TAggBlendMode::HardLight}) {
        TDIB& bitmap = cell("blend " + std::to_string(static_cast<int>(mode)));
        bitmap.GetVectorEngine().SetBlendMode(mode);
        bitmap.GetVectorEngine().EllipticGradient(28, 20, 14, 0, 2, TAggTarget::Fill);
        bitmap.SetGradientColors(kAmber, kAmber.WithAlpha(0), 0, TRampFlag::Bump);
        FillBox(bitmap, bitmap.GetBoundsRect());
    }
    // The whole list is compared, so two joins or blend modes that came out the same would fail as
    // well.
    EXPECT_EQ(sheet.Repeats(),
              (std::vector<std::string>{"corner style 8 = corner style 2", "corner style 9 = corner style 3"}));
    sheet.Save("vector_shapes.png");
}

}  // namespace
}  // namespace zazodi
