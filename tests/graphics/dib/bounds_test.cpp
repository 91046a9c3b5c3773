#include <gtest/gtest.h>

#include <random>

#include "base/numeric.h"
#include "graphics/dibmp.h"
#include "tests/graphics/dib/sample_bitmaps.h"

namespace zazodi::test {
namespace {

// A bitmap in the middle of a larger buffer, which shows any write that strays.
class FencedBitmap {
public:
    static constexpr int kSide = 8;

    explicit FencedBitmap(int bits)
        : bitmap(TDIB::CreateFromBuffer(&buffer_[kStride * kSide + kStride / 3], bits ? kSide : 0, kSide, kStride,
                                        bits)) {}

    bool FenceIntact() {
        for (int y = 0; y < bitmap.Height(); ++y)
            std::memset(bitmap.RawBits() + y * kStride, kFence, kSide * bitmap.BitCount() / 8);
        return std::ranges::count(buffer_, kFence) == std::ssize(buffer_);
    }

private:
    static constexpr int kStride = 3 * 4 * kSide;
    static constexpr std::uint8_t kFence = 0x5A;
    std::vector<std::uint8_t> buffer_ = std::vector<std::uint8_t>(3 * kSide * kStride, kFence);

public:
    TDIB bitmap;
};

TEST(Bounds, NoRectangleOrDepthReachesOutsideTheImage) {
    std::mt19937 random(1);
    const auto pick = [&](std::initializer_list<int> values) { return values.begin()[random() % values.size()]; };
    const auto low = [&] { return pick({MinInt, -100000, -9, -2, -1, 0, 0, 1, 3, 8, MaxInt}); };
    const auto high = [&] { return pick({MinInt, 0, 2, 5, 7, 8, 8, 9, 12, 100000, MaxInt}); };
    const auto rect = [&] { return TRect{low(), low(), high(), high()}; };
    const auto depth = [&] { return pick({0, 1, 4, 8, 16, 24, 24, 32, 32, 32}); };

    for (int round = 0; round < 3000; ++round) {
        FencedBitmap fenced(depth());
        TDIB& dest = fenced.bitmap;
        dest.MoveOrigin(pick({-3, 0, 2}), pick({-3, 0, 2}));
        dest.SetClipRect(round % 2 ? rect() : TRect{-99, -99, 99, 99});
        dest.SetPixelMode(static_cast<TPixelMode>(pick({0, 0, 1, 2, 3, 4})));
        dest.ChannelIndex = pick({0, 3, 40});
        TDIBmp source;
        source.SetSizeEx(pick({0, 5, 20}), 6, std::max(depth(), 1));
        source.DrawMode = dmAlphaBlend;
        source.MoveOrigin(pick({-3, 0, 2}), 0);
        const int alpha = pick({MinInt, -100, 100, 256, MaxInt});

        dest.PutPixel(low(), high(), kRed);
        dest.FillRect(rect(), kRed, alpha);
        dest.FillOutside(rect(), kRed, alpha);
        dest.FrameAndFill(rect(), kRed, kBlue, alpha, low());
        dest.Frame3D(rect(), kRed, kBlue, alpha);
        dest.FillRectF({low() - 0.5, low() * 1e30, high() + 0.5, high() + 0.25}, kRed, alpha);
        dest.FillGradientV(rect(), kRed, kBlue, alpha, gfOpenEnds);
        dest.FillPattern(rect(), kRed, kBlue, kGreen, TFillPattern::Grid);
        dest.FillMargins({low(), low(), low(), low()}, static_cast<TMarginFill>(round % 2), kRed);
        dest.SetAlphaOpaque(rect());
        dest.MultiplyColors(rect(), static_cast<float>(alpha));
        dest.PremultiplyAlpha(rect());
        dest.UnpremultiplyAlpha(rect());
        dest.Mirror(rect(), TMirrorAxis::Both);
        source.CopyRectTo(dest, low(), low(), rect());
        source.CopyAreaTo(dest, low(), low(), low(), low(), high(), high());
        source.CopyRectWithBorder(dest, low(), low(), rect(), {low(), 1, 2, low()}, round % 2);
        source.DrawPremulTo(dest, low(), low(), rect(), alpha);
        source.ComposeTo(dest, low(), low(), dest, low(), low(), rect(), TAlphaType::Xor, alpha, alpha);
        source.ResizeRectTo(dest, rect(), rect(), 1.5, 0.7, low(), 0,
                            {TResampleFilter::Lanczos, static_cast<TResampleBorder>(pick({0, 0x10000, 0x20000}))});
        source.WarpQuadTo(dest, rect(), rect(), {{{0, 0}, {5, 0}, {5, 5}, {0, 5}}},
                          {{{-9, -9}, {30, -5}, {20, 20}, {-5, 30}}}, TResampleFilter::Linear);
        source.BlendRectTo(dest, low(), low(), rect(), alpha);
        source.DrawTo(dest, low(), low(), rect());
        ASSERT_TRUE(fenced.FenceIntact()) << "round " << round;
    }
}

}  // namespace
}  // namespace zazodi::test
