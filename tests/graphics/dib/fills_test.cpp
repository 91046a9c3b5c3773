/*
 * Checks the arithmetic of fills, blends, gradients and patterns byte by byte against formulas
 * written out here. The expected values repeat the rounding of each routine, so a faster version
 * that is off by one in a single channel fails. Overlapping strokes are exposed by drawing in Add
 * mode, where a pixel covered twice holds twice the value. Other tests pin which pixels change at
 * all, given clips, row padding, empty rectangles and depths a routine does not handle.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "graphics/dib_scopes.h"
#include "graphics/power_curves.h"
#include "graphics/rows/pixel_rows.h"
#include "runtime/tools/rect_tools.h"
#include "tests/graphics/dib/sample_bitmaps.h"

namespace zazodi::test {
namespace {

// With kColor on top, blue and green rise (128 to 255, 3 to 123) while red falls (240 to 53), so
// rounding is tried in both directions.
constexpr TPixel kUnder{0x90F00380};
constexpr TPixel kColor{0xC1357BFF};

// Runs `draw` on a row of kUnder in every mode and compares each byte with `expected`(mode, depth, p, c, alpha).
void CheckEveryMode(auto draw, auto expected) {
    for (const int bits : {24, 32}) {
        for (const auto mode : {TPixelMode::Normal, TPixelMode::Add, TPixelMode::Subtract, TPixelMode::SingleChannel}) {
            for (const int alpha : {0, 1, 77, 128, 255, 256}) {
                TDIB bitmap(11, 1, bits);
                SetValues(bitmap, Values(11, kUnder.Value));
                // Channel 1 is green, the byte that `spared` below exempts; SingleChannel must
                // leave the other bytes as they were.
                bitmap.ChannelIndex = 1;
                bitmap.SetPixelMode(mode);
                draw(bitmap, alpha);

                std::uint32_t pixel = 0;
                for (int i = 0; i < bits / 8; ++i) {
                    const int p = kUnder.Byte(i);
                    const bool spared = mode == TPixelMode::SingleChannel && i != 1;
                    // The clamp stands for saturation: at full alpha Add takes blue to 128 + 255,
                    // held at 255, and Subtract takes green to 3 - 123, held at 0.
                    pixel |= std::clamp(spared ? p : expected(mode, bits, p, kColor.Byte(i), alpha), 0, 255) << 8 * i;
                }
                EXPECT_EQ(ValuesOf(bitmap), Values(11, pixel)) << bits << " " << static_cast<int>(mode) << " " << alpha;
            }
        }
    }
}

TEST(PixelModes, Blend) {
    CheckEveryMode(
        [](TDIB& bitmap, int alpha) {
            for (int x = 0; x < bitmap.Width(); ++x) {
                // At full alpha every other pixel goes through PutPixel, which must honour the
                // mode and agree with the blend beside it.
                if (alpha == 256 && x % 2 == 0)
                    bitmap.PutPixel(x, 0, kColor);
                else
                    bitmap.BlendPixelProc(x, 0, kColor, alpha);
            }
        },
        [](TPixelMode mode, int, int p, int c, int a) {
            // The entries follow the numeric order of TPixelMode. Normal rounds down even when the
            // colour falls: red at 77 is 240 - 56.2, giving 183 where truncation would give 184.
            // The last entry is the same rounding in integer form.
            const int by_mode[] = {p + static_cast<int>(std::floor((c - p) * a / 256.0)), p + c * a / 256,
                                   p - c * a / 256, p - ((a * (p - c) + 255) >> 8)};
            return by_mode[static_cast<int>(mode)];
        });
}

TEST(PixelModes, FillRect) {
    CheckEveryMode(
        [](TDIB& bitmap, int alpha) {
            // The rectangle reaches past the bitmap on all sides and 900 exceeds the scale, so
            // both the clipping and the upper limit of alpha are exercised.
            bitmap.FillRect({-5, -5, 50, 50}, kColor, alpha == 256 ? 900 : alpha);
        },
        [](TPixelMode mode, int bits, int p, int c, int a) {
            // At 24 bits each product is rounded down before the sum, at 32 bits only the sum is.
            // Blue at alpha 77 is 89 + 76 = 165 in the first case and 42547 >> 8 = 166 in the
            // second.
            const int mixed = bits == 24 ? p * (256 - a) / 256 + c * a / 256 : (p * (256 - a) + c * a) >> 8;
            const int by_mode[] = {mixed, p + c * a / 256, p - c * a / 256, mixed};
            return by_mode[static_cast<int>(mode)];
        });
}

// Rows that follow each other in memory may be filled as one; either way exactly the clipped rectangle changes, and
// each of its pixels alike.
TEST(PixelModes, FillRectChangesOnlyItsRectangle) {
    struct Case {
        int bits;
        int width;
        TRect clip;
        TRect rect;
    };
    constexpr int kHeight = 5;
    // The first two cases cover whole rows, which lie back to back in memory. The next two leave
    // columns out, once through the clip and once through the rectangle, so a fill that ran on
    // from row to row would spoil them.
    const Case cases[] = {
        {32, 7, {0, 0, 7, kHeight}, {-2, 1, 9, 4}},
        {32, 7, {0, 0, 7, kHeight}, {0, 0, 7, kHeight}},
        {32, 7, {1, 0, 7, kHeight}, {-2, 1, 9, 4}},
        {32, 7, {0, 0, 7, kHeight}, {2, 1, 5, 4}},
        {32, 1, {0, 0, 1, kHeight}, {0, 1, 1, 4}},
        // Rows of 12 bytes, then of 15 bytes with one of padding.
        {24, 4, {0, 0, 4, kHeight}, {-1, 1, 4, 4}},
        {24, 5, {0, 0, 5, kHeight}, {-1, 1, 5, 4}},
    };
    for (const Case& c : cases) {
        for (const int alpha : {256, 77}) {
            TDIB bitmap(c.width, kHeight, c.bits);
            Values before;
            // Neighbouring pixels get different values, so a change to the wrong pixel shows. The
            // product wraps, which is well defined for unsigned numbers, and the shift keeps it
            // within the bitmap's depth.
            for (int i = 0; i < c.width * kHeight; ++i)
                before.push_back((0x9E3779B9U * (i + 1)) >> (32 - c.bits));
            SetValues(bitmap, before);
            bitmap.SetClipRect(c.clip);
            bitmap.FillRect(c.rect, kColor, alpha);

            const TRect changed = ClippedRect(c.rect, c.clip);
            Values expected = before;
            for (int i = 0; i < c.width * kHeight; ++i) {
                // Index i stands for column i % width and row i / width; pixels outside the
                // clipped rectangle must keep their old value.
                if (!changed.Contains({i % c.width, i / c.width}))
                    continue;
                expected[i] = 0;
                for (int b = 0; b < c.bits / 8; ++b) {
                    const int p = before[i] >> 8 * b & 0xFF;
                    const int k = kColor.Byte(b);
                    const int mixed =
                        c.bits == 24 ? p * (256 - alpha) / 256 + k * alpha / 256 : (p * (256 - alpha) + k * alpha) >> 8;
                    expected[i] |= static_cast<std::uint32_t>(mixed) << 8 * b;
                }
            }
            EXPECT_EQ(ValuesOf(bitmap), expected) << c.bits << " bits, " << c.width << " wide, alpha " << alpha;
        }
    }
}

TEST(Frames, CoverEachPixelOnce) {
    const auto sketch = [](auto draw) {
        TDIB bitmap(6, 5);
        // Adding makes overlap visible: a corner drawn by two sides would read 2 instead of 1.
        const ScopedPixelMode adding(bitmap, TPixelMode::Add);
        draw(bitmap);
        return Sketch(bitmap);
    };
    constexpr TPixel k1{1};
    constexpr TPixel k4{4};
    EXPECT_EQ(sketch([&](TDIB& b) { b.FrameRect({1, 0, 6, 4}, k1); }), ".11111 .1...1 .1...1 .11111 ......");
    EXPECT_EQ(sketch([&](TDIB& b) {
                  b.FrameAndFill({0, 0, 6, 5}, k1, k4, 256, 2);
              }),
              "111111 111111 114411 111111 111111");
    // The top right and bottom left corners belong to the second colour.
    EXPECT_EQ(sketch([&](TDIB& b) { b.Frame3D({1, 1, 5, 4}, k1, k4); }), "...... .1114. .1..4. .4444. ......");
    EXPECT_EQ(sketch([&](TDIB& b) { b.FillOutside({2, 1, 9, 3}, k1); }), "111111 11.... 11.... 111111 111111");
    // Bands too wide for the rectangle overlap, but stay inside it.
    EXPECT_EQ(sketch([&](TDIB& b) { b.FrameRect({1, 1, 3, 3}, k1, 256, 9); }), "...... .22... .22... ...... ......");
}

TEST(FillRectF, EdgesAndCornersGetTheirCoverage) {
    // Adding 255 at alpha a gives a - 1.
    const auto filled = [](const TRectF& rect, int alpha, TCoverageCurve curve) {
        TDIB bitmap(3, 3);
        bitmap.SetPixelMode(TPixelMode::Add);
        bitmap.FillRectF(rect, TPixel(255), alpha, curve);
        return ValuesOf(bitmap);
    };
    constexpr auto kLinear = TCoverageCurve::Linear;
    // The outer pixels are half covered, which counts as 127 on the top and left and 128 on the
    // right and bottom. A corner multiplies two such values: 128 * 128 / 256 = 64, stored as 63.
    EXPECT_EQ(filled({0.5, 0.5, 2.5, 2.5}, 256, kLinear), (Values{62, 126, 62, 126, 255, 127, 62, 127, 63}));
    // Bold strengthens thin coverage: a quarter counts as half, so column 1 gets 64 of alpha 128
    // and stores 63, where Linear would use 32.
    EXPECT_EQ(filled({-4, -4, 1.25, 9}, 128, TCoverageCurve::Bold), (Values{127, 63, 0, 127, 63, 0, 127, 63, 0}));
    // Both edges lie in the same column, so it gets their distance, one half, as its coverage.
    EXPECT_EQ(filled({1.25, -4, 1.75, 9}, 256, kLinear), (Values{0, 126, 0, 0, 126, 0, 0, 126, 0}));
    // NaN compares false with every number, so a check for right <= left or bottom <= top would
    // not catch it by itself.
    for (const TRectF& no_area : {TRectF{1.5, 0, 1.5, 3}, {2, 0, 1, 3}, {0, NAN, 3, 3}})
        EXPECT_EQ(filled(no_area, 256, kLinear), Values(9));
    EXPECT_EQ(filled({0.5, 0.5, 2.5, 2.5}, 0, kLinear), Values(9));
    EXPECT_EQ(PowerCurveTables[1][128], 144);
    EXPECT_EQ(PowerCurveTables[2][32], 64);
}

TEST(Gradient, FollowsTheDitherFormula) {
    constexpr TRect kRect{-1, -3, 9, 14};
    constexpr TPixel kTop{0xFF01FF20};
    constexpr TPixel kBottom{0x4080FD2B};
    constexpr double kColumnOffsets[] = {0.25, 0, 0.75, 0.5};
    // Three bits run through every combination of the flags tested below.
    for (unsigned bits = 0; bits < 8; ++bits) {
        for (const int alpha : {256, 100}) {
            const auto flags = TGradientFlags::FromBits(bits);
            TDIB bitmap(9, 14);
            bitmap.FillRect(kRect, kUnder);
            bitmap.SetDitherOrigin(2, 3);
            bitmap.FillGradientV(kRect, kTop, kBottom, alpha, flags);
            const TPoint anchor = flags.Has(gfKeepDitherOrigin) ? TPoint{2, 3} : kRect.TopLeft();
            // Without the flag the fill replaces the dither origin, and the 2 set before is gone.
            EXPECT_EQ(bitmap.DitherX(), flags.Has(gfKeepDitherOrigin) ? 2 : 0);

            Values expected;
            for (int y = 0; y < 14; ++y) {
                // The rectangle starts at -3, so the first visible row is already 3/16 of the way
                // down. Closed ends run from 0 to 16/16; open ends run from 1/18 to 17/18 and
                // reach neither pure colour.
                float t = flags.Has(gfOpenEnds) ? (y + 4) / 18.0F : (y + 3) / 16.0F;
                t *= flags.Has(gfSquared) ? t : 1;
                for (int x = 0; x < 9; ++x) {
                    std::uint32_t& pixel = expected.emplace_back();
                    for (int ch = 0; ch < 4; ++ch) {
                        // The channel number shifts the row, so the channels do not step up at the
                        // same pixels. Masking with 3 also wraps negative distances correctly.
                        const int r = (y - anchor.Y + ch) & 3;
                        const float level = (kTop.Byte(ch) + t * (kBottom.Byte(ch) - kTop.Byte(ch))) * alpha / 256;
                        // The two offsets add up to the sixteenths from 0 to 15/16. A whole level
                        // is therefore never altered, while a level of 10.5 becomes 11 on half the
                        // pixels of a 4 by 4 tile.
                        const int added =
                            static_cast<int>(level + r / 16.0 + kColumnOffsets[(x - anchor.X + 2 * r) & 3]);
                        pixel |= std::min(kUnder.Byte(ch) * (256 - alpha) / 256 + added, 255) << 8 * ch;
                    }
                }
            }
            EXPECT_EQ(ValuesOf(bitmap), expected) << bits << " " << alpha;
        }
    }
}

TEST(Pattern, IsAnchoredAtTheDitherOriginAndHonoursTheMode) {
    const char* const tiles[] = {"12121 21212 12121 21212", "13231 31323 23132 32313", "23132 32323 13231 32323",
                                 "13111 11111 13111 32313", "11111 12311 13311 11111", "12121 21212 12121 21212"};
    for (int kind = 0; kind < 6; ++kind) {
        TDIB bitmap(5, 4);
        // The first pixel now has coordinates (1, 2), the same as the dither origin, so each tile
        // starts at its own corner.
        bitmap.MoveOrigin(-1, -2);
        bitmap.SetDitherOrigin(1, 2);
        const auto fill = [&] {
            bitmap.FillPattern({-9, -9, 9, 9}, TPixel(1), TPixel(2), TPixel(3), static_cast<TFillPattern>(kind));
        };
        // The passes cancel out: Normal writes the pattern, Add doubles it, Subtract takes one
        // copy away and SingleChannel writes a channel it already holds. A pass that placed the
        // pattern differently would leave a trace.
        for (const auto mode : {TPixelMode::Normal, TPixelMode::Add, TPixelMode::Subtract, TPixelMode::SingleChannel}) {
            bitmap.SetPixelMode(mode);
            fill();
        }
        EXPECT_EQ(Sketch(bitmap), tiles[kind]);
    }
}

TEST(Adjustments, MultiplyPremultiplyAndMirror) {
    constexpr TRect kAll{0, 0, 9, 9};
    TDIB bitmap(3, 1);
    SetValues(bitmap, {0x80FF4000, 0x00102030, 0xFF102030});
    bitmap.PremultiplyAlpha(kAll);
    // 0x40 * 128 / 255 gives 0x20, and a pixel with alpha 0 loses its colour altogether.
    EXPECT_EQ(ValuesOf(bitmap), (Values{0x80802000, 0, 0xFF102030}));
    // Only two values are set, so the third pixel is still the opaque one from above.
    SetValues(bitmap, {0x80FF0040, 0x00102030});
    bitmap.UnpremultiplyAlpha(kAll);
    // 0xFF / 0.5 is held at 0xFF and 0x40 becomes 127. With alpha 0 there is nothing to divide by,
    // so the pixel stays as it is.
    EXPECT_EQ(ValuesOf(bitmap), (Values{0x80FF007F, 0x00102030, 0xFF102030}));

    for (const int bits : {24, 32}) {
        TDIB numbered(3, 2, bits);
        Number(numbered);
        // The rectangle is cut to the bitmap before mirroring: 123 456 becomes 132 465, and
        // swapping the first column top to bottom then gives 432 165.
        numbered.Mirror({1, 0, 9, 9}, TMirrorAxis::Vertical);
        numbered.Mirror({0, 0, 1, 2}, TMirrorAxis::Horizontal);
        EXPECT_EQ(Sketch(numbered), "432 165");
        numbered.SetClipRect({0, 0, 3, 1});
        // Six times one half is three, so 4, 3, 2 become 12 (shown as c), 9 and 6, while the clip
        // spares the second row.
        numbered.MultiplyColors(kAll, 6);
        numbered.MultiplyColors(kAll, 0.5);
        EXPECT_EQ(Sketch(numbered), "c96 165");
    }

    // The 32-bit routine on its own leaves other depths alone, padding and all.
    for (const int bits : {8, 16, 24}) {
        TDIB other(5, 2, bits);
        std::fill_n(other.RawBits(), other.GetImageSize(), 0x80);
        ScaleDIBRect32(other, kAll, 512);
        EXPECT_EQ(std::count(other.RawBits(), other.RawBits() + other.GetImageSize(), 0x80), other.GetImageSize())
            << bits;
    }
}

}  // namespace
}  // namespace zazodi::test
