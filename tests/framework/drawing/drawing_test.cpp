/*
 * Checks drawing objects by their visible results: pixels turned into text, font descriptions read
 * back from handles, and bitmaps passed through PNG images, pictures and the clipboard. The
 * picture formats and the clipboard are shared by the whole process, so the tests that change them
 * have to mind what the others rely on.
 */
#include <gtest/gtest.h>

#include "framework/drawing/bitmap.h"
#include "framework/drawing/clipboard.h"
#include "framework/drawing/picture.h"
#include "framework/drawing/png_image.h"
#include "tests/support/test_files.h"

namespace zazodi::test {
namespace {

// White is '.', black '#', red 'r' and anything else '?'.
std::string Picture(TBitmap& bitmap) {
    std::string text;
    for (int y = 0; y < bitmap.GetHeight(); ++y, text += '/') {
        for (int x = 0; x < bitmap.GetWidth(); ++x) {
            const TColor color = bitmap.Canvas().GetPixel(x, y);
            text += color == clWhite ? '.' : color == clBlack ? '#' : color == clRed ? 'r' : '?';
        }
    }
    return text;
}

TEST(Canvas, DrawsWithItsToolsAndLeavesNoneSelected) {
    TBitmap bitmap;
    bitmap.SetSize(6, 4);
    TCanvas& canvas = bitmap.Canvas();
    const HGDIOBJ pen = GetCurrentObject(canvas.Handle(), OBJ_PEN);
    canvas.Brush().SetColor(clRed);
    canvas.FrameRect({0, 0, 3, 3});
    canvas.Brush().SetColor(clBlack);
    // The bottom lies above the top here, yet rows 0 and 1 are filled as if the two were swapped.
    canvas.FillRect({4, 2, 6, 0});
    canvas.MoveTo(1, 3);
    // A line leaves out its end point, so it covers x 1 to 3 and not 4.
    canvas.LineTo(4, 3);
    EXPECT_EQ(Picture(bitmap), "rrr.##/r.r.##/rrr.../.###../");
    // The pen selected before drawing is back in place, so no tool of the canvas is left in the
    // device context.
    EXPECT_EQ(GetCurrentObject(canvas.Handle(), OBJ_PEN), pen);

    bitmap.SetSize(2, 5);
    // The new size keeps what still fits in the top left corner, and the added fifth row is white.
    EXPECT_EQ(Picture(bitmap), "rr/r./rr/.#/../");
    canvas.FreeUnusedResources();
    EXPECT_THROW(canvas.FillRect({0, 0, 1, 1}), EInvalidOperation);
    EXPECT_THROW(TCanvas().Handle(), EInvalidOperation);
}

TEST(Font, ReportsRealChangesAndKeepsWhatItsHandleSaid) {
    TFont font;
    int changes = 0;
    font.OnChange = [&] { ++changes; };
    font.SetName(L"A rather long name");
    font.SetName(L"Tahoma");
    font.Assign(TFont());
    font.SetStyle({});
    // Only the two calls of SetName count. Assigning a default font and setting an empty style
    // leave the font as it was.
    EXPECT_EQ(changes, 2);

    LOGFONTW description{.lfHeight = -20, .lfQuality = CLEARTYPE_QUALITY, .lfFaceName = L"Arial"};
    font.SetHandle(CreateFontIndirectW(&description));
    font.SetStyle({fsBold, fsItalic});
    // The style change made a new handle; reading it back into `description` shows that the
    // quality of the old one was carried over.
    GetObjectW(font.Handle(), sizeof description, &description);
    EXPECT_EQ(description.lfQuality, CLEARTYPE_QUALITY);
    EXPECT_EQ(description.lfWeight, FW_BOLD);
    EXPECT_EQ(font.Name(), L"Arial");
    EXPECT_EQ(font.Height(), -20);
}

TEST(PngImage, BlendsOverWhatIsThere) {
    TPngImage png;
    png.Picture = TPngPicture::Blank(3, 1);
    png.Picture.Alpha = {0, 128, 255};
    TBitmap bitmap;
    bitmap.Assign(&png);
    EXPECT_EQ(Picture(bitmap), ".?#/");
    // Black at alpha 128 over white leaves 255-128 = 127, which is 0x7F in each channel.
    EXPECT_EQ(bitmap.Canvas().GetPixel(1, 0), TColor(0x7F7F7F));

    // Without alpha values the image is opaque and covers the earlier pixels. Byte 2 of a pixel is
    // its red channel.
    png.Picture.Alpha.clear();
    png.Picture.ScanLine(0)[2] = 255;
    bitmap.Assign(&png);
    EXPECT_EQ(Picture(bitmap), "r##/");
}

TEST(Picture, ChoosesTheClassByExtensionAndListsTheFormats) {
    TPicture picture;
    picture.LoadFromFile(FixturePath("framework/png/seeds/png/rgb8.png"));
    EXPECT_THROW(picture.LoadFromFile(L"a.xyz"), EInvalidGraphic);
    // The extension is matched regardless of case, so the failure is about the file and not the
    // format. Neither failed load disturbs the picture loaded before.
    EXPECT_THROW(picture.LoadFromFile(L"missing.PNG"), EFileStreamError);
    EXPECT_EQ(picture.Graphic()->GetWidth(), 11);

    TPicture::RegisterFileFormat(L"XYZ", L"Other", GraphicClass<TBitmap>);
    EXPECT_EQ(GraphicFilter(),
              L"All (*.xyz;*.png)|*.xyz;*.png|Other (*.xyz)|*.xyz|Portable Network Graphics (*.png)|*.png");
    TPicture::UnregisterGraphicClass(GraphicClass<TBitmap>);
    // Registrations are static and outlast this test, so the clipboard format is registered again
    // for the bitmap class, which the clipboard test needs to fill a TPicture.
    TPicture::RegisterClipboardFormat(CF_BITMAP, GraphicClass<TBitmap>);
    EXPECT_EQ(GraphicFilter().find(L"xyz"), std::wstring::npos);
}

TEST(Clipboard, CarriesTextAndBitmaps) {
    Clipboard().SetAsText(L"one\r\n\u20AC");
    EXPECT_TRUE(Clipboard().HasText());
    EXPECT_EQ(Clipboard().AsText(), L"one\r\n\u20AC");
    TBitmap pasted;
    // The clipboard holds only text at this point, which a bitmap can't take.
    EXPECT_THROW(pasted.Assign(&Clipboard()), EInvalidGraphic);

    TBitmap bitmap;
    bitmap.SetSize(2, 2);
    bitmap.Canvas().SetPixel(1, 0, clRed);
    Clipboard().Assign(&bitmap);
    EXPECT_EQ(Clipboard().AsText(), L"");
    pasted.Assign(&Clipboard());
    EXPECT_EQ(Picture(pasted), ".r/../");

    TPicture picture;
    picture.Assign(&Clipboard());
    // Emptying the bitmap first proves that the pixels checked next come from the picture.
    pasted.Assign(nullptr);
    pasted.Assign(&picture);
    EXPECT_EQ(Picture(pasted), ".r/../");
    // No window may still have the clipboard open, or other programs couldn't use it.
    EXPECT_EQ(GetOpenClipboardWindow(), nullptr);
}

}  // namespace
}  // namespace zazodi::test
