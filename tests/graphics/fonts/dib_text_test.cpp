/*
 * Draws text, glow and blurs into small TDIBs and compares them byte for byte with a bitmap made
 * by a simpler route, or with pixels worked out by hand. In the first text cases expected_ is
 * drawn plainly and cut with FillOutside, while bitmap_ goes through the clip, origin or flag
 * under test. Both have the same size, so their raw bytes can be compared.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "base/numeric.h"
#include "companions/abi/signal_library.h"
#include "graphics/dib_scopes.h"
#include "graphics/fonts/quick_font.h"

namespace zazodi::test {
namespace {

constexpr TPixel kWhite{0xFFFFFFFF};
constexpr TPixel kBlack{0xFF000000};

std::vector<std::uint8_t> Bytes(const TDIB& bitmap) {
    return {bitmap.RawBits(), bitmap.RawBits() + bitmap.Stride() * bitmap.Height()};
}

class DibText : public testing::Test {
protected:
    DibText() { font_.SetName(L"OpenSans-Regular"); }

    TQuickFont font_;
    TDIB bitmap_{60, 40};
    TDIB expected_{60, 40};
};

TEST_F(DibText, ClipOriginAndOffsetOnlyMoveAndCutTheText) {
    const TRect clip{13, 9, 41, 25};
    // The same place as below once the origin (20, 10) and YOffset 2 are added: -15.7 + 20 = 4.3
    // and -6 + 10 + 2 = 6.
    expected_.DrawTextF(font_, L"Dance", TRectF{4.3, 6, 60, 40}, 0, kWhite);
    expected_.FillOutside(clip, {});

    bitmap_.SetClipRect(clip);
    const ScopedOrigin origin(bitmap_, {20, 10});
    font_.YOffset = 2;
    bitmap_.DrawTextF(font_, L"Dance", TRectF{-15.7, -6, 40, 30}, 0, kWhite);
    EXPECT_EQ(Bytes(bitmap_), Bytes(expected_));
    // Two blank bitmaps would be equal as well.
    EXPECT_NE(Bytes(bitmap_), Bytes(TDIB(60, 40)));
}

TEST_F(DibText, TheClipFlagKeepsToTheRectangle) {
    const TRect r{5, 5, 25, 18};
    expected_.DrawText(font_, L"Dance", r, 0, kWhite);
    expected_.FillOutside(r, {});
    bitmap_.DrawText(font_, L"Dance", r, QFL_Clip, kWhite);
    EXPECT_EQ(Bytes(bitmap_), Bytes(expected_));

    // Lies to the right of the 60 columns, so the bounds come back empty, and the bitmap's own
    // clip has to be as before.
    TRect outside{70, 5, 90, 18};
    bitmap_.DrawText(font_, L"Dance", outside, QFL_Clip | QFL_Bounds, kWhite);
    EXPECT_EQ(outside, TRect());
    EXPECT_EQ(bitmap_.GetClipRect(), bitmap_.GetBoundsRect());
}

TEST_F(DibText, BoundsComeBackEvenWhenNothingIsDrawn) {
    bitmap_.SetClipRect({3, 4, 50, 30});
    font_.YOffset = 2;
    TDIB shallow(60, 40, 24);
    // Neither target gets ink: one is drawn on with alpha 0, the other is 24 bits deep. Both still
    // report the bounds.
    for (const auto& [target, alpha] : {std::pair{&bitmap_, 0}, {&shallow, 256}}) {
        TRect lines{10, 10, 60, 40}, ink = lines;
        target->DrawText(font_, L"H", lines, QFL_Bounds, kWhite, alpha);
        target->DrawText(font_, L"H", ink, QFL_InkBounds, kWhite, alpha);
        EXPECT_EQ(lines, (TRect{10, 10, 22, 32}));
        EXPECT_EQ(ink.Bottom, 10 + 2 + 17);
        EXPECT_EQ(Bytes(*target), Bytes(TDIB(60, 40, target->BitCount())));
    }
}

TEST_F(DibText, GlowTextFitsItsBitmapWhereverItWasMeasured) {
    TRectF box{0, 0, 1000, 1000};
    font_.LayOut(L"Jig", box, QFL_BothBounds);
    const TSize size{Round(std::ceil(box.Right) - std::floor(box.Left)) + 6, 28};

    TDIB glow;
    TRect r{0, 0, 1000, 1000};
    glow.DrawGlowText(font_, L"Jig", r, QFL_Right, kWhite, kBlack, 256, 6);
    EXPECT_EQ(r, (TRect{0, 0, size.Width, size.Height}));
    ASSERT_EQ(glow.GetBoundsRect().Size(), (TSize{size.Width - 2, size.Height - 2}));
    // Across the stem of the "J": nothing, a dense black halo, the white letter.
    EXPECT_EQ(glow.GetPixel32(1, 12).A(), 0);
    EXPECT_EQ(glow.GetPixel32(4, 12), kBlack);
    EXPECT_GT(glow.GetPixel32(6, 12).R(), 200);

    // The rectangle starts outside the 60 x 40 bitmap and the white fill must leave no trace,
    // since the bitmap takes on the size and contents of the glow.
    r = {100, 50, 1000, 1000};
    bitmap_.FillRect(bitmap_.GetBoundsRect(), kWhite);
    bitmap_.DrawGlowText(font_, L"Jig", r, 0, kWhite, kBlack, 256, 6);
    EXPECT_EQ(Bytes(bitmap_), Bytes(glow));
}

TEST(BoxBlur, SpreadsAPixelInsideTheRectangleOnly) {
    for (const int depth : {24, 32}) {
        TDIB bitmap(8, 6, depth);
        bitmap.PixelAddress(1, 2)[1] = 90;
        bitmap.SetClipRect({0, 0, 1, 1});
        bitmap.BoxBlur({0, -50, 500, 500}, {3, 3}, {1, 1});
        for (int y = 0; y < 6; ++y) {
            // 90 spread over 3 x 3 pixels gives 10. Column 0 stays 0, as the box around it would
            // reach outside the bitmap, and the one-pixel clip has no effect.
            for (int x = 0; x < 8; ++x)
                EXPECT_EQ(bitmap.PixelAddress(x, y)[1], (TRect{1, 1, 3, 4}.Contains({x, y}) ? 10 : 0)) << x << ' ' << y;
        }
    }
    TDIB narrow(4, 6);
    *narrow.Pixels32(1, 2) = kWhite;
    narrow.BoxBlur(narrow.GetBoundsRect(), {3, 3}, {1, 1});
    EXPECT_EQ(narrow.GetPixel32(1, 2), kWhite);
}

TEST(BoxBlur, ToAnotherPlaceWithEitherBorder) {
    TDIB source(6, 6), dest(6, 6);
    source.FillRect(source.GetBoundsRect(), TPixel(0x5A5A5A5A));
    source.BoxBlurTo(dest, 2, 3, {0, 0, 3, 3}, {3, 3}, ippBorderConst);
    // Beyond the rectangle the border counts as 0, whatever the source holds there. A corner has 4
    // of its 9 pixels inside: 90 * 4 / 9 = 40.
    EXPECT_EQ(dest.GetPixel32(2, 3).A(), 40);
    EXPECT_EQ(dest.GetPixel32(3, 4).A(), 90);
    EXPECT_EQ(dest.GetPixel32(5, 4).A(), 0);

    // Source columns 0 to 3 fall off on the left and rows from 2 on fall off below, so source (4,
    // 1) lands on (0, 5).
    source.BoxBlurTo(dest, -4, 4, {0, 0, 99, 99}, {3, 3}, ippBorderRepl);
    EXPECT_EQ(dest.GetPixel32(0, 5).A(), 90);
    EXPECT_EQ(dest.GetPixel32(5, 3).A(), 0);
}

}  // namespace
}  // namespace zazodi::test
