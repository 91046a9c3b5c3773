/*
 * Checks what a TDIB keeps and gives up when its size, depth, storage or source changes. Number or
 * SetValues writes known values, an operation runs, and Sketch or ValuesOf reads the pixels back
 * as a short text or a list. Several TDIBs can hold one image, so some cases change one holder and
 * then look at the others.
 */
#include <gtest/gtest.h>

#include "framework/drawing/bitmap.h"
#include "framework/drawing/clipboard.h"
#include "framework/drawing/picture.h"
#include "framework/system/errors.h"
#include "graphics/dib_image.h"
#include "tests/graphics/dib/sample_bitmaps.h"

namespace zazodi::test {
namespace {

TEST(PixelFormat, PacksAndFillsTheLowBitsWhenUnpacking) {
    const auto format565 = TDIBPixelFormat::FromMasks(0xF800, 0x07E0, 0x001F);
    EXPECT_EQ(format565, TDIBPixelFormat(5, 6, 5));
    EXPECT_EQ(TDIBPixelFormat::FromMasks(0x001F, 0x07E0, 0xF800), format565);
    EXPECT_EQ(format565.Pack(kRed), 0xF800U);
    EXPECT_EQ(format565.Unpack(0xFFFF).Value, 0xFFFFFFU);
    // A short channel is filled by repeating its top bits: red 16 becomes 16 << 3 | 16 >> 2 =
    // 0x84, green 1 becomes 0x08 and blue 30 becomes 0xF7.
    EXPECT_EQ(kFormat555.Unpack(16 << 10 | 1 << 5 | 30).Value, 0x8408F7U);
    EXPECT_EQ(TDIBPixelFormat(1, 2, 3).Unpack(0b1'10'101).Value, 0xFFAAB6U);
    // Channels wider than 8 bits lose their low ones: 0x200 >> 2 = 0x80 and 4 >> 2 = 1.
    EXPECT_EQ(TDIBPixelFormat(10, 10, 10).Unpack(0x3FFU << 20 | 0x200 << 10 | 4).Value, 0xFF8001U);
}

TEST(Storage, RowsArePaddedAndStartAsZero) {
    for (const auto storage : {TDIBStorage::Heap, TDIBStorage::Section}) {
        // Width, bits per pixel and the stride, rounded up to 4 bytes: 33 pixels of 1 bit need 5
        // bytes and get 8, 3 of 24 bits need 9 and get 12.
        for (const auto [width, bits, stride] :
             {std::array{1, 32, 4}, {3, 24, 12}, {33, 1, 8}, {9, 4, 8}, {5, 8, 8}, {3, 16, 8}}) {
            const TDIB bitmap(width, 2, bits, storage);
            EXPECT_EQ(bitmap.Stride(), stride);
            EXPECT_EQ(bitmap.GetImageSize(), 2 * stride);
            EXPECT_EQ(bitmap.GetMemDC() != nullptr, storage == TDIBStorage::Section);
            EXPECT_EQ(std::count(bitmap.GetBits(), bitmap.GetBits() + 2 * stride, 0), 2 * stride);
        }
    }
}

TEST(Storage, AnImpossibleSizeLeavesTheBitmapAsItWas) {
    TDIB bitmap(2, 1);
    Number(bitmap);
    // Both sizes wrap to 0 in 32-bit arithmetic, 2^30 * 4 bytes a row here and 65536 * 65536 bytes
    // next, so a check made after the multiplication would let them through.
    EXPECT_THROW(bitmap.SetSizeEx(1 << 30, 4, 32), EInvalidGraphic);
    EXPECT_THROW(bitmap.SetSizeEx(65536, 65536, 8), EInvalidGraphic);
    EXPECT_THROW(bitmap.SetBitCount(7), EInvalidGraphic);
    EXPECT_THROW(bitmap.Rescale(1e12, 1), EInvalidGraphic);
    EXPECT_THROW(bitmap.GrowOrCrop(TMargins::All(0x7FFFFFFF)), EInvalidGraphic);
    EXPECT_EQ(Sketch(bitmap), "12");
}

TEST(Storage, SizeChanges) {
    TDIB bitmap(2, 2, 32, TDIBStorage::Section);
    Number(bitmap);
    bitmap.SetSizeEx(2, 2, 32);
    EXPECT_EQ(Sketch(bitmap), "12 34");
    bitmap.MoveOrigin(1, 1);
    // The top left corner stays, the new column starts as zero, and the clip covers the new 3 x 1
    // area counted from the origin at (1, 1).
    bitmap.ResizeKeep(3, 1);
    EXPECT_EQ(Sketch(bitmap), "12.");
    EXPECT_EQ(bitmap.GetClipRect(), (TRect{-1, -1, 2, 0}));
    EXPECT_NE(bitmap.GetMemDC(), nullptr);
    bitmap.SetSizeEx(0, 5, 32);
    EXPECT_TRUE(bitmap.GetEmpty());
    // The empty bitmap has lost its 5 rows and its origin, so a width alone gives one row at (0,
    // 0).
    bitmap.SetWidth(10);
    EXPECT_EQ(bitmap.GetBoundsRect(), (TRect{0, 0, 10, 1}));
    EXPECT_EQ(bitmap.GetPaletteCount(), 256);
}

TEST(Storage, AssignSharesUntilMadeUniqueOrDrawnOnWithTheCanvas) {
    TDIB first(2, 1, 32, TDIBStorage::Section);
    first.DPI = 144;
    TDIB second;
    TDIB third;
    int changes = 0;
    second.OnChange = [&] { ++changes; };
    second.Assign(&first);
    third.Assign(&first);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(second.DPI, 144);

    // PutPixel writes into the shared image, so the 1 turns up in all three sketches. The 2 and
    // the 3 come after the split and stay with their own bitmaps.
    first.PutPixel(0, 0, TPixel(1));
    second.MakeUnique();
    third.GetCanvas().SetPixel(1, 0, ToColor(TPixel(3)));
    second.PutPixel(1, 0, TPixel(2));
    EXPECT_EQ(Sketch(first), "1.");
    EXPECT_EQ(Sketch(second), "12");
    EXPECT_EQ(Sketch(third), "13");

    third.MakeHeapImage();
    EXPECT_EQ(third.GetMemDC(), nullptr);
    EXPECT_EQ(Sketch(third), "13");
}

TEST(Storage, EqualTablesShareOnePaletteUntilTheLastImageGoes) {
    const TColorTable table{TPixel(0x102030), TPixel(0x405060)};
    TDIB first(1, 1, 8);
    TDIB second(1, 1, 8);
    TDIB swapped(1, 1, 8);
    EXPECT_EQ(first.GetPalette(), nullptr);
    first.SetColorTable(table);
    second.SetColorTable(table);
    swapped.SetColorTable({table[1], table[0]});
    const HPALETTE palette = first.GetPalette();
    EXPECT_EQ(second.GetPalette(), palette);
    EXPECT_NE(swapped.GetPalette(), palette);

    PALETTEENTRY entry{};
    // The first image goes, but the palette lives on for the second. When that goes too, the
    // handle is dead and Windows returns 0 entries.
    first.Clear();
    ASSERT_EQ(GetPaletteEntries(palette, 0, 1, &entry), 1U);
    EXPECT_EQ(entry.peRed, 0x10);
    second.Clear();
    EXPECT_EQ(GetPaletteEntries(palette, 0, 1, &entry), 0U);

    LOGPALETTE one_color{0x300, 1, {{1, 2, 3, 0}}};
    swapped.SetPalette(CreatePalette(&one_color));
    EXPECT_EQ(swapped.ColorTable()[0].Value, 0x010203U);
    EXPECT_EQ(TDIB().ColorTable()[0].Value, 0U);
}

TEST(Depth, PrimaryColorsSurviveEveryPairOfDepths) {
    for (const int first : {1, 4, 8, 16, 24}) {
        for (const int second : {1, 4, 8, 16, 24}) {
            Values colors{kWhite.Value, kBlack.Value, kRed.Value, kGreen.Value, kBlue.Value};
            // With 1 bit in the chain red ends as black, green and blue as white, and the other
            // depth can't bring the colours back.
            if (first == 1 || second == 1)
                colors = {kWhite.Value, kBlack.Value, kBlack.Value, kWhite.Value, kWhite.Value};
            colors.insert(colors.end(), 5, kWhite.Value);
            TDIB bitmap(10, 1);
            SetValues(bitmap, colors);
            bitmap.SetBitCount(first);
            bitmap.SetBitCount(second);
            EXPECT_EQ(bitmap.BitCount(), second);
            bitmap.SetBitCount(32);
            EXPECT_EQ(ValuesOf(bitmap), colors) << first << " to " << second;
        }
    }
}

TEST(Depth, ReducedFormats) {
    const auto reduced = [](int bits, TDIBPixelFormat format) {
        TDIB bitmap(3, 1);
        SetValues(bitmap, {0xFF0000, 0xFFFFFF, 0x00FF00});
        bitmap.PixelFormat = format;
        bitmap.SetBitCount(bits);
        return ValuesOf(bitmap);
    };
    // Red has the top three bits of the byte and green the next three. A format of 8 bits a
    // channel can't fit into 16 bits and gives way to 5-5-5.
    EXPECT_EQ(reduced(8, kFormat888), (Values{0xE0, 0xFF, 0x1C}));
    EXPECT_EQ(reduced(16, kFormat888), (Values{0x7C00, 0x7FFF, 0x03E0}));
    EXPECT_EQ(reduced(16, {5, 6, 5}), (Values{0xF800, 0xFFFF, 0x07E0}));
}

TEST(Depth, RunLengthDataIsKeptForSavingButReadAsPixels) {
    const auto image = std::make_shared<TDIBSharedImage>(TSize{3, 2}, 8, TDIBStorage::Heap, kFormat888,
                                                         TColorTable{TPixel(), TPixel(5), TPixel(7)});
    // Run-length rows go from the bottom up: three pixels of index 1, end of row, two of index 2,
    // end of bitmap. The top row is thus 2, 2 and an untouched 0, which the colour table turns
    // into "77.".
    image->KeepCompressed({3, 1, 0, 0, 2, 2, 0, 1});
    EXPECT_EQ(image->Info().Header.biCompression, DWORD{BI_RLE8});
    EXPECT_EQ(image->Info().Header.biHeight, 2);

    TDIB deeper;
    deeper.AttachImage(image);
    deeper.SetBitCount(32);
    EXPECT_EQ(Sketch(deeper), "77. 555");

    TDIB changed;
    changed.AttachImage(image);
    EXPECT_TRUE(changed.Image()->Compressed());
    // Writing a pixel drops the packed form, which would no longer match the pixels.
    TDIB(1, 1, 8).CopyRectTo(changed, 0, 0, {0, 0, 1, 1});
    EXPECT_FALSE(changed.Image()->Compressed());
    EXPECT_EQ(Sketch(changed), ".2. 111");
}

TEST(Assign, GoesThroughABitmapAndTheClipboard) {
    TDIB source(3, 2, 24);
    Number(source);
    TBitmap bitmap;
    bitmap.Assign(&source);

    // The new picture must not land in the image that is shared at present.
    const TDIB shared(3, 2, 24, TDIBStorage::Section);
    TDIB copy;
    copy.Assign(&shared);
    copy.Assign(&bitmap);
    EXPECT_EQ(Sketch(copy), "123 456");
    EXPECT_EQ(Sketch(shared), "... ...");

    Clipboard().Assign(&source);
    TDIB pasted;
    pasted.Assign(&Clipboard());
    EXPECT_EQ(Sketch(pasted), "123 456");

    const TPersistent stranger;
    EXPECT_THROW(copy.Assign(&stranger), EConvertError);
    const TPicture no_picture;
    copy.Assign(&no_picture);
    EXPECT_TRUE(copy.GetEmpty());
}

TEST(Assign, KeepsTheMasksOfASectionAndTheColorsOfAMonochromeBitmap) {
    const TDIBSharedImage model({1, 1}, 16, TDIBStorage::Heap, {5, 6, 5});
    void* bits = nullptr;
    TBitmap bitmap;
    // The model just lends its header with the masks. The bits belong to the section, so the
    // pointer is good while the bitmap keeps the handle.
    bitmap.SetHandle(CreateDIBSection(nullptr, model.Info().Get(), DIB_RGB_COLORS, &bits, nullptr, 0));
    *static_cast<std::uint16_t*>(bits) = 0x07E0;
    TDIB copy;
    copy.Assign(&bitmap);
    EXPECT_EQ(copy.PixelFormat, TDIBPixelFormat(5, 6, 5));
    EXPECT_EQ(ValuesOf(copy), Values{0x07E0});

    // The high bit is the left pixel, and 1 means white. CreateBitmap takes rows of whole 16-bit
    // words, hence the second byte.
    const std::uint8_t mono[] = {0x80, 0};
    bitmap.SetHandle(CreateBitmap(2, 1, 1, 1, mono));
    copy.Assign(&bitmap);
    copy.SetBitCount(32);
    EXPECT_EQ(ValuesOf(copy), (Values{kWhite.Value, kBlack.Value}));
}

}  // namespace
}  // namespace zazodi::test
