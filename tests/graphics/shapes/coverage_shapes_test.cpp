/*
 * Checks circles, arcs, glows and rounded rectangles against coverage formulas written out here. A
 * Field gives the expected value at a point, from 0 to 1 once clamped, and Shows compares it with
 * one byte of each pixel; a Drawing is a call that paints one shape. The shapes in kShapes also go
 * through checks that need no formula: painting in tiles, on a bitmap of 8 bits, and over a
 * background.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <functional>
#include <numbers>

#include "base/numeric.h"
#include "graphics/dib_scopes.h"
#include "tests/support/graphics/contact_sheet.h"

namespace zazodi {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kSize = 64;
constexpr TPixel kWhite{0xFFFFFFFF};
constexpr TPixel kAmber{0xFFFFB030};
constexpr TPixel kTeal{0xFF2090A0};

using Drawing = std::function<void(TDIB&)>;
using Field = std::function<double(double x, double y)>;

double Unit(double x) {
    return std::clamp(x, 0.0, 1.0);
}

// This is 1 at whole numbers and 0 halfway between them. Taking the fraction with trunc suits only
// an x of 0 or more: -0.25 would give 1.5, so callers must keep x from going negative.
double Triangle(double x) {
    return std::abs(2 * (x - std::trunc(x)) - 1);
}

Field Circle(double cx, double cy, double inner, double radius) {
    return [=](double x, double y) {
        // The edge is about one pixel wide and comes from squared distances: for a radius of 10, a
        // pixel at 9 gets 19 / 20 and one at 10 gets 0. The hole works the same way, from inner -
        // 1 outwards. An inner of 1 or less makes no hole, which also avoids dividing by 0.
        const double squared = (x - cx) * (x - cx) + (y - cy) * (y - cy), hole = inner - 1;
        return Unit((radius * radius - squared) / (2 * radius)) *
               (inner > 1 ? Unit((squared - hole * hole) / (2 * hole)) : 1);
    };
}

// Whether one byte of every pixel is 255 times the field.
testing::AssertionResult Shows(const TDIB& bitmap, const Field& field, double tolerance = 2, int byte = 1) {
    for (int y = 0; y < bitmap.Height(); ++y) {
        for (int x = 0; x < bitmap.Width(); ++x) {
            const int found = bitmap.GetPixelProc(x, y).Byte(byte);
            // The negated comparison makes a NaN from the field fail, where a test for a
            // difference above the tolerance would let it pass.
            if (const double expected = 255 * Unit(field(x, y)); !(std::abs(found - expected) <= tolerance))
                return testing::AssertionFailure() << x << ", " << y << ": " << found << " for " << expected;
        }
    }
    return testing::AssertionSuccess();
}

Field GreenOf(const TDIB& bitmap) {
    return [&bitmap](double x, double y) { return bitmap.GetPixel32(x, y).G() / 255.0; };
}

TEST(Circles, DiscsAndRingsOfEverySizeFollowOneFormula) {
    const std::pair<float, float> radii[] = {{0, 1.5f}, {0, 10}, {0, 20.3f}, {0, 40}, {0.8f, 9}, {5, 9}, {27, 30}};
    for (const int depth : {32, 24}) {
        for (const auto& [inner, radius] : radii) {
            TDIB bitmap(kSize, kSize, depth);
            bitmap.FillCircleAA(30.3f, 31.6f, inner, radius, kWhite, 0.75f);
            const Field circle = Circle(30.3, 31.6, inner, radius);
            EXPECT_TRUE(Shows(bitmap, [&](double x, double y) { return 0.75 * circle(x, y); })) << radius;
        }
    }
}

TEST(Circles, LCDShiftsEachChannelAndEndsInNormalMode) {
    TDIB bitmap(kSize, kSize);
    bitmap.SetPixelMode(TPixelMode::Add);
    bitmap.FillCircleLCD(30, 30, 0, 20, kWhite);
    EXPECT_EQ(bitmap.PixelMode(), TPixelMode::Normal);
    // The centres lie a third of a pixel apart: 29.67, 30 and 30.33 for bytes 0, 1 and 2. The
    // alpha byte has to stay at 0.
    for (const int channel : {0, 1, 2})
        EXPECT_TRUE(Shows(bitmap, Circle(30 + (channel - 1) / 3.0, 30, 0, 20), 2, channel));
    EXPECT_TRUE(Shows(
        bitmap, [](double, double) { return 0; }, 0, 3));
}

struct ArcCase {
    const char* name;
    float inner;
    TArcFlags flags;
    float bias;
};

using enum TArcFlag;
constexpr ArcCase kArcs[] = {
    {"plain", 0, {}, 0},
    {"ring", 18, Linear, 0},
    {"cut", 0, {Squared, FadeCentre}, -0.2f},
    {"lifted", 0, Bump, 0.3f},
    {"grooved", 6, {Linear, Rings}, 0},
    {"quadrants", 0, Quadrants, 0},
};

void DrawArc(TDIB& bitmap, const ArcCase& arc) {
    // ArcAt repeats these numbers, so a change here needs the same change there.
    bitmap.FillArcAA(31.5f, 31, arc.inner, 30, kWhite, 0.9f, 3, arc.flags, 0.4f, 0.5f, 0.6f, arc.bias);
}

double ArcAt(const ArcCase& arc, double x, double y) {
    // Row 31 passes through the centre, where dx / dy would otherwise divide by 0.
    const double dx = x - 31.5, dy = y == 31 ? kTiny : y - 31, d = std::hypot(dx, dy);
    // atan covers half a turn. Adding 2 or 3 times pi joins the two halves into one turn and keeps
    // the phase above 0 for Triangle; the last factor makes three waves of the full turn.
    double a = Triangle((std::atan(dx / dy) + (dy < 0 ? 2 : 3) * kPi + 0.4) * 3 / (2 * kPi));
    a = arc.flags.Has(Quadrants) ? std::atan(dx * dx / (dy * dy)) * 2 / kPi : arc.flags.Has(Linear) ? a : a * a;
    // With a bias of -0.2, values up to 0.2 become 0 and the rest is stretched back up to 1: 0.6
    // gives 0.4 / 0.8 = 0.5.
    a = arc.bias < 0 ? std::max(a + arc.bias, 0.0) / (1 + arc.bias) : a;
    a = arc.flags.Has(Squared) ? a * a : a;
    // A positive bias is added after the bump, so the result can pass 1, as in 1.3 * 0.9 = 1.17;
    // Shows clamps it.
    a = (arc.flags.Has(Bump) ? std::pow(a * (a - 2), 2) : a) + std::max(arc.bias, 0.0f);
    a *= arc.flags.Has(FadeCentre) ? 1 - std::pow(1 - d / 30, 2) : 1;
    a *= arc.flags.Has(Rings) ? 1 - 0.6 * Triangle(d * 0.5 / 2) : 1;
    return a * 0.9 * Unit(30 - d) * (arc.inner > 0 ? Unit(d + 1 - arc.inner) : 1);
}

TEST(Arcs, EveryFlagFollowsItsFormulaBlendedOrAdded) {
    for (const ArcCase& arc : kArcs) {
        // On a new bitmap, which holds zeros, blending and adding come to the same, so one formula
        // serves both modes.
        for (const auto& [mode, depth] :
             {std::pair{TPixelMode::Normal, 32}, {TPixelMode::Add, 32}, {TPixelMode::Add, 24}}) {
            TDIB bitmap(kSize, kSize, depth);
            bitmap.SetPixelMode(mode);
            DrawArc(bitmap, arc);
            EXPECT_TRUE(Shows(
                bitmap, [&](double x, double y) { return ArcAt(arc, x, y); }, 3))
                << arc.name;
        }
    }
}

double GlowAt(double x, double y, double shape) {
    // The value is 1 at the centre and 0 on an ellipse that reaches 25 sideways and 12.5 up and
    // down. A shape of 0 needs its own case, as the other formula would divide by 0. Halfway out,
    // a shape of 20 leaves 0.18 in place of 0.5.
    const double linear = 1 - std::hypot(x - 30, (y - 28) / 0.5) / 25;
    return shape == 0 ? linear : (std::pow(shape + 1, linear) - 1) / shape;
}

TEST(Glows, FallOffWithTheirShapeBlendedOrAdded) {
    for (const float shape : {0.0f, 1.0f, 20.0f}) {
        for (const TPixelMode mode : {TPixelMode::Normal, TPixelMode::Add}) {
            TDIB bitmap(kSize, kSize);
            bitmap.SetPixelMode(mode);
            // 0xCC is 0.8 of 255, and the alpha of 0.5 makes that the 0.4 expected below.
            bitmap.FillGlowAA(30, 28, 25, 0.5f, TPixel(0xCCCCCCCC), 0.5f, shape);
            EXPECT_TRUE(Shows(bitmap, [&](double x, double y) { return 0.4 * GlowAt(x, y, shape); })) << shape;
        }
    }
}

TEST(Glows, AnAlphaAboveOneAddsMoreThanTheColor) {
    TDIB bitmap(kSize, kSize);
    bitmap.SetPixelMode(TPixelMode::Add);
    bitmap.FillGlowAA(30, 28, 25, 0.5f, TPixel(0x00333333), 3, 0);
    EXPECT_TRUE(Shows(bitmap, [](double x, double y) { return 0.6 * GlowAt(x, y, 0); }));
}

TEST(Glows, ScaleTheWholeClipWithAnOrderedDither) {
    TDIB bitmap(kSize, kSize);
    bitmap.FillRect(bitmap.GetBoundsRect(), kWhite);
    bitmap.SetPixelMode(TPixelMode::Scale);
    bitmap.FillGlowAA(30, 28, 25, 0.5f, TPixel(0x80000000), 0.5f, 0);
    EXPECT_TRUE(Shows(
        bitmap, [](double x, double y) { return 0.5 + 0.5 * GlowAt(x, y, 0); }, 1.1));

    // Half of 255 rounds up where the dither is 32 or more. Row 1 reads from 7 - 4: 44 0 4 8, 12 48 52 56.
    bitmap.SetPixelMode(TPixelMode::Normal);
    bitmap.FillRect(bitmap.GetBoundsRect(), kWhite);
    bitmap.SetPixelMode(TPixelMode::Scale);
    bitmap.SetDitherOrigin(1, 0);
    bitmap.FillGlowAA(0, 0, 1, 1, TPixel(0x80000000), 0, 0);
    // The dither values 44 0 4 8 belong to the bytes from the lowest up: only 44 reaches 32, so
    // only the lowest byte becomes 0x80. In the next pixel, 12 is the only one that does not reach
    // it.
    EXPECT_EQ(bitmap.GetPixel32(0, 1).Value, 0x7F7F7F80u);
    EXPECT_EQ(bitmap.GetPixel32(1, 1).Value, 0x8080807Fu);
}

TEST(Glows, AreDitheredByDistanceOnAnOutsideBuffer) {
    std::array<TPixel, 32> row{};
    TDIB bitmap = TDIB::CreateFromBuffer(row.data(), 32, 1, sizeof row, 32);
    bitmap.SetPixelMode(TPixelMode::Add);
    bitmap.FillGlowAA(0, 0, 32, 1, TPixel(0x03030303), 1, 0);
    for (int x = 0; x < 32; ++x) {
        const auto seed = std::bit_cast<std::uint32_t>(static_cast<float>(x * x));
        const int noise = 0x62E87CC1u * (0x50344601u ^ 0x55222E11u * seed) >> 24;
        // Three levels in 256ths, spread over a radius of 32, are 24 a pixel. The noise, from 0 to
        // 255, decides how a fraction rounds: x = 16 has 384, which is 1.5 levels, and becomes 2
        // if the noise is 128 or more.
        EXPECT_EQ(row[x].G(), (24 * (32 - x) + noise) >> 8) << x;
    }
}

constexpr TRect kBox{4, 6, 60, 40};

// A frame `width` thick of kBox, whose top right corner is square.
Field FrameOf(int radius, int width) {
    return [=](double x, double y) -> double {
        const TPoint pixel{static_cast<int>(x), static_cast<int>(y)};
        const bool left = x < kBox.Left + radius, top = y < kBox.Top + radius;
        const bool in_corner = (left || x >= kBox.Right - radius) && (top || y >= kBox.Bottom - radius);
        // Away from the round corners the frame is the box less the box shrunk by width. A width
        // of 99 leaves nothing of the shrunk box, so the whole box counts as frame, and this is
        // how the tests describe filled shapes.
        if (!kBox.Contains(pixel) || !in_corner || (top && !left))
            return kBox.Contains(pixel) && !kBox.Grown(-width, -width).Contains(pixel);
        return Circle(left ? kBox.Left + radius : kBox.Right - radius - 1,
                      top ? kBox.Top + radius : kBox.Bottom - radius - 1, radius + 1 - width, radius + 1)(x, y);
    };
}

TEST(RoundRects, TranslucentOnesPaintEachPixelOnce) {
    const TRoundCorners corners = kAllCornersRound - RoundTR;
    for (const int radius : {-3, 1, 7, 99}) {
        const int fitted = std::clamp(radius, 0, kBox.Height() / 2);
        const std::pair<Drawing, int> cases[] = {
            {[&](TDIB& b) { b.FillRoundRect(kBox, radius, kWhite, 128, corners); }, 99},
            {[&](TDIB& b) { b.FillRoundRectGradient(kBox, radius, kWhite, kWhite, 128, corners); }, 99},
            {[&](TDIB& b) { b.FrameRoundRect(kBox, radius, 1, kWhite, 128, corners); }, 1},
            {[&](TDIB& b) { b.FrameRoundRect(kBox, radius, 4, kWhite, 128, corners); }, 4},
        };
        for (const auto& [draw, width] : cases) {
            TDIB bitmap(kSize, kSize);
            draw(bitmap);
            EXPECT_EQ(bitmap.GetClipRect(), bitmap.GetBoundsRect());
            const Field frame = FrameOf(fitted, width);
            // At an alpha of 128, a pixel painted twice would show about 0.75 instead of 0.5.
            EXPECT_TRUE(Shows(bitmap, [&](double x, double y) { return frame(x, y) / 2; })) << radius << " " << width;
        }
    }
}

TEST(RoundRects, GradientCornersTakeTheColourAtTheirInnerEdge) {
    TDIB bitmap(kSize, kSize);
    bitmap.FillRoundRectGradient({0, 0, 40, 24}, 8, TPixel(0), TPixel::FromRGB(0, 250, 0), 256, {RoundTL, RoundBR});
    // Green climbs 10 a row, to 10 * (y + 1). A round corner is expected in the colour of row 8 at
    // the top, 90, or of row 16 at the bottom, 170. The last two samples lie in the third row of
    // stretches that cover 80 levels, a third of the way through.
    const struct {
        int x, y;
        double green;
    } samples[] = {
        {20, 2, 30},
        {20, 21, 220},  // the column: 10 a row
        {6, 6, 90},
        {33, 17, 170},  // round corners
        {38, 2, 30},
        {1, 18, 170 + 80 / 3.0},  // square corners
        {1, 10, 90 + 80 / 3.0},   // the band
    };
    for (const auto& sample : samples)
        EXPECT_NEAR(bitmap.GetPixel32(sample.x, sample.y).G(), sample.green, 1) << sample.x << ", " << sample.y;
}

TEST(RoundRects, AFrameOnePixelHighIsALine) {
    TDIB bitmap(kSize, kSize);
    bitmap.FrameRoundRect({2, 3, 9, 4}, 5, 3, kWhite, 128);
    EXPECT_TRUE(Shows(bitmap, [](double x, double y) { return y == 3 && x >= 2 && x < 9 ? 0.5 : 0; }));
}

// Three tests below run through this table, so a new entry has to come out the same in tiles, draw
// nothing on a bitmap of 8 bits and lie correctly over a background.
const std::pair<const char*, Drawing> kShapes[] = {
    {"fill", [](TDIB& b) { b.FillRoundRect(kBox, 9, kAmber, 256, kAllCornersRound - RoundBL); }},
    {"gradient",
     [](TDIB& b) {
         b.FillRoundRectGradient(kBox, 9, kAmber, kTeal, 256, {RoundTL, RoundBR});
     }},
    {"frame", [](TDIB& b) { b.FrameRoundRect(kBox, 9, 3, kAmber, 160, kAllCornersRound - RoundBL); }},
    {"disc", [](TDIB& b) { b.FillCircleAA(31.3f, 31.6f, 0, 28, kAmber, 0.8f); }},
    {"thin ring", [](TDIB& b) { b.FillCircleAA(31.3f, 31.6f, 28, 30, kWhite); }},
    {"LCD ring", [](TDIB& b) { b.FillCircleLCD(31, 31, 9, 14, kWhite); }},
    {"arc ring", [](TDIB& b) { DrawArc(b, kArcs[1]); }},
    {"glow", [](TDIB& b) { b.FillGlowAA(31.5f, 31.5f, 31, 1, kAmber, 1, 0); }},
    {"shaped glow", [](TDIB& b) { b.FillGlowAA(31.5f, 31.5f, 31, 0.5f, kAmber, 1, 20); }},
};

TEST(CoverageShapes, TileByTileThroughAnOriginGivesTheSamePixels) {
    for (const auto& [name, draw] : kShapes) {
        TDIB whole(kSize, kSize), tiled(kSize + 5, kSize + 3);
        draw(whole);
        tiled.MoveOrigin(5, 3);
        for (int y = 0; y < kSize; y += 9) {
            for (int x = 0; x < kSize; x += 7) {
                // Tiles of 7 by 9 put the clip's edges at many different columns and rows, so a
                // shape whose edge or dither depended on the clip would show a difference; the
                // tolerance is 0.
                const ScopedClip clip(tiled, Bounds(x, y, 7, 9));
                draw(tiled);
            }
        }
        EXPECT_TRUE(Shows(whole, GreenOf(tiled), 0)) << name;
    }
}

TEST(CoverageShapes, DegenerateOnesDrawNothing) {
    const float nan = std::nanf("");
    TDIB bitmap(kSize, kSize);
    for (const float radius : {0.0f, -0.2f, -9.0f, nan}) {
        bitmap.FillCircleAA(9.5f, 9.5f, 0, radius, kWhite);
        bitmap.FillGlowAA(9, 9, radius, 1, kWhite, 1, 0);
        bitmap.FillArcAA(9, 9, 0, radius, kWhite, 1, 2, {}, 0, 0, 0, 0);
    }
    for (const float distant : {nan, 1e30f, -3e9f})
        bitmap.FillCircleAA(distant, 9, 0, 20, kWhite);
    bitmap.FillCircleAA(30, 30, 20, 10, kWhite);
    bitmap.FrameRoundRect({2, 3, 9, 3}, 5, 3, kWhite);
    bitmap.FrameRoundRect(kBox, 5, 0, kWhite);
    bitmap.FrameRoundRect({MinInt, MinInt, MaxInt, MaxInt}, 5, 3, kWhite);
    EXPECT_TRUE(Shows(
        bitmap, [](double, double) { return 0; }, 0));

    // The bitmap takes 64 rows of 64 bytes, half of the memory; the other half would show writes
    // past its end.
    std::array<std::uint8_t, kSize * kSize * 2> memory{};
    TDIB indexed = TDIB::CreateFromBuffer(memory.data(), kSize, kSize, kSize, 8);
    for (const auto& [name, draw] : kShapes)
        draw(indexed);
    EXPECT_EQ(memory, decltype(memory){});
}

// Whether `over` is `alone` laid over an opaque `background`: each byte is alone's plus the share of the background's
// that alone leaves uncovered. Colours are premultiplied, so the alpha byte tells the coverage, except where a shape
// covers the channels one by one in white: there each channel tells its own.
testing::AssertionResult LaidOver(const TDIB& over, const TDIB& alone, TPixel background) {
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const TPixel shape = alone.GetPixel32(x, y), found = over.GetPixel32(x, y);
            for (int byte = 0; byte < 4; ++byte) {
                // FillCircleLCD leaves alpha at 0, so there the channel's own value is the larger
                // one; a premultiplied colour does not exceed its alpha.
                const int covered = std::max(shape.A(), shape.Byte(byte));
                const double expected = shape.Byte(byte) + background.Byte(byte) * (255 - covered) / 255.0;
                if (!(std::abs(found.Byte(byte) - expected) <= 2))
                    return testing::AssertionFailure()
                           << x << ", " << y << " byte " << byte << ": " << found.Byte(byte) << " for " << expected;
            }
        }
    }
    return testing::AssertionSuccess();
}

// Over the panel each shape blends with what lies below, as it would on its own over nothing.
TEST(CoverageShapes, Sheet) {
    test::ContactSheet sheet(5, 3);
    const auto add = [&](const char* name, const Drawing& draw) {
        TDIB alone(kSize, kSize);
        draw(alone);
        TDIB& cell = sheet.Add(name, kSize, kSize);
        draw(cell);
        EXPECT_TRUE(LaidOver(cell, alone, test::ContactSheet::kPanelGray)) << name;
    };
    for (const auto& [name, draw] : kShapes)
        add(name, draw);
    for (const ArcCase& arc : kArcs)
        add(arc.name, [&](TDIB& b) { DrawArc(b, arc); });
    // The one arc among the shapes.
    EXPECT_EQ(sheet.Repeats(), std::vector<std::string>{"ring = arc ring"});
    sheet.Save("coverage_shapes.png");
}

}  // namespace
}  // namespace zazodi
