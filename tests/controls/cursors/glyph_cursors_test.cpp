/*
 * Builds the glyph cursors at several densities, with and without shadow, and examines the bitmaps
 * that Windows holds for them. Restart tears the cursors down, changes density and shadow setting
 * and builds them again, while CursorImage copies a cursor's pixels and hot spot so that they can
 * be counted. The tests look for a light face in a dark outline, a sensible hot spot and a
 * fallback to the system's cursor where nothing can be drawn. Contact sheets are saved for
 * inspection by eye.
 */
#include "controls/cursors/glyph_cursors.h"

#include <gtest/gtest.h>

#include "base/handles.h"
#include "base/scope_exit.h"
#include "controls/metrics/ui_settings.h"
#include "framework/forms/screen.h"
#include "graphics/fonts/font_presets.h"
#include "tests/support/graphics/contact_sheet.h"

namespace zazodi::test {
namespace {

// A cursor as Windows holds it.
struct CursorImage {
    // Copies everything out, so an image can still be compared after its cursor is gone. It needs
    // a coloured cursor, since hbmColor is null for a monochrome one.
    explicit CursorImage(HCURSOR cursor) {
        ICONINFO info{};
        EXPECT_TRUE(GetIconInfo(cursor, &info));
        // GetIconInfo creates both bitmaps for the caller, who has to delete them, even the mask
        // that is not used here.
        const UniqueBitmap colors(info.hbmColor), mask(info.hbmMask);
        BITMAP bitmap{};
        GetObjectW(colors.get(), sizeof bitmap, &bitmap);
        pixels.SetSizeEx(bitmap.bmWidth, bitmap.bmHeight, 32);
        // The bits are copied without conversion, which relies on the colour bitmap having 32 bits
        // per pixel like the target.
        GetBitmapBits(colors.get(), pixels.GetImageSize(), pixels.RawBits());
        hot_spot = {static_cast<int>(info.xHotspot), static_cast<int>(info.yHotspot)};
    }

    int Count(auto matches) const {
        // Walks all rows as one run from the first pixel to the end of the last row, so the rows
        // must be adjacent in memory.
        return static_cast<int>(std::count_if(pixels.Pixels32(0, 0), pixels.Pixels32(0, pixels.Height()), matches));
    }
    int WhiteArea() const {
        return Count([](TPixel p) { return p.A() == 255 && p.G() > 128; });
    }

    TDIB pixels;
    TPoint hot_spot;
};

class GlyphCursors : public testing::Test {
protected:
    ~GlyphCursors() override { Restart(0, false); }

    static void Restart(int ppi, bool shadows) {
        StopGlyphCursors();
        CursorsPPI = ppi;
        // The flag travels in the pointer argument itself, not behind it. The final 0 keeps the
        // change out of the user's profile. It has to come before the start so that the new
        // cursors are made under this setting.
        SystemParametersInfoW(SPI_SETCURSORSHADOW, 0, reinterpret_cast<void*>(std::uintptr_t{shadows}), 0);
        StartGlyphCursors();
    }
};

constexpr TCursor kDrawn[] = {200, 201, 202, 203, 205, 206, 207, 208, 209, 210, 211, 212, 213, -22, -21,
                              -20, -18, -16, -15, -14, -13, -12, -10, -9,  -8,  -7,  -6,  -3,  -2,  0};

TEST_F(GlyphCursors, EachHasAFaceInsideAnOutline) {
    for (const auto& [ppi, shadows] : {std::pair{96, false}, {96, true}, {192, true}}) {
        Restart(ppi, shadows);
        // The factor is 4 at 96 and 2 at 192, while the cells are 36 and 72 pixels wide, so the
        // product is 144 at both.
        ContactSheet sheet(10, 384 / ppi);
        for (const TCursor index : kDrawn) {
            CursorImage image(Screen->Cursors(index));
            const TRect area = image.pixels.GetBoundsRect();
            EXPECT_EQ(area.Width() % 16, 0);
            EXPECT_TRUE(area.Contains(image.hot_spot)) << index;
            EXPECT_GT(image.WhiteArea(), 8) << index;
            EXPECT_GT(image.Count([](TPixel p) { return p.A() > 200 && p.G() < 64; }), 4) << index;

            TDIB& cell = sheet.Add(std::to_string(index), ppi * 3 / 8, ppi * 3 / 8, TPixel(0xFFA0B4C8));
            // Done after the counts, which look at the colours as the cursor holds them.
            image.pixels.PremultiplyAlpha(area);
            image.pixels.DrawPremulTo(cell, 2, 2, area);
            // Marks the hot spot in red, shifted by the same 2 pixels as the image.
            cell.PutPixel(image.hot_spot.X + 2, image.hot_spot.Y + 2, TPixel(0xFFFF0000));
        }
        sheet.Save("cursors_" + std::to_string(ppi) + (shadows ? "_shadow.png" : ".png"));
    }
}

TEST_F(GlyphCursors, TheArrowPointsAtItsHotSpotAndFollowsTheSettings) {
    Restart(96, false);
    const CursorImage plain(Screen->Cursors(crDefault));
    EXPECT_LE(plain.hot_spot.X + plain.hot_spot.Y, 5);
    EXPECT_GT(plain.pixels.GetPixel32(plain.hot_spot.X, plain.hot_spot.Y).A(), 200);

    SetInputDeviceMode(idTouch);
    // Equal white areas show that touch mode puts cursor 212 in the arrow's place.
    EXPECT_EQ(CursorImage(Screen->Cursors(crDefault)).WhiteArea(), CursorImage(Screen->Cursors(212)).WhiteArea());
    SetInputDeviceMode(idMouse);
    EXPECT_EQ(CursorImage(Screen->Cursors(crDefault)).WhiteArea(), plain.WhiteArea());

    Restart(96, true);
    const auto faint = [](TPixel p) { return p.A() > 0 && p.A() < 128; };
    EXPECT_GT(CursorImage(Screen->Cursors(crDefault)).Count(faint), plain.Count(faint) + 40);

    Restart(144, false);
    // 144 / 96 is 1.5 in each direction, so the area should grow about 2.25 times; rounding to
    // pixels needs the tolerance.
    EXPECT_NEAR(1.0 * CursorImage(Screen->Cursors(crDefault)).WhiteArea() / plain.WhiteArea(), 1.5 * 1.5, 0.3);
}

TEST_F(GlyphCursors, WithoutAGlyphOrTheFontTheSystemsCursorStays) {
    EXPECT_EQ(MakeFontCursor(L'#', crIBeam), nullptr);
    // LoadCursorW gives the same shared handle for a system cursor whenever it is asked, so
    // handles can be compared.
    EXPECT_EQ(Screen->Cursors(crIBeam), LoadCursorW(nullptr, IDC_IBEAM));

    // Restored when the test body ends, before the fixture's destructor builds the cursors once
    // more, so that restart has its font folders again.
    const ScopedValue no_folders(FontFolders, decltype(FontFolders){});
    StopGlyphCursors();
    StartGlyphCursors();
    EXPECT_EQ(Screen->Cursors(crSizeWE), LoadCursorW(nullptr, IDC_SIZEWE));
}

}  // namespace
}  // namespace zazodi::test
