/*
 * Checks the image kernels against slow, plain formulas on random images. A test builds the
 * expected image from the pixels as they are, then calls the kernel and compares; the order
 * matters, as several kernels write over their own source. RandomImage::With derives the expected
 * image, over the whole or in a given rectangle, and At gives the address of a pixel.
 */
#include <algorithm>
#include <cmath>

#include "companions/signal/kernels/kernels.h"
#include "tests/support/random_image.h"

namespace zazodi::kernels {
namespace {

using test::Dice;
using test::RandomImage;

constexpr int kRounds = 200;

TEST(ImageCopies, MoveTheRightBytesAndKeepTheOthers) {
    const struct {
        decltype(&ippiCopy_8u_C3R) copy;
        // Bytes per pixel in the source and destination, and how many of them are written:
        // ippiCopy_8u_C3AC4R leaves the fourth byte of the destination alone, ippiCopy_8u_C1C4R
        // the last three.
        int from, to, copied;
    } cases[] = {
        {ippiCopy_8u_C3R, 3, 3, 3},
        {ippiCopy_8u_C4R, 4, 4, 4},
        {ippiCopy_8u_AC4C3R, 4, 3, 3},
        {ippiCopy_8u_C3AC4R, 3, 4, 3},
        {ippiCopy_8u_C1C4R, 1, 4, 1},
        {[](auto... arguments) noexcept { return ippiCopyManaged_8u_C1R(arguments..., ippNonTemporalStore); }, 1, 1, 1},
    };
    Dice dice;
    for (const auto& c : cases) {
        for (int round = 0; round < kRounds; ++round) {
            const RandomImage src(dice, dice.Size(40, 4), c.from);
            RandomImage dst(dice, src.Size, c.to);
            const auto expected =
                dst.With([&](int x, int y, int ch) { return ch < c.copied ? src.At(x, y)[ch] : dst.At(x, y)[ch]; });
            ASSERT_EQ(c.copy(src.At(), src.Step, dst.At(), dst.Step, src.Size), ippStsNoErr);
            ASSERT_TRUE(dst.Matches(expected));
        }
    }
}

TEST(ImageCopies, ScrollWithinOneImageInEveryDirection) {
    Dice dice;
    for (int round = 0; round < kRounds; ++round) {
        RandomImage image(dice, {12, 12}, 4);
        // The block starts at (2, 2), so targets from 0 to 4 move it by -2 to 2 along each axis,
        // and 4 + 8 just fits in 12.
        const TPoint to{dice.Int(0, 4), dice.Int(0, 4)};
        const auto expected = image.With(Bounds(to.X, to.Y, 8, 8),
                                         [&](int x, int y, int c) { return image.At(x - to.X + 2, y - to.Y + 2)[c]; });
        // Source and destination overlap, and the result must be as if the block had been read
        // whole before any byte was written.
        ippiCopy_8u_C4R(image.At(2, 2), image.Step, image.At(to.X, to.Y), image.Step, {8, 8});
        ASSERT_TRUE(image.Matches(expected));
    }
}

TEST(ImageCopies, AddConstantOrReplicatedBorders) {
    const Ipp8u value[] = {1, 2, 3, 4};
    Dice dice;
    for (int round = 0; round < kRounds; ++round) {
        const RandomImage src(dice, dice.Size(9, 5), dice.Int(3, 4));
        const int left = dice.Int(0, 3), top = dice.Int(0, 3);
        RandomImage dst(dice, {src.Size.Width + left + dice.Int(0, 3), src.Size.Height + top + dice.Int(0, 3)},
                        src.Channels);

        const auto replicate = src.Channels == 3 ? ippiCopyReplicateBorder_8u_C3R : ippiCopyReplicateBorder_8u_C4R;
        const auto replicated = dst.With([&](int x, int y, int c) {
            // With left = 3 and a source 4 wide, columns 0 to 3 read column 0, and columns from 6
            // on read column 3.
            return src.At(std::clamp(x - left, 0, src.Size.Width - 1), std::clamp(y - top, 0, src.Size.Height - 1))[c];
        });
        const auto constant = src.Channels == 3 ? ippiCopyConstBorder_8u_C3R : ippiCopyConstBorder_8u_C4R;
        const auto framed = dst.With([&](int x, int y, int c) {
            return Bounds(left, top, src.Size.Width, src.Size.Height).Contains({x, y}) ? src.At(x - left, y - top)[c]
                                                                                       : value[c];
        });

        replicate(src.At(), src.Step, src.Size, dst.At(), dst.Step, dst.Size, top, left);
        ASSERT_TRUE(dst.Matches(replicated));
        constant(src.At(), src.Step, src.Size, dst.At(), dst.Step, dst.Size, top, left, value);
        ASSERT_TRUE(dst.Matches(framed));
    }
}

TEST(Mirror, FlipsAboutEachAxis) {
    Dice dice;
    for (int round = 0; round < kRounds; ++round) {
        RandomImage image(dice, dice.Size(40, 5), dice.Int(3, 4));
        const auto axis = static_cast<IppiAxis>(round % 3);
        const auto expected = image.With([&](int x, int y, int c) {
            // Flipping about the horizontal axis keeps x and turns the rows over; the vertical
            // axis does the reverse, and the third value turns both.
            return image.At(axis == ippAxsHorizontal ? x : image.Size.Width - 1 - x,
                            axis == ippAxsVertical ? y : image.Size.Height - 1 - y)[c];
        });
        (image.Channels == 3 ? ippiMirror_8u_C3IR : ippiMirror_8u_C4IR)(image.At(), image.Step, image.Size, axis);
        ASSERT_TRUE(image.Matches(expected));
    }
}

TEST(PixelArithmetic, ScalesRoundsToEvenAndSaturates) {
    // Divides by 2 to the power of scale without rounding; a negative scale multiplies.
    const auto add = [](int a, int b, int scale) { return std::ldexp(a + b, -scale); };
    const auto subtract = [](int a, int b, int scale) { return std::ldexp(a - b, -scale); };
    const struct {
        decltype(&ippiAddC_8u_C3IRSfs) run;
        int channels;
        double (*formula)(int byte, int value, int scale);
    } cases[] = {
        {ippiAddC_8u_C3IRSfs, 3, add},
        {ippiAddC_8u_C4IRSfs, 4, add},
        {ippiSubC_8u_C3IRSfs, 3, subtract},
        {ippiSubC_8u_C4IRSfs, 4, subtract},
        {ippiMulC_8u_C3IRSfs, 3, [](int a, int b, int scale) { return std::ldexp(a * b, -scale); }},
        {[](const Ipp8u* value, Ipp8u* data, int step, TSize size, int) noexcept {
             return ippiSet_8u_C3R(value, data, step, size);
         },
         3, [](int, int b, int) { return 1.0 * b; }},
    };
    Dice dice;
    for (const auto& c : cases) {
        for (int round = 0; round < kRounds; ++round) {
            RandomImage image(dice, dice.Size(40, 3), c.channels);
            const Ipp8u value[] = {dice.Byte(), dice.Byte(), dice.Byte(), dice.Byte()};
            // At 20 even 255 * 255 shrinks to 0.06 and gives 0; at -12 a result of 1 becomes 4096
            // and saturates.
            const int scale = round % 2 ? 0 : dice.Int(-12, 20);
            // nearbyint sends halves to the even side in the default rounding mode: at scale 1, 2
            // + 3 gives 2 and 3 + 4 gives 4.
            const auto expected = image.With(
                [&](int x, int y, int ch) { return std::nearbyint(c.formula(image.At(x, y)[ch], value[ch], scale)); });
            c.run(value, image.At(), image.Step, image.Size, scale);
            ASSERT_TRUE(image.Matches(expected)) << "scale " << scale;
        }
    }
}

TEST(PixelArithmetic, PremultipliesEveryColourByEveryAlpha) {
    Dice dice;
    // Rows are the 256 alphas and columns run through the 256 colours, shifted by 50 per channel
    // so that the channels differ; the 257th column starts the colours again.
    auto image =
        RandomImage(dice, {257, 256}, 4).With([](int x, int y, int c) { return c == 3 ? y : (x + 50 * c) % 256; });
    // A product over 255 is never exactly half way, so how lround treats halves does not matter.
    const auto expected =
        image.With([&](int x, int y, int c) { return c == 3 ? y : std::lround(image.At(x, y)[c] * y / 255.0); });
    ippiAlphaPremul_8u_AC4IR(image.At(), image.Step, image.Size);
    EXPECT_TRUE(image.Matches(expected));
}

double Composed(int type, double first, double a, double second, double b) {
    // The lower six types take plain colours, which are multiplied by their own alpha here; the
    // premultiplied types come with that done. `results` follows the order of the types, over, in,
    // out, atop, xor and plus, and type % 6 picks the same rule for both groups.
    if (type < ippAlphaOverPremul) {
        first *= a;
        second *= b;
    }
    const double results[] = {
        first + (1 - a) * second,           first * b,     first * (1 - b), first * b + (1 - a) * second,
        first * (1 - b) + (1 - a) * second, first + second};
    return results[type % 6];
}

TEST(Composition, EveryTypeIsRoundedAndSaturatedOntoItsSecondSource) {
    Dice dice;
    for (int round = 0; round < 12 * kRounds; ++round) {
        const auto type = static_cast<IppiAlphaType>(round % 12);
        const RandomImage first(dice, dice.Size(20, 3), dice.Int(3, 4));
        RandomImage second(dice, first.Size, first.Channels);
        const Ipp8u a = dice.Byte(), b = dice.Byte();
        const auto expected = second.With([&](int x, int y, int c) {
            return std::lround(Composed(type, first.At(x, y)[c], a / 255.0, second.At(x, y)[c], b / 255.0));
        });
        const auto compose = first.Channels == 3 ? ippiAlphaCompC_8u_C3R : ippiAlphaCompC_8u_C4R;
        // The second source is also the destination. Plus can reach 510, which has to end at 255.
        compose(first.At(), first.Step, a, second.At(), second.Step, b, second.At(), second.Step, first.Size, type);
        ASSERT_TRUE(second.Matches(expected)) << "type " << type << ", alphas " << +a << " and " << +b;
    }
}

int BoxMean(TRect mask, auto byte_at) {
    int sum = 0;
    for (int y = mask.Top; y < mask.Bottom; ++y) {
        for (int x = mask.Left; x < mask.Right; ++x)
            sum += byte_at(x, y);
    }
    // The sum is exact; the largest mask here, 18 by 18, gives at most 82620. Halves go up: 3 over
    // 2 pixels is 1.5 and gives 2.
    return static_cast<int>(std::lround(static_cast<double>(sum) / (mask.Width() * mask.Height())));
}

TEST(BoxFilter, InPlaceReadsOnlyUnfilteredPixels) {
    Dice dice;
    for (int round = 0; round < kRounds; ++round) {
        const TSize size = dice.Size(12, 8), mask = dice.Size(7, 7);
        const TPoint anchor{dice.Int(0, mask.Width - 1), dice.Int(0, mask.Height - 1)};
        // The extra mask.Width - 1 columns and mask.Height - 1 rows keep each mask inside the
        // image. With 5 columns, a mask of 3 and anchor 1 the image is 7 wide, columns 1 to 5 are
        // filtered and the last mask covers 4 to 6.
        RandomImage image(dice, {size.Width + mask.Width - 1, size.Height + mask.Height - 1}, dice.Int(3, 4));
        const auto expected = image.With(Bounds(anchor.X, anchor.Y, size.Width, size.Height), [&](int x, int y, int c) {
            return BoxMean(Bounds(x - anchor.X, y - anchor.Y, mask.Width, mask.Height),
                           [&](int u, int v) { return image.At(u, v)[c]; });
        });
        const auto filter = image.Channels == 3 ? ippiFilterBox_8u_C3IR : ippiFilterBox_8u_C4IR;
        ASSERT_EQ(filter(image.At(anchor.X, anchor.Y), image.Step, size, mask, anchor), ippStsNoErr);
        ASSERT_TRUE(image.Matches(expected));
    }
}

TEST(BoxFilter, WithABorderIsRightWhereSourceAndDestinationOverlap) {
    const Ipp8u value[] = {0, 90, 180, 255};
    Dice dice;
    for (int round = 0; round < kRounds; ++round) {
        const TSize size = dice.Size(10, 8), mask = dice.Size(18, 18);
        const IppiBorderType border = round % 2 ? ippBorderConst : ippBorderRepl;
        // The margin of 2 leaves room for the source and its moves by up to 2 either way.
        RandomImage image(dice, {size.Width + 4, size.Height + 4}, 4);
        const TRect source = Bounds(2, 2, size.Width, size.Height);
        const TPoint move{dice.Int(-2, 2), dice.Int(-2, 2)};
        const auto expected = image.With(source.Moved(move), [&](int x, int y, int c) {
            // An even mask reaches one further right and down: a width of 4 covers one column
            // before x and two after it.
            const TRect under = Bounds(x - (mask.Width - 1) / 2, y - (mask.Height - 1) / 2, mask.Width, mask.Height);
            return BoxMean(under.Moved(-move), [&](int u, int v) {
                // Pixels around the source are random image bytes and must not be used; outside it
                // the constant or the nearest edge pixel counts.
                if (border == ippBorderConst && !source.Contains({u, v}))
                    return value[c];
                return image.At(std::clamp(u, 2, source.Right - 1), std::clamp(v, 2, source.Bottom - 1))[c];
            });
        });
        int bytes = 0;
        ASSERT_EQ(ippiFilterBoxBorderGetBufferSize(size, mask, ipp8u, 4, &bytes), ippStsNoErr);
        std::vector<Ipp8u> buffer(bytes);
        ippiFilterBoxBorder_8u_C4R(image.At(2, 2), image.Step, image.At(2 + move.X, 2 + move.Y), image.Step, size, mask,
                                   border, value, buffer.data());
        ASSERT_TRUE(image.Matches(expected));
    }
}

TEST(ImageArguments, BadOnesAreRefusedAndNothingIsTouched) {
    Dice dice;
    RandomImage image(dice, {4, 4}, 4);
    const RandomImage before = image;
    Ipp8u* const p = image.At();
    const int step = image.Step;
    int bytes = 0;
    EXPECT_EQ(ippiCopy_8u_C4R(nullptr, step, p, step, {4, 4}), ippStsNullPtrErr);
    EXPECT_EQ(ippiCopy_8u_C3AC4R(p, step, p, step, {4, -1}), ippStsSizeErr);
    EXPECT_EQ(ippiSet_8u_C3R(nullptr, p, step, {4, 4}), ippStsNullPtrErr);
    EXPECT_EQ(ippiCopyConstBorder_8u_C4R(p, step, {2, 2}, p, step, {4, 4}, 1, 1, nullptr), ippStsNullPtrErr);
    // A top border of 3 and 2 source rows need 5 rows where the destination has 4.
    EXPECT_EQ(ippiCopyReplicateBorder_8u_C4R(p, step, {2, 2}, p, step, {4, 4}, 3, 0), ippStsSizeErr);
    EXPECT_EQ(ippiMirror_8u_C4IR(p, step, {4, 4}, static_cast<IppiAxis>(3)), ippStsBadArgErr);
    // Twelve is one past the last type, as 3 is one past the last axis above.
    EXPECT_EQ(ippiAlphaCompC_8u_C4R(p, step, 9, p, step, 9, p, step, {4, 4}, static_cast<IppiAlphaType>(12)),
              ippStsBadArgErr);
    EXPECT_EQ(ippiFilterBox_8u_C4IR(p, step, {2, 2}, {0, 3}, {0, 0}), ippStsSizeErr);
    // An anchor has to lie in the mask, here 0 to 2.
    EXPECT_EQ(ippiFilterBox_8u_C4IR(p, step, {2, 2}, {3, 3}, {3, 0}), ippStsBadArgErr);
    // At 4 bytes a pixel this image is 2^42 bytes, far beyond an int.
    EXPECT_EQ(ippiFilterBoxBorderGetBufferSize({1 << 20, 1 << 20}, {3, 3}, ipp8u, 4, &bytes), ippStsSizeErr);
    EXPECT_TRUE(image.Matches(before));
}

}  // namespace
}  // namespace zazodi::kernels
