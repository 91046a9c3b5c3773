/*
 * Checks that a TDIB comes through BMP, TGA, PNG and JPEG files, streams and the clipboard with
 * its colours intact. Many cases load a seed, reduce it to text with Letters and compare that with
 * kPicture, so files of different depths share one expected value. Exact values are compared where
 * alpha, layout or PNG channels matter. Premultiplied is set before a load, because the load acts
 * on it. The JPEG cases register their format in a fixture and take it out again afterwards.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>

#include "framework/drawing/bitmap.h"
#include "framework/drawing/clipboard.h"
#include "framework/drawing/picture.h"
#include "framework/png/png_codec.h"
#include "graphics/dib_image.h"
#include "graphics/dibmp.h"
#include "graphics/files/jpeg.h"
#include "tests/support/framework/temp_file.h"
#include "tests/support/graphics/contact_sheet.h"
#include "tests/support/test_files.h"

namespace zazodi::test {
namespace {

using Bytes = std::vector<std::uint8_t>;

// What the decoders' seeds show, row by row from the top.
constexpr const char* kPicture = "RRRRG/GBWKB/KWWWR/";

// The last three letters of the name are the folder, so rle4.bmp is sought in seeds/bmp, and the
// extension has to have three letters.
std::wstring Seed(const std::string& name) {
    return FixturePath("graphics/codecs/seeds/" + name.substr(name.size() - 3) + "/" + name);
}

std::wstring Fixture(const std::string& name) {
    return FixturePath("graphics/files/fixtures/" + name);
}

// A view into the vector, not a copy. A temporary vector lasts until the end of the full
// expression, long enough for a call that takes the view.
std::string_view AsText(const Bytes& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// The nearest pure colour of every `step`-th pixel.
std::string Letters(const TDIB& bitmap, int step = 1) {
    TDIB copy;
    copy.Assign(&bitmap);
    copy.SetBitCount(32);
    std::string letters;
    // Starting at half a step samples the middle of a block: step 16 on a 33 x 48 picture reads
    // columns 8 and 24 and rows 8, 24 and 40.
    for (int y = step / 2; y < copy.Height(); y += step, letters += '/') {
        for (int x = step / 2; x < copy.Width(); x += step) {
            const TPixel pixel = copy.GetPixel32(x, y);
            // Channels from 128 up count as on, with red worth 4, green 2 and blue 1, so pure red
            // is index 4, R. Yellow, magenta and cyan give a question mark.
            letters += "KBG?R??W"[pixel.R() / 128 * 4 + pixel.G() / 128 * 2 + pixel.B() / 128];
        }
    }
    return letters;
}

TEST(DibFiles, EveryVariantLoadsAndSurvivesEveryWayOfSaving) {
    const std::pair<int, std::vector<std::string>> cases[] = {
        {4, {"4.bmp", "rle4.bmp", "core4.bmp"}},
        {8, {"8.bmp", "rle8.bmp"}},
        {16, {"555.bmp", "565.bmp", "bgr565.bmp", "16.tga"}},
        {24, {"24.bmp", "24.tga", "right_to_left.tga"}},
        {32, {"32.bmp", "x32.bmp", "xbgr.bmp", "red_low.bmp", "11_11_10.bmp", "32.tga"}},
    };
    for (const auto& [depth, names] : cases) {
        for (const std::string& name : names) {
            SCOPED_TRACE(name);
            // Straight colours go back into the files as they came, so that the half-transparent seeds keep theirs.
            TDIB bitmap(1, 1, 32, TDIBStorage::Section);
            bitmap.Premultiplied = false;
            bitmap.LoadFromFile(Seed(name));
            EXPECT_EQ(Letters(bitmap), kPicture);
            EXPECT_EQ(bitmap.BitCount(), depth);
            // Run-length BMPs and TGAs end up in plain memory, even though the bitmap began as a
            // section.
            EXPECT_EQ(bitmap.Image()->MemoryImage(), name.starts_with("rle") || name.ends_with("tga"));
            for (const char* extension : {".bmp", ".Png", ".dib"}) {
                const std::wstring saved = PicturePath("saved_" + name + extension);
                bitmap.SaveToFile(saved);
                TDIB again;
                again.Premultiplied = false;
                again.LoadFromFile(saved);
                EXPECT_EQ(Letters(again), kPicture) << extension;
            }
        }
    }
}

// What other programs mean by the fourth bytes of a 32-bit file: straight alpha, or nothing at all.
TEST(DibFiles, AlphaIsPremultipliedOnLoadingAndAMeaninglessFourthByteIsOpaque) {
    // As make_fixtures.py wrote them, red, green, blue, alpha.
    const std::array<std::array<int, 4>, 5> straight = {
        {{255, 0, 0, 128}, {10, 200, 255, 64}, {255, 255, 255, 255}, {77, 88, 99, 0}, {200, 100, 50, 191}}};
    const auto pixel = [](std::array<int, 4> rgba, bool premultiply) {
        // Rounded to the nearest: at alpha 64 a 200 is 50.2 and becomes 50, a 10 is 2.51 and
        // becomes 3. At alpha 0 premultiplying wipes the colour out, while the straight 77, 88, 99
        // has to stay.
        const auto channel = [&](int i) { return premultiply ? std::lround(rgba[i] * rgba[3] / 255.0) : rgba[i]; };
        return TPixel::FromRGB(channel(0), channel(1), channel(2), rgba[3]);
    };
    for (const char* name : {"straight_alpha.bmp", "straight_alpha.tga"}) {
        for (const bool premultiply : {true, false}) {
            SCOPED_TRACE(std::string(name) + (premultiply ? " premultiplied" : " straight"));
            TDIB bitmap(1, 1, 32, TDIBStorage::Section);
            bitmap.Premultiplied = premultiply;
            // The origin survives loading, so the file's first column is read at x = -2.
            bitmap.MoveOrigin(2, 0);
            bitmap.LoadFromFile(Fixture(name));
            for (int x = 0; x < 5; ++x)
                EXPECT_EQ(bitmap.GetPixel32(x - 2, 0), pixel(straight[x], premultiply)) << x;
        }
    }

    for (const char* name : {"x32.bmp", "xbgr.bmp", "red_low.bmp", "11_11_10.bmp"}) {
        TDIB bitmap;
        bitmap.LoadFromFile(Seed(name));
        for (int i = 0; i < 15; ++i)
            EXPECT_EQ(bitmap.GetPixel32(i % 5, i / 5).A(), 255) << name << i;
    }
}

TEST(DibFiles, BmpStreamsHaveTheirFixedLayoutAndMayFollowEachOther) {
    std::uint32_t pixels[] = {1, 2, 3, 4};
    TMemoryStream stream;
    // An empty bitmap writes nothing: the 70 bytes below are 14 + 40 + 16 for the next one alone.
    TDIB().SaveToStream(stream);
    // With a stride of -8 the first row starts at the third value and the next lies before it, so
    // the rows are 3, 4 and 1, 2.
    TDIB::CreateFromBuffer(&pixels[2], 2, 2, -8, 32).SaveToStream(stream);
    ASSERT_EQ(stream.Size(), 70u);
    std::int32_t fields[17];
    std::memcpy(fields, stream.Memory().data() + 2, sizeof fields);
    // The copy starts after the two signature bytes. File size 70 and pixel offset 54 come first,
    // then the 40-byte header: width 2, height -2 for rows from the top, and 0x200001 for one
    // plane and 32 bits.
    EXPECT_EQ(std::vector(fields, fields + 17),
              (std::vector{70, 0, 54, 40, 2, -2, 0x200001, 0, 16, 0, 0, 0, 0, 3, 4, 1, 2}));

    // The second picture follows directly, so the first load must stop after exactly 70 bytes for
    // ReadData to find it.
    TDIB(3, 1, 8).WriteData(stream);
    stream.SetPosition(0);
    TDIB bitmap(1, 1, 32, TDIBStorage::Section);
    int changes = 0;
    bitmap.OnChange = [&] { ++changes; };
    bitmap.LoadFromStream(stream);
    EXPECT_EQ(bitmap.GetPixel32(0, 1), TPixel(0xFF000001)) << "fourth bytes that are all 0 mean no alpha";
    EXPECT_NE(bitmap.GetMemDC(), nullptr) << "the storage kind is kept";
    bitmap.ReadData(stream);
    // At the end of the stream LoadFromStream leaves the bitmap alone and reports no change, while
    // ReadData further down empties it and reports one. The loads of whole and header_alone then
    // bring the count from 3 to 5.
    bitmap.LoadFromStream(stream);
    EXPECT_EQ(bitmap.Width(), 3) << "an exhausted stream changes nothing";
    EXPECT_EQ(changes, 2);
    bitmap.ReadData(stream);
    EXPECT_TRUE(bitmap.GetEmpty());

    TMemoryStream whole;
    TDIB(2, 2).SaveToStream(whole);
    TMemoryStream header_alone(Bytes(whole.Memory().begin(), whole.Memory().begin() + 14));
    whole.SetPosition(0);
    bitmap.LoadFromStream(whole);
    bitmap.LoadFromStream(header_alone);
    EXPECT_TRUE(bitmap.GetEmpty()) << "a file header alone";
    EXPECT_EQ(changes, 5);
}

TEST(DibFiles, OnlyEightBitRgbaKeepsItsTransparency) {
    TDIB bitmap(3, 2, 32, TDIBStorage::Section);
    // Shares the image that is about to be loaded over, so the load has to make a new one and
    // leave these pixels at zero.
    TDIB sharer;
    sharer.Assign(&bitmap);
    bitmap.LoadFromFile(Fixture("rgba_144dpi.png"));
    EXPECT_EQ(bitmap.GetPixel32(0, 0), TPixel(0x80800000));
    EXPECT_EQ(bitmap.GetPixel32(2, 1), TPixel(0xFF010203));
    EXPECT_EQ(bitmap.DPI, 144);
    EXPECT_TRUE(bitmap.Image()->MemoryImage());
    EXPECT_EQ(sharer.GetPixel32(0, 0), TPixel());

    bitmap.Premultiplied = false;
    bitmap.LoadFromFile(Fixture("rgba_144dpi.png"));
    EXPECT_EQ(bitmap.GetPixel32(0, 0), TPixel(0x80FF0000));

    bitmap.LoadFromFile(Fixture("palette_72dpi.png"));
    EXPECT_EQ(bitmap.BitCount(), 24);
    EXPECT_EQ(Letters(bitmap), "RRR/RRK/");
    EXPECT_EQ(bitmap.DPI, 96);
}

// To be looked at: a faded edge without a light fringe on grey, and 8-bit glyphs that land opaque on nothing.
TEST(DibFiles, PicturesOfFilesFromOtherPrograms) {
    ContactSheet sheet(4, 3);
    for (const char* name : {"soft_disc.bmp", "soft_disc.tga", "as stored"}) {
        TDIB disc;
        // The third disc keeps its straight colours but is drawn as if premultiplied, to show
        // beside the others what a missing multiplication looks like.
        disc.Premultiplied = std::string(name) != "as stored";
        disc.LoadFromFile(Fixture(disc.Premultiplied ? name : "soft_disc.tga"));
        disc.DrawPremulTo(sheet.Add(name, disc.Width(), disc.Height()), 0, 0, disc.GetBoundsRect());
    }
    TDIB unused;
    unused.LoadFromFile(Seed("x32.bmp"));
    unused.DrawPremulTo(sheet.Add("x32.bmp", 5, 3, TPixel()), 0, 0, unused.GetBoundsRect());

    TDIBmp strip;
    strip.LoadFromFile(Fixture("glyphs_8bit.bmp"));
    strip.SetOVCount(3);
    const TPixel centres[] = {TPixel(0xFFFFB030), TPixel(0xFF60C8FF), TPixel(0xFFF0F0F0)};
    for (int i = 0; i < 3; ++i) {
        // As a button paints it: onto a clear layer that is then laid over the window's light face.
        TDIB glyph(16, 16);
        strip.DrawTo(glyph, 0, 0, strip.GetFrameRect(i));
        glyph.DrawPremulTo(sheet.Add("8-bit glyph", 16, 16, TPixel(0xFFE0E0E0)), 0, 0, glyph.GetBoundsRect());
        EXPECT_EQ(glyph.GetPixel32(8, i == 2 ? 10 : 8), centres[i]) << i;
        // Counts over all 256 pixels, since a single transparent one would let the window's face
        // show through.
        int see_through = 0;
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x)
                see_through += glyph.GetPixel32(x, y).A() != 255;
        }
        EXPECT_EQ(see_through, 0) << i;
    }
    sheet.Save("files_from_other_programs.png");
}

// The codec's own tests hold DecodePng to an independent reader on these same files.
TEST(DibFiles, EveryKindOfPngLandsOnTheSamePixelsAsInThePngClass) {
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(test::FixturePath("framework/png/seeds/png"))) {
        SCOPED_TRACE(entry.path().filename().string());
        const TPngPicture picture = DecodePng(test::ReadBytes(entry.path()));
        TDIB bitmap;
        bitmap.Premultiplied = false;
        bitmap.LoadPNGFile(entry.path().wstring());
        for (int y = 0; y < picture.Height; ++y) {
            for (int x = 0; x < picture.Width; ++x) {
                const std::uint8_t* const pixel = bitmap.PixelAddress(x, y);
                ASSERT_TRUE(std::equal(pixel, pixel + 3, picture.ScanLine(y) + 3 * x));
                // A 24-bit pixel has no fourth byte and pixel[3] would lie beyond it, so the depth
                // is tested first and ends the comparison.
                ASSERT_TRUE(bitmap.BitCount() == 24 || pixel[3] == picture.AlphaScanLine(y)[x]);
            }
        }
        ++files;
    }
    // An empty folder would pass the loop without testing anything.
    EXPECT_GT(files, 0);
}

TEST(DibFiles, PngsAreSavedAsStoredWithoutAlpha) {
    TDIB bitmap(64, 64);
    *bitmap.Pixels32(0, 0) = TPixel(0x80402010);
    bitmap.MoveOrigin(5, 5);
    TMemoryStream packed, stored;
    bitmap.SavePNG(packed);
    bitmap.SavePNG(stored, true);
    EXPECT_LT(packed.Size(), 500u);
    EXPECT_GT(stored.Size(), 64u * 64 * 3);

    const TPngPicture picture = DecodePng(packed.Memory());
    EXPECT_EQ(picture.ColorType, TPngColorType::RGB);
    // The alpha 0x80 is dropped and the colour is written as it stands, blue first. The trailing 0
    // already belongs to the next pixel.
    EXPECT_EQ(Bytes(picture.ScanLine(0), picture.ScanLine(0) + 4), (Bytes{0x10, 0x20, 0x40, 0}));
    // 96 DPI is 96 / 0.0254 = 3779.5 pixels a metre, rounded up.
    EXPECT_EQ(std::pair(picture.PixelsPerMetreX, picture.PixelsPerMetreY), std::pair(3780u, 3780u));

    const TTempFile existing(L"kept.png", "old");
    // The refusal has to come before the file is opened for writing, or the old contents would be
    // gone.
    EXPECT_THROW(TDIB().SaveToFile(existing.Path()), EInvalidGraphic);
    EXPECT_EQ(AsText(ReadBytes(existing.Path())), "old");
}

TEST(DibFiles, TravelThroughTheClipboard) {
    for (const char* name : {"8.bmp", "565.bmp", "32.bmp"}) {
        SCOPED_TRACE(name);
        TDIB bitmap;
        bitmap.LoadFromFile(Seed(name));
        Clipboard().Assign(&bitmap);
        EXPECT_TRUE(Clipboard().HasFormat(CF_DIB));
        TDIB pasted;
        pasted.Assign(&Clipboard());
        EXPECT_EQ(Letters(pasted), kPicture);
        EXPECT_EQ(pasted.BitCount(), bitmap.BitCount());
        // Already premultiplied, and not again.
        EXPECT_EQ(pasted.GetPixel32(0, 0), bitmap.GetPixel32(0, 0));

        TPicture picture;
        picture.Assign(&Clipboard());
        const auto* const strip = dynamic_cast<TDIBmp*>(picture.Graphic());
        ASSERT_NE(strip, nullptr);
        EXPECT_EQ(Letters(*strip), kPicture);
    }
}

// Registers the format for one test at a time, so that it doesn't stay behind for tests outside
// the fixture.
class Jpeg : public testing::Test {
protected:
    Jpeg() { RegisterJpegFormat(); }
    ~Jpeg() override { UnregisterJpegFormat(); }
};

TEST_F(Jpeg, LoadsPixelForPixelEvenWhileAnotherProgramWritesTheFile) {
    for (const char* name : {"bands.jpg", "progressive.jpeg"}) {
        SCOPED_TRACE(name);
        const TTempFile file(L"open.JPG", AsText(ReadBytes(Fixture(name))));
        // The writer lets others read and holds the file until the end of the round. Windows
        // refuses a reader that doesn't share writing, so LoadFromFile has to allow it.
        const UniqueHandle<HANDLE, CloseHandle> writer(
            CreateFileW(file.Path().c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
        TDIB bitmap;
        bitmap.LoadFromFile(file.Path());
        EXPECT_EQ((TSize{bitmap.Width(), bitmap.Height()}), (TSize{33, 48}));
        EXPECT_EQ(Letters(bitmap, 16), "RW/GW/BW/");
        // A row is 33 letters and a slash, so 15 * 34 + 14 is column 14 of row 15: two red pixels,
        // then white from column 16.
        EXPECT_EQ(Letters(bitmap).substr(15 * 34 + 14, 4), "RRWW") << "the last red row ends where it should";
        EXPECT_EQ(bitmap.BitCount(), 24);
        EXPECT_TRUE(bitmap.Image()->MemoryImage());
    }
    TPicture picture;
    picture.LoadFromFile(Fixture("progressive.jpeg"));
    TBitmap drawn;
    drawn.Assign(picture.Graphic());
    TDIB copy;
    copy.Assign(&drawn);
    EXPECT_EQ(Letters(copy, 16), "RW/GW/BW/");
    EXPECT_THROW(TTinyGifImage().Assign(picture.Graphic()), EConvertError);
}

TEST_F(Jpeg, ABadFileOfAnyKindRaisesAndLeavesTheBitmapAsItWas) {
    std::vector<std::pair<std::wstring, Bytes>> files = {{L"a.xyz", {}}, {L"a.jpg", {}}, {L"a.jpg", Bytes(99, 'x')}};
    for (const std::wstring& path :
         {Seed("24.bmp"), Seed("24.tga"), Fixture("rgba_144dpi.png"), Fixture("bands.jpg")}) {
        Bytes cut = ReadBytes(path);
        cut.resize(cut.size() - 30);
        files.emplace_back(path.substr(path.size() - 4), cut);
    }
    files.emplace_back(L"long.bmp", ReadBytes(Seed("long_header.bmp")));
    files.emplace_back(L"rle.tga", ReadBytes(Seed("rle.tga")));
    Bytes huge = ReadBytes(Fixture("bands.jpg"));
    // The height and width start five bytes after the frame marker FF C0, past the length and the
    // precision. 0xF0F0 is 61680 each way, over 11 GB at three bytes a pixel.
    std::fill_n(&huge[AsText(huge).find("\xFF\xC0") + 5], 4, 0xF0);
    files.emplace_back(L"huge.jpg", huge);

    TDIB bitmap;
    bitmap.LoadFromFile(Seed("24.bmp"));
    for (const auto& [name, bytes] : files) {
        // The temporary file lives until the load in the same expression is over. One bitmap goes
        // through the whole list, so each failure is checked against the same picture.
        EXPECT_THROW(bitmap.LoadFromFile(TTempFile(name, AsText(bytes)).Path()), Exception) << name;
        EXPECT_EQ(Letters(bitmap), kPicture) << name;
    }
    EXPECT_THROW(bitmap.LoadFromFile(L"missing.jpg"), EFileStreamError);
}

}  // namespace
}  // namespace zazodi::test
