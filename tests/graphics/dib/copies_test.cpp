/*
 * Checks that copying, clipping and resizing touch exactly the pixels they should. Sources are
 * mostly numbered from 1, so a sketch of the result shows which source pixel landed where, with a
 * dot for zero. Clip and origin are set together in several tests, because the clip is held in
 * place on the bitmap while its coordinates shift with the origin. The margin tests also look at
 * bitmaps that share pixels and at depths where several pixels share a byte.
 */
#include <gtest/gtest.h>

#include "framework/drawing/canvas.h"
#include "graphics/dib_scopes.h"
#include "tests/graphics/dib/sample_bitmaps.h"

namespace zazodi::test {
namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(Clip, FollowsTheOriginAndComesBackAfterAScope) {
    TDIB bitmap(4, 3);
    {
        const ScopedClip clip(bitmap, {1, 1, 9, 9});
        // The clip was cut to {1, 1, 4, 3} and now reads {-1, 0, 2, 2}, as the origin is
        // subtracted from it.
        const ScopedOrigin origin(bitmap, {2, 1});
        EXPECT_EQ(bitmap.GetClipRect(), (TRect{-1, 0, 2, 2}));
        EXPECT_TRUE(bitmap.CoversClip({-1, 0, 2, 2}));
        EXPECT_FALSE(bitmap.CoversClip({0, 0, 2, 2}));
        // Right and bottom edges are exclusive, so a rectangle starting at 2 only touches the
        // clip.
        EXPECT_FALSE(bitmap.ClipIntersects({2, 0, 5, 2}));
        bitmap.FillRect({-9, -9, 1, 1}, TPixel(1));

        // A clip outside the current one leaves nothing to draw on. The scope then tests false,
        // and the fill below must change no pixel.
        const ScopedClip nothing(bitmap, {5, 5, 6, 6});
        EXPECT_FALSE(nothing);
        EXPECT_FALSE(bitmap.ClipIntersects({-9, -9, 9, 9}));
        bitmap.FillRect({-9, -9, 9, 9}, TPixel(2));
    }
    EXPECT_EQ(bitmap.GetClipRect(), bitmap.GetBoundsRect());
    EXPECT_EQ(Sketch(bitmap), ".... .11. ....");
}

TEST(Copy, IsCutToTheClipAndTheSourceAtEveryPairOfDepths) {
    for (const auto [from, to] : {std::array{32, 32}, {24, 32}, {32, 24}, {24, 24}, {16, 16}, {8, 8}, {8, 32}}) {
        TDIB source(3, 3, from);
        // Entry i holds colour i, so an indexed source yields the same numbers after conversion.
        // Seven entries are enough, because 7, 8 and 9 fall below the clip.
        source.SetColorTable({TPixel(), TPixel(1), TPixel(2), TPixel(3), TPixel(4), TPixel(5), TPixel(6)});
        Number(source);
        source.MoveOrigin(1, 0);
        TDIB dest(5, 4, to);
        dest.SetClipRect({1, 0, 5, 3});
        dest.MoveOrigin(0, 1);
        // Source (-1, -1) maps to (0, -1), so the 1 would land at (0, 0), left of the clip. The
        // row 2, 3 lands from column 1, and the empty row above the source is skipped.
        source.CopyRectTo(dest, 0, -1, {-1, -1, 9, 9});
        EXPECT_EQ(Sketch(dest), "..... .23.. .56.. .....") << from << " to " << to;
        EXPECT_EQ(dest.GetClipRect(), (TRect{1, -1, 5, 2}));
    }
}

TEST(Copy, GainsAlphaOnlyWhereItLandsFromEveryDepthWithout) {
    for (const int bits : {1, 4, 8, 16, 24}) {
        TDIB source(2, 1, bits);
        source.SetColorTable({TPixel(0x123456), TPixel(0x654321)});
        // Up to 8 bits the pixels keep index 0, which the table maps to 0x123456. At 16 bits
        // 0x7FFF sets all three 5-bit channels, giving full white.
        if (bits >= 16)
            SetValues(source, {bits == 16 ? 0x7FFFU : 0x123456U});
        TDIB dest(4, 1);
        dest.SetClipRect({0, 0, 2, 1});
        source.CopyAreaTo(dest, 1, 0, 0, 0, 2, 1);
        EXPECT_EQ(ValuesOf(dest), (Values{0, bits == 16 ? 0xFFFFFFFF : 0xFF123456, 0, 0})) << bits;
    }
}

TEST(Copy, ReachesAnUnpaddedBottomUpBuffer) {
    std::vector<std::uint8_t> buffer(6);
    // Row 0 starts at byte 3 and the stride of -3 steps back to byte 0 for row 1, with no padding.
    // The view writes straight into the vector, which must outlive it and not be reallocated.
    TDIB view = TDIB::CreateFromBuffer(&buffer[3], 1, 2, -3, 24);
    TDIB source(1, 2);
    SetValues(source, {0xFF030201, 0xFF060504});
    source.CopyRectTo(view, 0, 0, source.GetBoundsRect());
    EXPECT_EQ(buffer, (std::vector<std::uint8_t>{4, 5, 6, 1, 2, 3}));

    view.PutPixel(0, 1, TPixel(0xFF090807));
    source.PutPixel(0, 0, kBlue);
    source.BlendRectTo(view, 0, 0, {0, 0, 1, 1}, 255);
    EXPECT_EQ(buffer, (std::vector<std::uint8_t>{7, 8, 9, 255, 0, 0}));
}

TEST(Copy, ToADeviceContextFromEitherStorage) {
    for (const auto storage : {TDIBStorage::Heap, TDIBStorage::Section}) {
        TDIB source(3, 4, 32, storage);
        Number(source);
        TDIB screen(4, 3, 32, TDIBStorage::Section);
        source.CopyRectToDC(screen.GetMemDC(), 2, 1, {1, 1, 3, 3});
        // The 2 by 2 area receives 1, 2 over 4, 5: the source's top left corner at its own size.
        screen.GetCanvas().StretchDraw({0, 0, 2, 2}, source);
        EXPECT_EQ(Sketch(screen), "12.. 4556 ..89");

        // SRCINVERT combines by exclusive or, so drawing the same pixels again turns them to zero.
        screen.GetCanvas().CopyMode = SRCINVERT;
        screen.GetCanvas().StretchDraw({0, 0, 2, 1}, source);
        EXPECT_EQ(Sketch(screen), ".... 4556 ..89");
    }
}

TEST(Copy, WithABorder) {
    for (const int bits : {24, 32}) {
        TDIB source(3, 1, bits);
        Number(source);
        TDIB dest(6, 3, bits);
        dest.FillRect(dest.GetBoundsRect(), TPixel(9));
        // The position is the outer corner, border included: two columns of 2 on the left, then 2,
        // 3 and one more 3 on the right. With false, as below, the border is cleared instead.
        source.CopyRectWithBorder(dest, 1, 0, {1, 0, 3, 1}, {2, 1, 1, 0}, true);
        EXPECT_EQ(Sketch(dest), "922233 922233 999999");
        source.CopyRectWithBorder(dest, 0, 1, {0, 0, 1, 1}, {1, 0, 0, 1}, false);
        EXPECT_EQ(Sketch(dest), "922233 .12233 ..9999");
    }
}

TEST(Margins, GrowCropAndFill) {
    const struct {
        TMargins margins;
        TMarginFill mode;
        const char* expected;
    } cases[] = {
        {{2, 0, -1, 0}, TMarginFill::Color, "9912 9945"},
        {{-1, 1, 1, -1}, TMarginFill::Color, "999 239"},
        {{1, 1, 2, 1}, TMarginFill::Replicate, "112333 112333 445666 445666"},
        {{-3, 0, 0, 0}, TMarginFill::Replicate, ""},
    };
    for (const auto& [margins, mode, expected] : cases) {
        TDIB bitmap(3, 2);
        Number(bitmap);
        TDIB sharer;
        // Both bitmaps now show the same pixels, and resizing one must leave the other as it was.
        sharer.Assign(&bitmap);
        bitmap.MoveOrigin(2, 1);
        bitmap.GrowOrCrop(margins, mode, TPixel(9));
        EXPECT_EQ(Sketch(bitmap), expected);
        EXPECT_EQ(Sketch(sharer), "123 456");
    }
}

TEST(Margins, PixelsThatShareAByteSurviveEveryChangeOfSize) {
    for (const int bits : {1, 4}) {
        TDIB bitmap(5, 2, bits);
        // Both depths spell the same rows, 1.11. and .1..1, with the leftmost pixel in the highest
        // bits.
        const Bytes top = bits == 1 ? Bytes{0b10110000} : Bytes{0x10, 0x11, 0x00};
        const Bytes bottom = bits == 1 ? Bytes{0b01001000} : Bytes{0x01, 0x00, 0x10};
        std::ranges::copy(top, bitmap.ScanLine(0));
        std::ranges::copy(bottom, bitmap.ScanLine(1));
        bitmap.MoveOrigin(1, 1);
        const auto indices = [&] {
            // The conversion is done on a copy, because SetBitCount would otherwise change the
            // bitmap under test.
            TDIB copy = TDIB::CreateCopy(bitmap);
            copy.SetBitCount(8);
            return Sketch(copy);
        };
        EXPECT_EQ(indices(), "1.11. .1..1");
        // Five columns are not a whole number of bytes at either depth, so the pixels have to be
        // shifted within bytes.
        bitmap.GrowOrCrop({5, 0, 0, 0});
        EXPECT_EQ(indices(), ".....1.11. ......1..1");
        bitmap.GrowOrCrop({-6, 0, 0, 0});
        bitmap.ResizeKeep(3, 3);
        EXPECT_EQ(indices(), ".11 1.. ...");
    }
}

TEST(Margins, AutoCropAddsUpWhatItRemoves) {
    TDIB bitmap(9, 10);
    bitmap.PutPixel(5, 7, TPixel(1));
    // This pixel has alpha but no colour. It still counts as content, so the crop keeps 2 by 2
    // pixels although the sketch shows only a dot.
    bitmap.PutPixel(6, 8, TPixel(0x01000000));
    bitmap.AutoCrop();
    EXPECT_EQ(Sketch(bitmap), "1. ..");
    EXPECT_EQ((TPoint{bitmap.CropX, bitmap.CropY}), (TPoint{5, 7}));

    bitmap.FillRect(bitmap.GetBoundsRect(), TPixel());
    bitmap.AutoCrop();
    EXPECT_TRUE(bitmap.GetEmpty());
    // The crop offsets accumulate: removing the remaining 2 by 2 pixels takes (5, 7) to (7, 9).
    EXPECT_EQ((TPoint{bitmap.CropX, bitmap.CropY}), (TPoint{7, 9}));
}

}  // namespace
}  // namespace zazodi::test
