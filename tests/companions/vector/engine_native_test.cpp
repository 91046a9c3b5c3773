/*
 * Checks the vector drawing engine by painting into a small picture and comparing the pixels with
 * geometry worked out independently. Most tests trace a path or call a shape, then hand Covers a
 * region: it compares the alpha of each pixel with the share of sample points inside and clears
 * the picture for the next drawing. Colour, blending and gradient tests read the pixels directly.
 * Paints, stroke settings, transform, clip box and path all live in the engine and carry over
 * between draws, so the order of the calls within a test matters.
 */
#include "companions/signal/vector/engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <random>

#include "base/geometry.h"

namespace zazodi {
namespace {

using enum TAggDrawMode;

constexpr double kPi = std::numbers::pi;
constexpr TColor kWhite{0xFFFFFFFF};
// Alpha is in the top byte and red in the lowest.
constexpr TColor kRed{0xFF0000FF};
constexpr TColor kBlue{0xFFFF0000};

using Region = std::function<bool(double x, double y)>;

// Negative inside.
double DistanceToRoundBox(double x, double y, const TRectF& box, double radius) {
    // Both values measure from the box shrunk by the radius. For a box from 0 to 10 both ways,
    // radius 2 and point (12, 5), dx is 4 and dy is -3, which gives 4 + 0 - 2 = 2. Outside the box
    // the distance curves around corners even at radius 0.
    const double dx = std::abs(x - (box.Left + box.Right) / 2) - box.Width() / 2 + radius;
    const double dy = std::abs(y - (box.Top + box.Bottom) / 2) - box.Height() / 2 + radius;
    return std::hypot(std::max(dx, 0.0), std::max(dy, 0.0)) + std::min(std::max(dx, dy), 0.0) - radius;
}

double DistanceToLine(double x, double y, TPointF a, TPointF b) {
    const double dx = b.X - a.X, dy = b.Y - a.Y;
    // Clamping t to the segment makes points beyond an end measure to that end, which gives
    // strokes round ends. The two points must differ, or this divides by zero.
    const double t = std::clamp(((x - a.X) * dx + (y - a.Y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(x - a.X - t * dx, y - a.Y - t * dy);
}

Region InEllipse(double cx, double cy, double rx, double ry) {
    return [=](double x, double y) { return std::hypot((x - cx) / rx, (y - cy) / ry) < 1; };
}

// Gives each test a fresh engine attached to a transparent 32 by 32 picture, with no line paint,
// so shapes only fill until a test sets a line colour.
class VectorEngine : public testing::Test {
protected:
    static constexpr int kSize = 32;

    VectorEngine() {
        // The last argument is the distance between rows in bytes, at 4 bytes a pixel.
        engine.Attach(pixels.data(), kSize, kSize, kSize * 4);
        engine.NoLine();
    }
    // The destructor body runs before the members are destroyed, so the engine is released while
    // its pixels still exist.
    ~VectorEngine() override { engine.Release(); }

    void Clear(TPixel pixel = {}) { std::ranges::fill(pixels, pixel); }
    TPixel At(int x, int y) const { return pixels[y * kSize + x]; }

    // The first LineTo after a reset has no start point, and the tests rely on it to open the path
    // there. The path is left open.
    void Trace(std::initializer_list<TPointF> points) {
        engine.ResetPath();
        for (const TPointF point : points)
            engine.LineTo(point.X, point.Y);
    }

    // Starts on one vertical side just below the top corner and goes round by four line and arc
    // pairs. The other winding swaps left with right and flips the sweep, so it is the mirror
    // image of the same walk. With r = 0 the arcs start and end on the same point.
    void TraceRoundBox(const TRectF& b, double r, bool clockwise) {
        const double near = clockwise ? b.Left : b.Right, far = clockwise ? b.Right : b.Left, dx = clockwise ? r : -r;
        const auto corner = [&](double x1, double y1, double x2, double y2) {
            engine.LineTo(x1, y1);
            engine.ArcTo(r, r, 0, TAggArcSize::Small, clockwise ? TAggSweep::Positive : TAggSweep::Negative, x2, y2);
        };
        engine.ResetPath();
        corner(near, b.Top + r, near + dx, b.Top);
        corner(far - dx, b.Top, far, b.Top + r);
        corner(far, b.Bottom - r, far - dx, b.Bottom);
        corner(near + dx, b.Bottom, near, b.Bottom - r);
        engine.ClosePolygon();
    }

    // Entry i is red i, opaque.
    void SetRedRamp(TAggTarget target) {
        // Table channels hold 128 steps for each 8-bit level, so 255 becomes 32640 and still fits
        // 16 bits.
        for (int i = 0; i < kAggGradientEntries; ++i)
            engine.GradientColors(target)[i] = {{static_cast<std::int16_t>(i * 128), 0, 0, 255 * 128}};
    }

    // Compares each pixel's alpha with 256 samples of the region, then clears the picture.
    testing::AssertionResult Covers(const Region& inside, int tolerance = 14) {
        // Copies and clears before comparing, so the picture is clean for the next shape even
        // after a failure. Alpha stands for coverage only if the paint is opaque and the picture
        // was clear beforehand.
        const auto drawn = pixels;
        Clear();
        for (int i = 0; i < kSize * kSize; ++i) {
            const int x = i % kSize, y = i / kSize;
            int samples = 0;
            // Since 99 is odd, s * 99 % 256 takes each value once, so the samples fill every one
            // of 256 columns and 256 rows exactly once. Sample 3 lies at (3.5, 41.5) / 256.
            for (int s = 0; s < 256; ++s)
                samples += inside(x + (s + 0.5) / 256, y + (s * 99 % 256 + 0.5) / 256);
            // A full pixel has 256 samples but an alpha of 255, so a tolerance of 0 suits only
            // empty regions.
            if (std::abs(drawn[i].A() - samples) > tolerance)
                return testing::AssertionFailure() << x << ", " << y << ": " << drawn[i].A() << " for " << samples;
        }
        return testing::AssertionSuccess();
    }

    // Member initialisers run before the constructor body, so the buffer is ready when Attach
    // receives it. It must not be resized afterwards.
    std::vector<TPixel> pixels = std::vector<TPixel>(kSize * kSize);
    IAggEngine& engine = *CreateAggEngine();
};

TEST_F(VectorEngine, ShapesCoverTheirAreas) {
    // The corners come with the larger x first, and their order must not matter.
    engine.Rectangle(20.25, 3.5, 2.75, 9);
    EXPECT_TRUE(Covers([](double x, double y) { return x > 2.75 && x < 20.25 && y > 3.5 && y < 9; }, 2));
    // A negative radius counts by its size.
    engine.Ellipse(15.3, 14, -13, 7.5);
    EXPECT_TRUE(Covers(InEllipse(15.3, 14, 13, 7.5)));
    // The radius of 50 is too large for a box 28 by 16 and shrinks to half the shorter side, 8.
    engine.RoundedRect(30, 20, 2, 4, 50);
    EXPECT_TRUE(Covers([](double x, double y) { return DistanceToRoundBox(x, y, {2, 4, 30, 20}, 8) < 0; }));
    // The last two arguments are a start angle and a sweep. With y pointing down, half a turn from
    // pi / 2 runs from the bottom over the left side to the top.
    engine.Arc(16, 16, 6, 12, kPi / 2, kPi);
    EXPECT_TRUE(Covers([](double x, double y) { return x < 16 && InEllipse(16, 16, 6, 12)(x, y); }));
    engine.DrawPath(Fill);
    EXPECT_TRUE(Covers([](double, double) { return false; }, 0)) << "a shape leaves no path behind";
}

TEST_F(VectorEngine, CurvesFollowTheirPolynomials) {
    Trace({{0, 0}});
    // These control points make x = 32t and y = 32t^2, hence y = x^2 / 32. The horizontal line
    // then runs along the bottom edge, and filling closes the area below the curve.
    engine.QuadCurveTo(16, 0, 32, 32);
    engine.HorLineTo(0);
    engine.DrawPath(Fill);
    EXPECT_TRUE(Covers([](double x, double y) { return y > x * x / 32; }));

    Trace({{0, 0}});
    // Control points at thirds of the width keep x = 32t, while y = 32t^3 = x^3 / 1024.
    engine.CubicCurveTo(32.0 / 3, 0, 64.0 / 3, 0, 32, 32);
    engine.HorLineTo(0);
    engine.DrawPath(Fill);
    EXPECT_TRUE(Covers([](double x, double y) { return y > x * x * x / 1024; }));
}

TEST_F(VectorEngine, ArcFlagsChooseAmongTheFourArcs) {
    using enum TAggArcSize;
    using enum TAggSweep;
    // The chord from (10, 16) to (22, 16) lies 4.5 from the centres of radius 7.5.
    const struct {
        TAggArcSize size;
        TAggSweep sweep;
        // Half the chord is 6, and sqrt(7.5^2 - 6^2) = 4.5, so the centres are at 16 - 4.5 and 16
        // + 4.5.
        double centre_y;
    } cases[] = {{Small, Positive, 20.5}, {Large, Positive, 11.5}, {Small, Negative, 11.5}, {Large, Negative, 20.5}};
    for (const auto& c : cases) {
        Trace({{10, 16}});
        engine.ArcTo(7.5, 7.5, 0, c.size, c.sweep, 22, 16);
        engine.DrawPath(Fill);
        EXPECT_TRUE(Covers([&](double x, double y) {
            // The sweep alone decides the side of the chord: a positive one passes above it. The
            // size then selects which centre the arc belongs to.
            return (y < 16) == (c.sweep == Positive) && InEllipse(16, c.centre_y, 7.5, 7.5)(x, y);
        }));
    }

    Trace({{10, 16}});
    // The quarter turn makes the radii 1 across and 2 down. The chord is 12 long and needs 6
    // across, so both grow sixfold, to 6 and 12.
    engine.ArcTo(2, 1, kPi / 2, Small, Negative, 22, 16);
    engine.DrawPath(Fill);
    EXPECT_TRUE(Covers([](double x, double y) { return y > 16 && InEllipse(16, 16, 6, 12)(x, y); }))
        << "turned radii that are too short grow";
}

// Under a winding count, two ellipses turning the same way add up to 2 and stay filled, while
// opposite ones cancel to 0 in the middle.
TEST_F(VectorEngine, OnlyAnOppositeWindingMakesAHole) {
    for (const TAggWinding inner : {TAggWinding::Clockwise, TAggWinding::CounterClockwise}) {
        engine.ResetPath();
        engine.AddEllipse(16, 16, 14, 14, TAggWinding::Clockwise);
        engine.AddEllipse(16, 16, 6, 6, inner);
        engine.DrawPath(Fill);
        const Region expected = [&](double x, double y) {
            return InEllipse(16, 16, 14, 14)(x, y) &&
                   (inner == TAggWinding::Clockwise || !InEllipse(16, 16, 6, 6)(x, y));
        };
        EXPECT_TRUE(Covers(expected));

        // The answers must not change with the transform, because PathContains takes path
        // coordinates.
        engine.Translate(100, 0);
        // A pixel counts by its centre. Pixel (2, 13) has its corner 14.3 from the middle but its
        // centre 13.7, so it is inside the radius of 14.
        for (int x = -2; x < kSize; ++x)
            EXPECT_EQ(engine.PathContains(x, 13, 0) != 0, expected(x + 0.5, 13.5)) << x;
        engine.ResetTransform();
    }
}

// A band spans the distances from outer - width to outer, with positive values outside the path,
// whichever way the path turns. So {3, 0.5} paints from 2.5 to 3 outside. A negative width has no
// inner limit and fills everything within the outer one.
TEST_F(VectorEngine, StrokeBandLiesBetweenTwoDistancesWhateverTheWinding) {
    // The box is 15.5 high, so no point is deeper than 7.75. Band {1, 9.5} therefore fills the
    // whole inside, and {-9, -1} paints nothing. The radius 7.75 below turns the short sides into
    // half circles.
    const TRectF box{7.25, 8, 25, 23.5};
    const struct {
        double outer, width;
    } bands[] = {{1, 1 + kSeamOverlap}, {3, 0.5}, {0, 1.2}, {-0.4, 1.3}, {2, 6.5}, {-2, -1}, {1, 9.5}, {-9, -1}};
    engine.SetLineColor(kWhite);
    for (const double radius : {0.0, 1.0, 4.0, 7.75}) {
        for (const bool clockwise : {true, false}) {
            TraceRoundBox(box, radius, clockwise);
            for (const auto& band : bands) {
                engine.SetStrokeBand(band.outer, band.width);
                // Drawing keeps the path, so one trace serves all the bands.
                engine.DrawPath(Stroke);
                EXPECT_TRUE(Covers([&](double x, double y) {
                    const double distance = DistanceToRoundBox(x, y, box, radius);
                    return distance < band.outer && (band.width < 0 || distance > band.outer - band.width);
                })) << "radius "
                    << radius << ", band " << band.outer << " " << band.width;
            }
        }
    }
}

TEST_F(VectorEngine, StrokeBandFollowsAConcaveCorner) {
    Trace({{6, 6}, {26, 6}, {26, 16}, {16, 16}, {16, 26}, {6, 26}});
    engine.SetLineColor(kWhite);
    engine.SetLineJoin(TAggLineJoin::Miter);
    engine.SetStrokeBand(2, 3);
    engine.DrawPath(Stroke);
    // The L shape grown by d, or shrunk when d is negative, with square corners as the mitre join
    // gives them. The band of width 3 that ends at 2 is what lies within 2 but not within -1. The
    // path was not closed, yet its last edge is expected too.
    const auto within = [](double x, double y, double d) {
        return std::min(x, y) > 6 - d && std::max(x, y) < 26 + d && std::min(x, y) < 16 + d;
    };
    EXPECT_TRUE(Covers([&](double x, double y) { return within(x, y, 2) && !within(x, y, -1); }, 1));
}

TEST_F(VectorEngine, LineWidthReturnsToCentredStrokesWithRoundEnds) {
    const TPointF a{5, 6}, b{26, 12}, c{9, 26};
    engine.SetLineColor(kWhite);
    // This band must be forgotten once SetLineWidth is called, leaving 1.5 on each side of the
    // line.
    engine.SetStrokeBand(5, 1);
    engine.SetLineWidth(3);
    Trace({a, b, c});
    for (const bool closed : {false, true}) {
        engine.DrawPath(Stroke);
        EXPECT_TRUE(Covers([&](double x, double y) {
            // While the path is open, 99 stands in for the missing edge and never wins the
            // minimum.
            return std::min({DistanceToLine(x, y, a, b), DistanceToLine(x, y, b, c),
                             closed ? DistanceToLine(x, y, c, a) : 99}) < 1.5;
        }));
        // Takes effect for the second pass, so the loop has to run the open case first.
        engine.ClosePolygon();
    }
}

TEST_F(VectorEngine, JoinsDifferAtASharpPoint) {
    // The full mitre would reach 20 beyond the point at x = 16; the limit is 8.
    const std::pair<TAggLineJoin, int> reaches[] = {
        {TAggLineJoin::Miter, 24}, {TAggLineJoin::MiterRevert, 17}, {TAggLineJoin::Round, 18}};
    engine.SetLineColor(kWhite);
    engine.SetLineWidth(4);
    // Both ends lie far outside the picture, so only the join at (16, 16) is visible.
    Trace({{-84, 6}, {16, 16}, {-84, 26}});
    // Each reach is the first column left empty. The round join ends at 16 + 2 = 18 for a half
    // width of 2. The reverted mitre cuts straight across, about 0.2 beyond the point, and so
    // touches column 16 only.
    for (const auto& [join, reach] : reaches) {
        Clear();
        engine.SetLineJoin(join);
        engine.DrawPath(Stroke);
        EXPECT_GT(At(reach - 1, 16).A(), 0) << reach;
        EXPECT_EQ(At(reach, 16).A(), 0) << reach;
    }
}

TEST_F(VectorEngine, DrawModesChoosePaintsAndOrder) {
    const TPixel none, fill = ToPixel(kRed), line = ToPixel(kBlue);
    const struct {
        TAggDrawMode mode;
        TPixel outside, overlap, inside;
    } cases[] = {{Fill, none, fill, fill},
                 {Stroke, line, line, none},
                 {FillThenStroke, line, line, fill},
                 {FillWithLinePaint, none, line, line},
                 {StrokeThenFill, line, fill, fill}};
    engine.SetFillColor(kRed);
    engine.SetLineColor(kBlue);
    engine.SetLineWidth(2);
    // The stroke of width 2 covers 7 to 9 around the left edge at 8. Pixel 7 sees only the line,
    // pixel 8 both paints, and pixel 9 only the fill.
    TraceRoundBox({8, 8, 24, 24}, 0, true);
    for (const auto& c : cases) {
        Clear();
        engine.DrawPath(c.mode);
        EXPECT_EQ((std::array{At(7, 16), At(8, 16), At(9, 16)}), (std::array{c.outside, c.overlap, c.inside}))
            << static_cast<int>(c.mode);
    }
}

TEST_F(VectorEngine, BlendModesFollowTheirFormulas) {
    using enum TAggBlendMode;
    // On red 200, green 100, blue 50; the pixel at x = 7 is half covered.
    const struct {
        TAggBlendMode mode;
        TColor color;
        // Traced for red with Normal: alpha 102 / 255 is 0.4, so 200 * 0.6 + 0 * 0.4 = 120. Half
        // coverage gives 160, the middle between 200 and 120. Replace moves alpha as well: (255 +
        // 101) / 2 = 178.
        std::array<int, 4> full, half;
    } cases[] = {
        {Normal, TColor::FromRGB(0, 255, 100, 102), {120, 162, 70, 255}, {160, 131, 60, 255}},
        {Replace, TColor::FromRGB(20, 40, 60, 101), {20, 40, 60, 101}, {110, 70, 55, 178}},
        {Screen, TColor::FromRGB(51, 204, 102, 255), {211, 224, 132, 255}, {205, 162, 91, 255}},
        {Overlay, TColor::FromRGB(51, 204, 102, 255), {167, 160, 40, 255}, {183, 130, 45, 255}},
        {HardLight, TColor::FromRGB(51, 204, 102, 255), {80, 193, 40, 255}, {140, 147, 45, 255}},
    };
    for (const auto& c : cases) {
        for (const bool gradient : {false, true}) {
            Clear(TPixel::FromRGB(200, 100, 50, 255));
            engine.SetBlendMode(c.mode);
            engine.SetFillColor(c.color);
            if (gradient) {
                // The nearest pixel centre is 0.7 from the origin, far beyond the radius of 0.1,
                // so every pixel takes the last table entry. That sends one flat colour through
                // the gradient path, and the results must equal those of the solid fill.
                engine.RadialGradient(0, 0, 0.1, TAggTarget::Fill);
                for (int i = 0; i < 4; ++i)
                    engine.GradientColors(TAggTarget::Fill)[255].Channels[i] = c.color.Byte(i) * 128;
            }
            engine.Rectangle(0, 0, 7.5, 1);
            for (int i = 0; i < 4 * 8; ++i)
                EXPECT_NEAR(ToColor(At(i / 4, 0)).Byte(i % 4), (i / 4 < 7 ? c.full : c.half)[i % 4], 1)
                    << static_cast<int>(c.mode) << " byte " << i;
        }
    }
}

TEST_F(VectorEngine, GradientsAreSampledAtPixelCentresInTheirOwnCoordinates) {
    const TAggTarget fill = TAggTarget::Fill;
    // Each setter is paired with its position along the gradient, where 0 is the first entry and 1
    // the last. The elliptic one has radius 5 down and 5 * 3 = 15 across. A gradient of no length
    // counts as position 1 everywhere.
    const std::pair<std::function<void()>, std::function<double(double, double)>> cases[] = {
        {[&] { engine.LinearGradient(3, 20, 3, 4, fill); }, [](double, double y) { return (20 - y) / 16; }},
        {[&] { engine.LinearGradient(2, 2, 14, 18, fill); },
         [](double x, double y) { return ((x - 2) * 12 + (y - 2) * 16) / 400; }},
        {[&] { engine.RadialGradient(9, 8, -12, fill); },
         [](double x, double y) { return std::hypot(x - 9, y - 8) / 12; }},
        {[&] { engine.EllipticGradient(9, 8, 5, 0, 3, fill); },
         [](double x, double y) { return std::hypot((x - 9) / 15, (y - 8) / 5); }},
        {[&] { engine.LinearGradient(5, 5, 5, 5, fill); }, [](double, double) { return 1; }},
    };
    // Takes (x, y) to (32 - y, x).
    engine.Rotate(kPi / 2);
    engine.Translate(kSize, 0);
    for (const auto& [set_gradient, position] : cases) {
        // Starting without a fill shows that the gradient call turns the fill on by itself.
        engine.NoFill();
        set_gradient();
        SetRedRamp(fill);
        Clear();
        engine.Rectangle(0, 0, kSize, kSize);
        for (int i = 0; i < kSize * kSize; ++i) {
            const int x = i % kSize, y = i / kSize;
            // Undoes the rotation: picture pixel (x, y) came from (y + 0.5, 32 - x - 0.5). Red
            // equals the table index, so rounding to the nearest entry costs at most 0.5, and the
            // rest is slack for arithmetic.
            ASSERT_NEAR(At(x, y).R(), 255 * std::clamp(position(y + 0.5, kSize - x - 0.5), 0.0, 1.0), 0.501) << i;
        }
    }
}

TEST_F(VectorEngine, TableEntriesOutOfRangeAreClamped) {
    // A gradient without length paints with the last entry, the one set below.
    engine.LinearGradient(0, 0, 0, 0, TAggTarget::Fill);
    // Divided by 128, these are about 255.99, -31.25, 100.5 and 255.99. The first and last end at
    // 255, the second at 0, and the half rounds up to 101.
    engine.GradientColors(TAggTarget::Fill)[255] = {{32767, -4000, 100 * 128 + 64, 32767}};
    engine.Rectangle(0, 0, 1, 1);
    EXPECT_EQ(At(0, 0), TPixel::FromRGB(255, 0, 101, 255));
}

TEST_F(VectorEngine, PaintingTileByTileGivesTheSamePixels) {
    const auto draw = [&] {
        engine.RadialGradient(10, 12, 30, TAggTarget::Fill);
        // A translucent line would come out darker or lighter if neighbouring tiles painted a
        // shared pixel twice.
        engine.SetLineColor(kBlue.WithAlpha(200));
        engine.SetStrokeBand(2, 2.7);
        Trace({{-20.3, 3.1}, {40.7, 11.9}, {6.2, 37.3}});
        engine.DrawPath(StrokeThenFill);
    };
    SetRedRamp(TAggTarget::Fill);
    draw();
    const auto whole = pixels;
    Clear();
    // The tiles start outside the picture and do not divide it evenly, so some are cut by its
    // edges. They meet without overlapping, and each one repeats the whole drawing.
    for (int y = -3; y < kSize; y += 5) {
        for (int x = -2; x < kSize; x += 7) {
            engine.SetClipBox(x, y, x + 7, y + 5);
            draw();
        }
    }
    EXPECT_EQ(pixels, whole);
}

TEST_F(VectorEngine, TargetsMayBeBottomUpOrVeryWideButNotTooNarrow) {
    // With a negative row step the pointer names the last row in memory, which becomes y = 0. The
    // rectangle's two visible rows therefore end up as rows 31 and 30 of the buffer.
    engine.Attach(&pixels[(kSize - 1) * kSize], kSize, kSize, -kSize * 4);
    engine.Rectangle(-5, -5, 99, 2);
    EXPECT_TRUE(Covers([](double, double y) { return y > 30; }, 1));

    // Rows of 96 bytes cannot hold 32 pixels of 4 bytes, so nothing may be drawn.
    engine.Attach(pixels.data(), kSize, kSize, kSize * 3);
    engine.Rectangle(0, 0, kSize, kSize);
    EXPECT_TRUE(Covers([](double, double) { return false; }, 0));

    constexpr int kWide = 40000;
    std::vector<TPixel> row(kWide);
    engine.Attach(row.data(), kWide, 1, kWide * 4);
    Trace({{0, 0}, {kWide, 0}, {kWide, 1}});
    engine.DrawPath(Fill);
    // A quarter of the way along, the sloping edge is a quarter of a pixel down, so coverage is
    // about 255 / 4 = 64.
    EXPECT_NEAR(row[kWide / 4].A(), 64, 2);
}

TEST_F(VectorEngine, ANonFiniteNumberSpoilsOnlyItsOwnPath) {
    // One bad point drops the whole path, not just the segments next to it, and the rectangle that
    // follows must draw normally.
    Trace({{0, 0}, {30, 0}, {std::nan(""), 9}, {30, 30}, {0, 30}});
    engine.DrawPath(Fill);
    EXPECT_TRUE(Covers([](double, double) { return false; }, 0));
    // Huge but finite coordinates are valid and must behave as if cut off at the picture's edge.
    engine.Rectangle(-1e300, 4, 1e300, 1e300);
    EXPECT_TRUE(Covers([](double, double y) { return y > 4; }, 1));
}

// The sanitizers watch the arithmetic and the buffer's ends.
TEST_F(VectorEngine, WildNumbersStayInsideTheClipBox) {
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    const double wild[] = {0, -1, 1e-320, 1e-7, 16, 16, 1e4, -3e8, 1e19, -1e300, kInfinity, -kInfinity, std::nan("")};
    std::mt19937 random(7);
    // Four draws in five give ordinary coordinates from -4 to 35.99, and the rest come from the
    // wild list. The seed is fixed, but C++ leaves the order of evaluating function arguments
    // open, so another compiler may produce a different sequence.
    const auto n = [&] { return random() % 5 ? random() % 4000 / 100.0 - 4 : wild[random() % std::size(wild)]; };
    // Casts a number below `range` without checking that the enumeration names it. The first
    // argument only supplies the type.
    const auto pick = [&]<typename Enum>(Enum, unsigned range) { return static_cast<Enum>(random() % range); };
    const TAggTarget target{};
    // Nothing is reset between steps, so paths, strokes, gradients and transforms pile up in
    // random combinations. ResetTransform is listed twice, which makes it twice as likely as a
    // rotation or a translation.
    const std::function<void()> steps[] = {
        [&] { engine.MoveTo(n(), n()); },
        [&] { engine.LineTo(n(), n()); },
        [&] { engine.QuadCurveTo(n(), n(), n(), n()); },
        [&] { engine.CubicCurveTo(n(), n(), n(), n(), n(), n()); },
        [&] { engine.ArcTo(n(), n(), n(), pick(TAggArcSize{}, 2), pick(TAggSweep{}, 2), n(), n()); },
        [&] { engine.AddEllipse(n(), n(), n(), n(), pick(TAggWinding{}, 2)); },
        [&] { engine.ClosePolygon(); },
        [&] { engine.DrawPath(pick(Fill, 7)); },
        [&] { engine.DrawPath(Stroke); },
        [&] { engine.RoundedRect(n(), n(), n(), n(), n()); },
        [&] { engine.Arc(n(), n(), n(), n(), n(), n()); },
        [&] { engine.SetLineWidth(n()); },
        [&] { engine.SetStrokeBand(n(), n()); },
        [&] { engine.SetLineJoin(pick(TAggLineJoin{}, 4)); },
        [&] { engine.SetBlendMode(pick(TAggBlendMode{}, 30)); },
        [&] { engine.SetDensityFactor(n()); },
        [&] { engine.Rotate(n()); },
        [&] { engine.Translate(n(), n()); },
        [&] { engine.ResetTransform(); },
        [&] { engine.ResetTransform(); },
        [&] { engine.LinearGradient(n(), n(), n(), n(), pick(target, 2)); },
        [&] { engine.EllipticGradient(n(), n(), n(), 0, n(), pick(target, 2)); },
    };
    // Both tables are filled with opaque entries up front, so gradients chosen by the steps leave
    // visible pixels.
    SetRedRamp(TAggTarget::Fill);
    SetRedRamp(TAggTarget::Line);
    const TRect clip{3, 4, 29, 27};
    engine.SetClipBox(clip.Left, clip.Top, clip.Right, clip.Bottom);
    for (int i = 0; i < 15000; ++i)
        steps[random() % std::size(steps)]();
    // Works in both directions: every pixel outside the clip box must be untouched, and every
    // pixel inside must have been painted at some point, which shows that the steps really drew
    // something.
    for (int i = 0; i < kSize * kSize; ++i)
        ASSERT_EQ(pixels[i] != TPixel{}, clip.Contains({i % kSize, i / kSize})) << i;
}

}  // namespace
}  // namespace zazodi
