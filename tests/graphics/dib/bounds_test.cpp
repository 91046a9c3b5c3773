/*
 * Calls the drawing and copying operations of TDIB with random rectangles, depths, origins and
 * modes, many of them absurd, and checks that memory outside the bitmaps stays untouched. Each
 * round builds a target and a source as GuardedBitmap, runs the operations on them and then asks
 * both for their fences. A stray access to a page without memory faults at once, while a stray
 * write within a row's page is found by the fence. What the operations draw is not checked.
 */
#include <gtest/gtest.h>

#include <random>

#include "base/numeric.h"
#include "graphics/dibmp.h"
#include "tests/graphics/dib/sample_bitmaps.h"

namespace zazodi::test {
namespace {

// Each row has a page to itself, amid pages that must not be touched. It lies at one end of that page, where a stray
// read faults; a stray write at the other end shows in the fence.
class GuardedBitmap {
public:
    // The buffer pointer is that of the top row: a bottom-up bitmap starts at the last page and
    // has a negative stride. Row bytes are rounded up, so 21 pixels at 24 bits take 63 bytes and
    // start at 4033 when placed at the page end. A depth of 0 makes a bitmap without width.
    GuardedBitmap(TSize size, int bits, bool at_page_end, bool bottom_up)
        : row_bytes_((size.Width * bits + 7) / 8),
          row_start_(at_page_end ? kPage - row_bytes_ : 0),
          bitmap(TDIB::CreateFromBuffer(Page(bottom_up ? size.Height - 1 : 0) + row_start_, bits ? size.Width : 0,
                                        size.Height, bottom_up ? -kStride : kStride, bits)) {
        // Only the page of each row gets memory. The stride is two pages, so the one between two
        // rows stays inaccessible.
        for (int y = 0; y < size.Height; ++y)
            std::memset(VirtualAlloc(Page(y), kPage, MEM_COMMIT, PAGE_READWRITE), kFence, kPage);
    }
    ~GuardedBitmap() { VirtualFree(reserved_, 0, MEM_RELEASE); }

    // Overwrites the row itself with the fence value, so that the whole page can be counted at
    // once. This destroys the picture, so call it only after the last drawing.
    bool FenceIntact() {
        for (int y = 0; y < bitmap.Height(); ++y) {
            std::memset(Page(y) + row_start_, kFence, row_bytes_);
            if (std::count(Page(y), Page(y) + kPage, kFence) != kPage)
                return false;
        }
        return true;
    }

private:
    static constexpr int kPage = 4096;
    static constexpr int kStride = 2 * kPage;
    static constexpr int kReservedRows = 64;
    static constexpr std::uint8_t kFence = 0x5A;

    // Row 0 lies in the middle of the reservation, which leaves 32 strides before it. An access
    // some rows too high or too low thus still meets reserved pages and faults.
    std::uint8_t* Page(int row) const {
        return static_cast<std::uint8_t*>(reserved_) + (kReservedRows / 2 + row) * kStride;
    }

