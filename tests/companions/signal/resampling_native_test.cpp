/*
 * Checks the image resizing and perspective warping kernels against slow reference models written
 * in double precision. Resize and Warp only adapt test images to the kernel calls, while Weight,
 * Resized and Bilinear work out what each target pixel should become. Pixels that a kernel must
 * leave alone keep random old content, so the expected image has to be built from the destination
 * before the kernel overwrites it. The remaining tests pin down exact copies, edge handling,
 * refused arguments and extreme mappings.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "companions/signal/kernels/kernels.h"
#include "tests/support/random_image.h"

namespace zazodi::kernels {
namespace {

using test::Dice;
using test::RandomImage;

// A source point p lands on p * factor + shift in the target image. The shift is in target pixels
// and counts from the image origins, not from the corners of the two rectangles.
struct Mapping {
    TRect source;
    TRect target;
    TPointF factor;
    TPointF shift;
    int interpolation;
};

IppStatus Resize(const RandomImage& src, RandomImage& dst, const Mapping& m) {
    int bytes = 0;
    const IppiRect from = ToIppiRect(m.source), to = ToIppiRect(m.target);
    // The work buffer depends on the rectangles, channels and method, but not on the factors, so a
    // bad factor can only be reported by the resize call below.
    if (const IppStatus status = ippiResizeGetBufSize(from, to, src.Channels, m.interpolation, &bytes))
        return status;
    std::vector<Ipp8u> buffer(bytes);
    // The three kernels share one signature, so the choice collapses to a function pointer.
    // Channel counts other than 1 and 3 take the four-channel kernel.
    const auto resize = src.Channels == 1   ? ippiResizeSqrPixel_8u_C1R
                        : src.Channels == 3 ? ippiResizeSqrPixel_8u_C3R
                                            : ippiResizeSqrPixel_8u_C4R;
    return resize(src.At(), src.Size, src.Step, from, dst.At(), dst.Step, to, m.factor.X, m.factor.Y, m.shift.X,
                  m.shift.Y, m.interpolation, buffer.data());
}

// What source pixel `pixel` gives to a target pixel centred on the source point `point`, before normalising.
double Weight(int method, int pixel, double point, double factor) {
    // Pixel centres lie at half coordinates: pixel 3 covers 3 to 4 and has its centre at 3.5.
    const double distance = std::abs(pixel + 0.5 - point);
    if (method == ippInterNearest)
        return std::floor(point) == pixel;
    // A triangle one pixel wide on each side. For point 3.25, pixel 2 gets 0.25 and pixel 3 gets
    // 0.75.
    if (method == ippInterLinear)
        return std::max(0.0, 1 - distance);
    // The length that the source pixel shares with the target pixel's footprint, which is 1 /
    // factor wide. With factor 0.5 and point 3 the footprint runs from 2 to 4, so pixels 2 and 3
    // weigh 1 each.
    if (method == ippInterSuper)
        return std::max(0.0, std::min(pixel + 1.0, point + 0.5 / factor) - std::max(pixel + 0.0, point - 0.5 / factor));
    // Shrinking stretches the filter so that it still averages every source pixel: it reaches 3
    // pixels to each side at factor 1 or more, and 6 at factor 0.5. At x = 0 the formula below
    // would be 0 / 0, hence its own case.
    const double x = M_PI * distance * std::min(factor, 1.0);
    return x == 0 ? 1 : x < 3 * M_PI ? 3 * std::sin(x) * std::sin(x / 3) / (x * x) : 0;
}

// Visits each target pixel, maps its centre back into the source and takes the weighted mean of
// the source rectangle. Dividing by the total weight keeps the brightness right where the
// rectangle's edge cuts the filter off.
RandomImage Resized(const RandomImage& src, const RandomImage& dst, const Mapping& m) {
    return dst.With(m.target, [&](int x, int y, int c) -> long {
        // Inverse of the mapping at the pixel's centre. With factor 2 and shift 1, target pixel 4
        // samples (4.5 - 1) / 2 = 1.75.
        const double u = (x + 0.5 - m.shift.X) / m.factor.X;
        const double v = (y + 0.5 - m.shift.Y) / m.factor.Y;
        // A target pixel whose centre falls outside the source rectangle keeps its old value, even
        // inside the target rectangle.
        if (u < m.source.Left || u > m.source.Right || v < m.source.Top || v > m.source.Bottom)
            return dst.At(x, y)[c];
        double sum = 0, total = 0;
        for (int row = m.source.Top; row < m.source.Bottom; ++row) {
            const double row_weight = Weight(m.interpolation, row, v, m.factor.Y);
            // Testing the row weight in the loop condition skips rows that add nothing. It
            // compares with zero rather than checking the sign, because Lanczos weights may be
            // negative.
            for (int column = m.source.Left; row_weight != 0 && column < m.source.Right; ++column) {
                const double weight = row_weight * Weight(m.interpolation, column, u, m.factor.X);
                sum += weight * src.At(column, row)[c];
                total += weight;
            }
        }
        // Negative Lanczos weights can push the mean below 0 or above 255, which the long return
        // type can carry.
        return std::lround(sum / total);
    });
}

// Trims at most a third from each side, so at least a third of the image is left and the rectangle
// is never empty. A width of 30 gives a left edge of at most 10 and a right edge of at least 20.
TRect RandomPart(Dice& dice, TSize size) {
    const int left = dice.Int(0, size.Width / 3), top = dice.Int(0, size.Height / 3);
    return {left, top, size.Width - dice.Int(0, size.Width / 3), size.Height - dice.Int(0, size.Height / 3)};
}

constexpr int kMethods[] = {ippInterNearest, ippInterLinear, ippInterSuper, ippInterLanczos};

TEST(Resize, EveryMethodMatchesItsExactFilter) {
    Dice dice;
    for (int round = 0; round < 600; ++round) {
        // Channels cycle with period 3 and methods with period 4, so twelve rounds in a row visit
        // each pairing once.
        const int channels = std::array{1, 3, 4}[round % 3];
        const RandomImage src(dice, dice.Size(30, 14), channels);
        RandomImage dst(dice, dice.Size(30, 14), channels);
        const Mapping mapping{RandomPart(dice, src.Size),
                              RandomPart(dice, dst.Size),
                              {std::exp(dice.Real(-1.5, 1.5)), std::exp(dice.Real(-1.5, 1.5))},
                              {dice.Real(-3, 3), dice.Real(-3, 3)},
                              kMethods[round % 4]};
        // Must come before Resize, since it reads the old pixels of dst.
        const RandomImage expected = Resized(src, dst, mapping);
        ASSERT_EQ(Resize(src, dst, mapping), ippStsNoErr);
        // Nearest only copies bytes and has to match exactly. The filters that average may differ
        // by one from rounding.
        ASSERT_TRUE(dst.Matches(expected, mapping.interpolation == ippInterNearest ? 0 : 1)) << "round " << round;
    }
}

TEST(Resize, CopiesExactlyAtFactorOneAndKeepsAFlatImageFlatToItsEdges) {
    Dice dice;
    for (const int method : kMethods) {
        const RandomImage src(dice, {37, 9}, 4);
        RandomImage copy(dice, src.Size, 4);
        const TRect all{0, 0, 37, 9};
        // At factor 1 without a shift each target centre falls on a source centre, where all four
        // filters weigh that pixel fully and its neighbours not at all.
        Resize(src, copy, {all, all, {1, 1}, {}, method});
        EXPECT_TRUE(copy.Matches(copy.With([&](int x, int y, int c) { return src.At(x, y)[c]; }))) << method;

        // The channels are 255, 170, 85 and 0. No tolerance is given below, so weights that do not
        // add up to one show, even by a single step.
        const auto flat = [](int, int, int c) { return 255 - c * 85; };
        for (int width = 1; width < 120; ++width) {
            RandomImage dst(dice, {width, 7}, 4);
            // The factors stretch the whole source over the whole target, so every pixel up to the
            // border must be written.
            Resize(src.With(flat), dst, {all, {0, 0, width, 7}, {width / 37.0, 7 / 9.0}, {}, method});
            ASSERT_TRUE(dst.Matches(dst.With(flat))) << method;
        }
    }
}

TEST(Resize, TheEdgeFlagAddsThePartlyCoveredPixels) {
    Dice dice;
    const auto white = RandomImage(dice, {2, 1}, 1).With([](int, int, int) { return 255; });
    // With shift 1.25 the two white pixels cover 1.25 to 3.25. The centres 1.5 and 2.5 lie inside,
    // so pixels 1 and 2 are written without the flag. Pixel 3 is covered only from 3 to 3.25, and
    // the flag adds it at full value, not blended.
    const auto written = [&](int flag, double shift) {
        auto dst = RandomImage(dice, {5, 1}, 1).With([](int, int, int) { return 0; });
        Resize(white, dst, {{0, 0, 2, 1}, {0, 0, 5, 1}, {1, 1}, {shift, 0}, ippInterLanczos | flag});
        return std::vector<int>(dst.At(), dst.At() + 5);
    };
    EXPECT_EQ(written(0, 1.25), (std::vector{0, 255, 255, 0, 0}));
    EXPECT_EQ(written(ippSubpixelEdge, 1.25), (std::vector{0, 255, 255, 255, 0}));
    // Now the image ends exactly at 3. Pixel 3 is touched but not covered, so the flag adds
    // nothing.
    EXPECT_EQ(written(ippSubpixelEdge, 1), (std::vector{0, 255, 255, 0, 0}));
}

TEST(Resize, SurvivesAbsurdMappings) {
    Dice dice;
    const RandomImage src(dice, {8, 8}, 4);
    RandomImage dst(dice, {8, 8}, 4);
    const RandomImage before = dst;
    const TRect all{0, 0, 8, 8};
    // NAN and INFINITY are floats, and a braced list in a range-for needs a single element type,
    // hence the conversions to double.
    for (const double factor : {0.0, -1.0, double{NAN}, double{INFINITY}})
        EXPECT_EQ(Resize(src, dst, {all, all, {factor, 1}, {}, ippInterLinear}), ippStsBadArgErr);
    EXPECT_EQ(Resize(src, dst, {all, all, {1, 1}, {}, 3}), ippStsBadArgErr);
    // This source rectangle starts at 9, beyond the 8 pixel wide image, which gets a different
    // error from a bad factor or method.
    EXPECT_EQ(Resize(src, dst, {{9, 0, 12, 8}, all, {1, 1}, {}, ippInterLinear}), ippStsSizeErr);
    // A huge finite shift is valid: it moves the image out of the target, so the call succeeds and
    // writes nothing. The comparison below covers this call and the refused ones together.
    EXPECT_EQ(Resize(src, dst, {all, all, {1, 1}, {1e300, -1e300}, ippInterLinear}), ippStsNoErr);
    EXPECT_TRUE(dst.Matches(before));

    for (const int method : kMethods) {
        // The source rectangle is larger than the image and must be accepted all the same. Only
        // the status is checked here, as the pixels have no simple expected value.
        for (const double factor : {1e-300, 1e-9, 1e9, 1e300})
            EXPECT_EQ(Resize(src, dst, {{-5, -5, 50, 50}, all, {factor, factor}, {0.5, 0.5}, method | ippSubpixelEdge}),
                      ippStsNoErr);
    }
}

// Both `from` and `to` must point to four corners, matched by index. The image needs four
// channels.
IppStatus Warp(const RandomImage& src, TRect source, const TPointF* from, RandomImage& dst, TRect target,
               const TPointF* to, int method) {
    return ippiWarpPerspectiveQuad_8u_C4R(src.At(), src.Size, src.Step, ToIppiRect(source), from, dst.At(), dst.Step,
                                          ToIppiRect(target), to, method);
}

// Here whole coordinates are pixel centres, unlike in Weight: p.X = 3 gives column 3 unmixed.
// Neighbours outside the area repeat its edge, so with area.Left = 4 a p.X of 3.6 reads column 4
// twice.
double Bilinear(const RandomImage& src, const TRect& area, TPointF p, int c) {
    const auto at = [&](double x, double y) {
        return src.At(std::clamp<int>(x, area.Left, area.Right - 1), std::clamp<int>(y, area.Top, area.Bottom - 1))[c];
    };
    const double x = std::floor(p.X), y = std::floor(p.Y);
    return std::lerp(std::lerp(at(x, y), at(x + 1, y), p.X - x), std::lerp(at(x, y + 1), at(x + 1, y + 1), p.X - x),
                     p.Y - y);
}

TEST(Warp, FollowsAKnownPerspective) {
    Dice dice;
    for (int round = 0; round < 100; ++round) {
        const RandomImage src(dice, {20, 16}, 4);
        RandomImage dst(dice, {24, 24}, 4);
        const TRect source = RandomPart(dice, src.Size), target = RandomPart(dice, dst.Size);
        const TPointF tilt{dice.Real(-0.015, 0.02), dice.Real(-0.015, 0.02)};
        const auto to_source = [&](TPointF p) {
            // The tilts are at least -0.015, so the depth stays above 0.3 over the whole 24 by 24
            // target and never reaches zero.
            const double depth = 1 + tilt.X * p.X + tilt.Y * p.Y;
            return TPointF{(0.9 * p.X + 0.2 * p.Y - 2) / depth, (p.Y - 0.1 * p.X - 1) / depth};
        };
        // A diamond, in either winding.
        constexpr double kRadius = 11.25;
        // Negating the side swaps the second and fourth corners, which reverses the winding.
        // Together with `linear` below, four rounds cover each combination.
        const double side = round % 4 < 2 ? kRadius : -kRadius;
        const TPointF to[] = {{12, 12 - kRadius}, {12 + side, 12}, {12, 12 + kRadius}, {12 - side, 12}};
        // Four corner pairs fix a perspective completely, so the kernel has to recover to_source
        // from them alone. These corners may lie outside the source rectangle.
        const TPointF from[] = {to_source(to[0]), to_source(to[1]), to_source(to[2]), to_source(to[3])};

        const bool linear = round % 2;
        const auto expected = dst.With(target, [&](int x, int y, int c) -> long {
            const TPointF p = to_source({1.0 * x, 1.0 * y});
            const TPoint nearest{static_cast<int>(std::lround(p.X)), static_cast<int>(std::lround(p.Y))};
            // For whole x and y the left side is a whole number, so with a radius of 11.25 no
            // pixel sits on the diamond's edge and rounding cannot change the outcome.
            if (std::abs(x - 12) + std::abs(y - 12) > kRadius || !source.Contains(nearest))
                return dst.At(x, y)[c];
            return linear ? std::lround(Bilinear(src, source, p, c)) : src.At(nearest.X, nearest.Y)[c];
        });
        ASSERT_EQ(Warp(src, source, from, dst, target, to, linear ? ippInterLinear : ippInterNearest), ippStsNoErr);
        ASSERT_TRUE(dst.Matches(expected, linear)) << "round " << round;
    }
}

TEST(Warp, CopiesExactlyBetweenEqualQuadranglesAndRefusesBrokenOnes) {
    Dice dice;
    const RandomImage src(dice, {9, 7}, 4);
    RandomImage dst(dice, src.Size, 4);
    const TRect all{0, 0, 9, 7};
    const TPointF frame[] = {{0, 0}, {9, 0}, {9, 7}, {0, 7}};
    // In turn: edges that cross each other, three corners on one line, and a corner that is not a
    // number.
    const TPointF broken[][4] = {
        {{0, 0}, {9, 7}, {9, 0}, {0, 7}}, {{0, 0}, {4, 0}, {9, 0}, {0, 7}}, {{0, 0}, {9, 0}, {NAN, 7}, {0, 7}}};
    const RandomImage before = dst;
    for (const auto& quad : broken)
        EXPECT_EQ(Warp(src, all, frame, dst, all, quad, ippInterLinear), ippStsBadArgErr);
    EXPECT_TRUE(dst.Matches(before));

    // Equal quadrangles give the identity, so each sample falls on a pixel centre and linear
    // interpolation has nothing to mix. `before` still describes dst because the refused calls
    // left it unchanged.
    Warp(src, all, frame, dst, all, frame, ippInterLinear);
    EXPECT_TRUE(dst.Matches(before.With([&](int x, int y, int c) { return src.At(x, y)[c]; })));
}

}  // namespace
}  // namespace zazodi::kernels
