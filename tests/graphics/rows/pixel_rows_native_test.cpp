/*
 * Compares routines for rows of pixels with formulas for a single byte. ExpectFormula is the
 * engine: each round renews the arguments, makes random images, works out the expected image from
 * the formula, runs the routine and compares. ExpectRow and ExpectRows fit routines for one row,
 * and for three rows with a common alpha, to it. The arguments are captured by reference, so the
 * routine and the formula see the values of the same roll.
 */
#include "graphics/rows/pixel_rows.h"

#include <algorithm>
#include <cmath>

#include "tests/support/random_image.h"
#include "tests/support/signal_kernels.h"

namespace zazodi::test {
namespace {

constexpr int kLongestRow = 37;

// What a formula sees of one byte.
struct Sample {
    int s, d;
    int source_alpha;
    int x, c;
};

class PixelRows : public testing::Test {
protected:
    // Every tail length, at random alignments and steps, apart and in place. `roll` picks new arguments each time.
    void ExpectFormula(int channels, int height, auto roll, auto routine, auto formula) {
        // Each width from 0 to 37 gets 24 rounds. In every fourth round the source is the
        // destination itself, which makes 6 rounds in place per width.
        for (int round = 0; round < 24 * (kLongestRow + 1); ++round) {
            roll();
            const RandomImage other(dice, {round / 24, height}, channels);
            RandomImage dst(dice, other.Size, channels);
            const RandomImage& src = round % 4 ? other : dst;
            // This has to be worked out before the routine runs, since the routine overwrites dst
            // and, in place, the source too.
            const auto expected = dst.With([&](int x, int y, int c) {
                return formula(Sample{src.At(x, y)[c], dst.At(x, y)[c], src.At(x, y)[channels - 1], x, c});
            });
            routine(src, dst);
            ASSERT_TRUE(dst.Matches(expected));
        }
    }

    void ExpectRow(int channels, auto roll, auto routine, auto formula) {
        ExpectFormula(
            channels, 1, roll,
            [&](const RandomImage& src, RandomImage& dst) { routine(src.At(), dst.At(), dst.Size.Width); }, formula);
    }

    void ExpectRows(auto routine, auto formula) {
        int alpha = 0;
        ExpectFormula(
            4, 3, [&] { alpha = std::clamp(dice.Int(-20, 276), 0, 256); },
            [&](const RandomImage& src, RandomImage& dst) {
                routine(src.At(), dst.At(), dst.Size.Width, 3, src.Step, dst.Step, alpha);
            },
            [&](Sample v) { return formula(v, alpha); });
    }

    // As often in the range that painters use as anywhere in 16 bits.
    TChannelWords Words() {
        TChannelWords words;
        for (std::uint16_t& word : words)
            word = static_cast<std::uint16_t>(dice.Int(0, dice.Int(0, 1) ? 300 : 65535));
        return words;
    }

    TPixel Pixel() { return TPixel::FromRGB(dice.Byte(), dice.Byte(), dice.Byte(), dice.Byte()); }