    // This and the two members below must stay declared before bitmap, since members are
    // initialized in that order and bitmap's initializer uses all three.
    void* reserved_ = VirtualAlloc(nullptr, kReservedRows* kStride, MEM_RESERVE, PAGE_NOACCESS);
    int row_bytes_;
    int row_start_;

public:
    TDIB bitmap;
};

TEST(Bounds, NoRectangleOrDepthReachesOutsideTheImage) {
    // The fixed seed repeats the same sequence in every run, so a reported round can be
    // reproduced.
    std::mt19937 random(1);
    // A value listed twice is twice as likely, which keeps ordinary cases frequent among the
    // extremes.
    const auto pick = [&](std::initializer_list<int> values) { return values.begin()[random() % values.size()]; };
    const auto low = [&] { return pick({MinInt, -100000, -9, -2, -1, 0, 0, 1, 3, 8, MaxInt}); };
    const auto high = [&] { return pick({MinInt, 0, 2, 5, 7, 8, 8, 9, 12, 100000, MaxInt}); };
    // The corners are drawn independently, so a rectangle may be empty, inverted or span MinInt to
    // MaxInt, where the width no longer fits an int.
    const auto rect = [&] { return TRect{low(), low(), high(), high()}; };
    const auto depth = [&] { return pick({0, 1, 4, 8, 16, 24, 24, 32, 32, 32}); };

    const auto flip = [&] { return random() % 2 == 0; };
    const auto real = [&] { return static_cast<float>(flip() ? low() : high()) + 0.3f; };
    const auto filter = [&] { return static_cast<TResampleFilter>(pick({1, 2, 8, 16})); };
    const auto factor = [&] { return pick({1, 30, 70, 100, 150, 900}) / 100.0; };

    for (int round = 0; round < 3000; ++round) {
        GuardedBitmap guarded_dest({pick({1, 7, 8, 21}), 8}, depth(), flip(), flip());
        TDIB& dest = guarded_dest.bitmap;
        dest.MoveOrigin(pick({-3, 0, 2}), pick({-3, 0, 2}));
        // Odd rounds clip to a random rectangle, which may leave nothing to draw. Even rounds use
        // one larger than the bitmap, so that the operations have to find its edges themselves.
        dest.SetClipRect(round % 2 ? rect() : TRect{-99, -99, 99, 99});
        dest.SetPixelMode(static_cast<TPixelMode>(pick({0, 0, 1, 2, 3, 4})));
        dest.ChannelIndex = pick({0, 3, 40});
        // In half of the rounds the source takes the depth of the target, so that equal depths are
        // met often.
        GuardedBitmap guarded_source({pick({0, 1, 5, 20}), 6}, flip() ? dest.BitCount() : depth(), flip(), flip());
        TDIB& source = guarded_source.bitmap;
        source.MoveOrigin(pick({-3, 0, 2}), 0);
        const int alpha = pick({MinInt, -100, 100, 256, MaxInt});

        dest.PutPixel(low(), high(), kRed);
        dest.FillRect(rect(), kRed, alpha);
        dest.FillOutside(rect(), kRed, alpha);
        dest.FrameAndFill(rect(), kRed, kBlue, alpha, low());
        dest.Frame3D(rect(), kRed, kBlue, alpha);
        // Products such as 8 * 1e30 are far outside the range of int, so they must be limited
        // before they become pixel positions.
        dest.FillRectF({low() - 0.5, low() * 1e30, high() + 0.5, high() + 0.25}, kRed, alpha);
        dest.FillGradientV(rect(), kRed, kBlue, alpha, gfOpenEnds);
        dest.FillPattern(rect(), kRed, kBlue, kGreen, TFillPattern::Grid);
        dest.FillMargins({low(), low(), low(), low()}, static_cast<TMarginFill>(round % 2), kRed);
        dest.SetAlphaOpaque(rect());
        dest.MultiplyColors(rect(), static_cast<float>(alpha));
        dest.PremultiplyAlpha(rect());
        dest.UnpremultiplyAlpha(rect());
        dest.Mirror(rect(), TMirrorAxis::Both);
        dest.FillRoundRect(rect(), high(), kRed, alpha, RoundTL);
        dest.FillRoundRectGradient(rect(), high(), kRed, kBlue, alpha, RoundBR);
        dest.FrameRoundRect(rect(), high(), high(), kRed, alpha, RoundTR);
        dest.FillCircleAA(real(), real(), flip() ? 0 : real(), real(), kRed);
        dest.FillArcAA(real(), real(), real(), real(), kWhite, 1, 3, TArcFlag::Rings, 0, 1, 1, 0);
        dest.FillGlowAA(real(), real(), real(), real(), kWhite, 1, real());
        source.CopyRectTo(dest, low(), low(), rect());
        source.CopyAreaTo(dest, low(), low(), low(), low(), high(), high());
        source.CopyRectWithBorder(dest, low(), low(), rect(), {low(), 1, 2, low()}, round % 2);
        source.DrawPremulTo(dest, low(), low(), rect(), alpha);
        source.ComposeTo(dest, low(), low(), dest, low(), low(), rect(), TAlphaType::Xor, alpha, alpha);
        source.ResizeRectTo(dest, rect(), rect(), factor(), factor(), low(), 0,
                            {filter(), static_cast<TResampleBorder>(pick({0, 0x10000, 0x20000}))});
        // The target corners lie partly outside the bitmap, so the warped shape crosses its edges.
        source.WarpQuadTo(dest, rect(), rect(), {{{0, 0}, {5, 0}, {5, 5}, {0, 5}}},
                          {{{-9, -9}, {30, -5}, {20, 20}, {-5, 30}}}, filter());
        source.BlendRectTo(dest, low(), low(), rect(), alpha);
        TDIBmp strip;
        strip.Assign(&source);
        strip.DrawMode = dmAlphaBlend;
        strip.DrawTo(dest, low(), low(), rect());
        // Both bitmaps are built anew in the next round, so the overwriting done by the check does
        // no harm.
        ASSERT_TRUE(guarded_dest.FenceIntact() && guarded_source.FenceIntact()) << "round " << round;
    }
}

}  // namespace
}  // namespace zazodi::test