    Dice dice;
};

int Over(Sample v, int alpha) {
    const int s = 16 * v.s * 16 * alpha / 65536;
    const int source_alpha = 16 * v.source_alpha * 16 * alpha / 65536;
    // With a source_alpha of 0 the result has to be d, and the + 1 sees to that: d = 100 gives 101
    // * 65280 / 65536, cut to 100, where 100 * 65280 / 65536 would be cut to 99.
    return s + (v.d + 1) * ((255 - source_alpha) * 256) / 65536;
}

TEST_F(PixelRows, Compositing) {
    ExpectRows([](auto src, auto dst, int width, int height, int src_step, int dst_step,
                  int) { BlendRowsOver(src, dst, width, height, src_step, dst_step); },
               [](Sample v, int) { return Over(v, 256); });
    ExpectRows(BlendRowsConstAlpha, Over);
    // The shift rounds down, where a division would round towards zero: s = 0, d = 1 and alpha =
    // 128 give -32768 >> 16 = -1, so the result is 0 and not 1.
    ExpectRows(LerpRows, [](Sample v, int alpha) { return v.d + (16 * (v.s - v.d) * 16 * alpha >> 16); });
}

TEST_F(PixelRows, ScalingAndColourBlends) {
    TChannelWords add, mul;
    const auto roll = [&] { add = Words(), mul = Words(); };
    ExpectRow(
        4, roll, [&](auto... row) { ScaleRow32(row..., mul[0]); }, [&](Sample v) { return v.s * mul[0] / 256; });
    ExpectRow(
        4, roll, [&](auto... row) { ScaleRowChannels32(row..., mul); }, [&](Sample v) { return v.s * mul[v.c] / 256; });
    ExpectRow(
        3, roll, [&](auto... row) { BlendColorRow24(row..., add, mul); },
        [&](Sample v) { return v.s * mul[v.c] / 256 + add[v.c]; });
    // Unlike the row of 24 bits, this one adds before dividing by 256, so add counts in 256ths of
    // a level, and the sum wraps at 65536: 255 * 300 = 76500 becomes 10964, which ends as 42.
    ExpectRow(
        4, roll, [&](auto... row) { BlendColorRow32(row..., add, mul); },
        [&](Sample v) { return (v.s * mul[v.c] + add[v.c]) % 65536 >> 8; });
}

TEST_F(PixelRows, Patterns) {
    TPixelPattern pattern;
    const auto roll = [&] { pattern = {Pixel(), Pixel(), Pixel(), Pixel()}; };
    const auto byte = [&](Sample v) { return pattern[v.x % 4].Byte(v.c); };
    ExpectRow(
        4, roll, [&](auto, auto dst, int count) { FillPattern(pattern, dst, count); }, byte);
    ExpectRow(
        4, roll, [&](auto... row) { AddPatternSat(row..., pattern); }, [&](Sample v) { return v.s + byte(v); });
    ExpectRow(
        4, roll, [&](auto... row) { SubPatternSat(row..., pattern); }, [&](Sample v) { return v.s - byte(v); });
}

TEST_F(PixelRows, BothFillsWriteTheSame) {
    const auto expect_fill = [&] {
        TPixel color;
        ExpectRow(
            4, [&] { color = Pixel(); }, [&](auto, auto dst, int count) { FillDWords(dst, color.Value, count); },
            [&](Sample v) { return color.Byte(v.c); });
    };
    expect_fill();
    BindSignalKernels();
    StartPixelRows();
    expect_fill();
}

TEST_F(PixelRows, StridedFillWritesAColumn) {
    for (int height = 1; height < 12; ++height) {
        RandomImage image(dice, {3, height}, 4);
        // Lowest byte first, 0x04030201 is 1, 2, 3, 4, hence c + 1. Columns 0 and 2 must stay as
        // they were.
        const auto expected = image.With({1, 0, 2, height}, [](int, int, int c) { return c + 1; });
        FillDWordsStrided(image.At(1, 0), 0x04030201, height, image.Step);
        ASSERT_TRUE(image.Matches(expected));
    }
}

TEST_F(PixelRows, GrayAdditionClampsItsValues) {
    std::vector<int> values(kLongestRow);
    const auto roll = [&] {
        // About one value in eight is a multiple of 65536. Cut to 16 bits it would be 0, yet a
        // positive one has to count as 255.
        std::ranges::generate(values, [&] { return dice.Int(-100, 400) * (dice.Int(0, 7) ? 1 : 65536); });
    };
    ExpectRow(
        4, roll,
        [&](auto src, auto dst, int count) {
            AddGrayRow(src, dst, count, std::vector(values.begin(), values.begin() + count).data());
        },
        [&](Sample v) { return v.s + std::clamp(values[v.x], 0, 255); });
}

TEST_F(PixelRows, WeightedRowsRoundAndSaturateTheirWeights) {
    std::vector<float> weights(kLongestRow);
    std::array<std::int16_t, 16> adds;
    const auto roll = [&] {
        std::ranges::generate(weights, [&] { return dice.Int(-20000, 70000) * (dice.Int(0, 15) ? 0.5f : 1e7f); });
        std::ranges::generate(adds, [&] { return dice.Int(0, 7) ? dice.Int(0, 63) : dice.Int(-32768, 32767); });
    };
    ExpectRow(
        4, roll, [&](auto... row) { MulAddRow(row..., weights.data(), adds); },
        [&](Sample v) {
            const auto weight = static_cast<int>(std::clamp(std::nearbyint(weights[v.x]), -32768.0f, 32767.0f));
            // A weight of 16384 stands for 1: 200 * 16384 >> 8 is 12800, and with an add of 32 the
            // shift by 6 gives 200. The adds repeat every four pixels, with four channels each: x
            // = 5 and c = 2 take number 6.
            return ((v.s * weight >> 8) + adds[v.x % 4 * 4 + v.c]) >> 6;
        });
}

}  // namespace
}  // namespace zazodi::test
