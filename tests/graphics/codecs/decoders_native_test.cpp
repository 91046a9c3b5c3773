/*
 * Runs the BMP, packed DIB and TGA decoders over small seed files and compares the pixels as
 * letters with the picture they should show. Letters first expands run-length data where the
 * decoder left it compressed, then asks LetterAt for each pixel, so results of different depths
 * and layouts become comparable. For damaged input, Patched overwrites a header field in a copy of
 * a seed. ExpandRle also has a test of its own with hand-made data.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "base/errors.h"
#include "graphics/codecs/bmp_decoder.h"
#include "graphics/codecs/rle.h"
#include "graphics/codecs/tga_decoder.h"
#include "tests/support/test_files.h"

namespace zazodi::test {
namespace {

using Bytes = std::vector<std::uint8_t>;

// What make_seeds.py draws: red, green, blue, white and black, row by row from the top.
constexpr const char* kPicture = "RRRRG/GBWKB/KWWWR/";

// Byte offsets from the start of a BMP file. The info header follows the 14 bytes of the file
// header, and the masks follow its 40 bytes, at 54.
enum BmpField {
    kOffset = 10,
    kHeaderSize = 14,
    kWidth = 18,
    kHeight = 22,
    kDepth = 28,
    kCompression = 30,
    kImageSize = 34,
    kColorsUsed = 46,
    kRedMask = 54,
    kGreenMask = 58
};

// The last three characters of the name also select the subfolder, so 24.bmp is looked up in bmp.
Bytes Seed(const std::string& name) {
    return ReadBytes(FixturePath("graphics/codecs/seeds/" + name.substr(name.size() - 3) + "/" + name));
}

// Writes the low four bytes of value, in little-endian order, whatever the width of the field.
// Patching the two-byte depth at 28 therefore also clears the low half of the compression at 30
// when the value is small. The offset needs four bytes behind it.
Bytes Patched(Bytes bytes, std::size_t offset, std::int64_t value) {
    std::memcpy(&bytes[offset], &value, 4);
    return bytes;
}

TDecodedImage Decode(const std::string& name, std::span<const std::uint8_t> bytes) {
    return name.ends_with("bmp") ? DecodeBmp(bytes) : DecodeTga(bytes);
}

char LetterAt(const TDecodedImage& image, const std::uint8_t* row, int x) {
    const int depth = image.BitCount;
    std::uint32_t value = 0;
    std::memcpy(&value, row + x * depth / 8, (depth + 7) / 8);
    // Below one byte per pixel the leftmost pixel has the highest bits. At depth 4, pixel 1 gives
    // a shift of 8 - 4 - 4 = 0 and so takes the low nibble.
    if (depth <= 8)
        value = image.ColorTable[value >> (8 - depth - x * depth % 8) & ((1 << depth) - 1)].Value;
    int index = 0;
    const TDIBPixelFormat& format = image.PixelFormat;
    for (const std::uint32_t mask : {format.RedMask(), format.GreenMask(), format.BlueMask()}) {
        // A channel has to be fully on or fully off. A value in between means that bits were lost
        // or a mask is misplaced, and shows as a question mark.
        if ((value & mask) != 0 && (value & mask) != mask)
            return '?';
        index = index * 2 + ((value & mask) != 0);
    }
    // The index is red * 4 + green * 2 + blue, so pure red is 4 and white is 7. Mixtures the
    // picture does not contain are question marks too.
    return "KBG?R??W"[index];
}

std::string Letters(const TDecodedImage& image) {
    const auto stride = static_cast<std::ptrdiff_t>(image.Stride());
    // Expansion skips pixels the data does not mention, and these stay 0 here.
    Bytes rows = image.Compressed ? Bytes(stride * image.Height) : image.Data;
    if (image.Compressed)
        ExpandRle(image.Data, {rows.data(), stride, image.Width, image.Height, image.BitCount});
    std::string letters;
    for (int y = 0; y < image.Height; ++y) {
        for (int x = 0; x < image.Width; ++x)
            letters += LetterAt(image, &rows[y * stride], x);
        letters += '/';
    }
    return letters;
}

TEST(Decoders, ReadEveryVariantAndRefuseEveryTruncation) {
    const std::pair<int, std::vector<std::string>> files[] = {
        {1, {"1.bmp"}},
        {4, {"4.bmp", "core4.bmp", "rle4.bmp"}},
        {8, {"8.bmp", "rle8.bmp"}},
        {16, {"555.bmp", "565.bmp", "bgr565.bmp", "16.tga"}},
        {24, {"24.bmp", "core24.bmp", "24.tga", "top_down_named.tga", "right_to_left.tga"}},
        {32, {"32.bmp", "x32.bmp", "xbgr.bmp", "red_low.bmp", "11_11_10.bmp", "32.tga"}},
    };
    for (const auto& [depth, names] : files) {
        for (const std::string& name : names) {
            SCOPED_TRACE(name);
            const Bytes bytes = Seed(name);
            const TDecodedImage image = Decode(name, bytes);
            EXPECT_EQ(image.BitCount, depth);
            EXPECT_EQ(image.Compressed, name.starts_with("rle"));
            EXPECT_EQ(Letters(image), depth == 1 ? "KKKKK/KKWKK/KWWWK/" : kPicture);
            // Cuts stop short of BytesUsed, so each one takes away something the decoder needed.
            for (std::size_t size = 15; size < image.BytesUsed; ++size)
                EXPECT_THROW(Decode(name, std::span(bytes).first(size)), Exception) << size;
        }
    }
}

// Masks may put the channels anywhere; in memory they are contiguous, and 8 bits each at 24 and 32 bits.
TEST(Bmp, MaskedPixelsComeInTheLayoutOfMemory) {
    // The channels lie in a different order or width in each of these files, but the decoder
    // rearranges them to one layout.
    for (const std::string name : {"xbgr.bmp", "red_low.bmp", "11_11_10.bmp"})
        EXPECT_EQ(DecodeBmp(Seed(name)).PixelFormat, kFormat888) << name;
    EXPECT_EQ(DecodeBmp(Seed("bgr565.bmp")).PixelFormat, TDIBPixelFormat(5, 6, 5));

    // Channels wider than a byte keep their top 8 bits. The first pixel of the file is the bottom left one.
    constexpr std::uint32_t kRed = 1024, kGreen = 1023, kBlue = 0x201;
    // The file header, the info header and three masks of four bytes come first: 14 + 40 + 12 =
    // 66.
    constexpr std::size_t kPixels = 66;
    const TDecodedImage image = DecodeBmp(Patched(Seed("11_11_10.bmp"), kPixels, kRed << 21 | kGreen << 10 | kBlue));
    // The image has three rows and is stored from the top in memory, so the bottom row of the file
    // is row 2.
    const std::uint8_t* const pixel = &image.Data[2 * image.Stride()];
    // Blue has 10 bits and loses 2, 0x201 >> 2 = 128; green and red have 11 and lose 3, giving 127
    // and 128. The fourth byte is filled with 255.
    EXPECT_EQ(Bytes(pixel, pixel + 4), (Bytes{kBlue >> 2, kGreen >> 3, kRed >> 3, 255}));
}

TEST(Decoders, FourthBytesAreAlphaOnlyWhereTheFileSaysSo) {
    // A packed DIB is the file without its first 14 bytes, and the offset of the info header is
    // just that number.
    const auto packed = [](const Bytes& file) { return DecodePackedDib(std::span(file).subspan(kHeaderSize)); };
    const auto with_byte = [](Bytes file, std::size_t offset, std::uint8_t value) {
        file[offset] = value;
        return file;
    };
    // The last alpha is the fourth byte of the last of 5 * 3 pixels of four bytes, behind 54 bytes
    // of headers.
    constexpr std::size_t kTgaDescriptor = 17, kLastAlpha = 54 + 15 * 4 - 1;
    const struct {
        const char* what;
        TDecodedImage image;
        std::uint8_t alpha;  // Of the first pixel in memory, the top left one.
        bool straight;
    } cases[] = {
        {"alpha in a file", DecodeBmp(Seed("32.bmp")), 128, true},
        {"alpha on the clipboard", packed(Seed("32.bmp")), 128, false},
        {"no alpha in a file", DecodeBmp(Seed("x32.bmp")), 255, false},
        {"no alpha on the clipboard", packed(Seed("x32.bmp")), 0, false},
        {"one fourth byte set", DecodeBmp(with_byte(Seed("x32.bmp"), kLastAlpha, 1)), 0, true},
        {"masks", DecodeBmp(Seed("red_low.bmp")), 255, false},
        {"masks on the clipboard", packed(Seed("xbgr.bmp")), 255, false},
        {"TGA with alpha bits", DecodeTga(Seed("32.tga")), 128, true},
        {"TGA without", DecodeTga(with_byte(Seed("32.tga"), kTgaDescriptor, 0)), 255, false},
    };
    for (const auto& [what, image, alpha, straight] : cases) {
        EXPECT_EQ(image.Data[3], alpha) << what;
        EXPECT_EQ(image.StraightAlpha, straight) << what;
    }
}

TEST(Bmp, EmptyInputIsAnEmptyImageButAStubIsInvalid) {
    EXPECT_TRUE(DecodeBmp({}).Empty());
    EXPECT_TRUE(DecodePackedDib({}).Empty());
    EXPECT_THROW(DecodeBmp(Bytes{'B', 'M', 0}), EInvalidGraphic);
    EXPECT_THROW(DecodePackedDib(Bytes{40, 0}), EInvalidGraphic);
}

TEST(Bmp, NegativeHeightMeansTopDownExceptForRunLengthData) {
    // The rows of the seed run from the bottom up, so reading them top down turns the picture
    // over. Run-length data keeps its direction, and only the size of the number counts.
    EXPECT_EQ(Letters(DecodeBmp(Patched(Seed("24.bmp"), kHeight, -3))), "KWWWR/GBWKB/RRRRG/");
    EXPECT_EQ(Letters(DecodeBmp(Patched(Seed("rle8.bmp"), kHeight, -3))), kPicture);
}

TEST(Bmp, FollowsThePixelOffsetOnlyForwardsAndInsideTheFile) {
    Bytes file = Seed("24.bmp");
    // Offsets that point into the headers or past the end are ignored, and the pixels are taken
    // from right behind the headers.
    for (const int wrong : {0, 20, 5000, -1})
        EXPECT_EQ(Letters(DecodeBmp(Patched(file, kOffset, wrong))), kPicture) << wrong;
    EXPECT_EQ(Letters(DecodePackedDib(std::span(file).subspan(kHeaderSize))), kPicture);
    // Seven bytes pushed in before the pixels move them from 54 to 61, an offset that has to be
    // followed.
    file.insert(file.begin() + 54, 7, 0x55);
    EXPECT_EQ(Letters(DecodeBmp(Patched(file, kOffset, 61))), kPicture);
}

TEST(Bmp, ImpossibleHeadersAreInvalid) {
    // The mask cases leave the 16 bits of a pixel or overlap a neighbour: 0xFC00 shares bit 10
    // with green, and 0x7F0 shares bit 4 with blue.
    const std::tuple<std::string, int, std::int64_t> damages[] = {
        {"24.bmp", 0, 0x4142},          {"long_header.bmp", kOffset, 0}, {"24.bmp", kHeaderSize, 108},
        {"24.bmp", kWidth, 0},          {"24.bmp", kWidth, -5},          {"24.bmp", kWidth, 0x7FFFFFFF},
        {"24.bmp", kHeight, 0},         {"24.bmp", kHeight, 0x80000000}, {"24.bmp", kDepth, 0},
        {"24.bmp", kDepth, 2},          {"24.bmp", kDepth, 64},          {"24.bmp", kCompression, 1},
        {"24.bmp", kCompression, 4},    {"8.bmp", kCompression, 2},      {"8.bmp", kCompression, 3},
        {"8.bmp", kColorsUsed, -1},     {"rle8.bmp", kImageSize, 0},     {"rle8.bmp", kImageSize, -1},
        {"rle8.bmp", kHeight, 1 << 30}, {"565.bmp", kRedMask, 0},        {"565.bmp", kRedMask, 0x1F0000},
        {"565.bmp", kRedMask, 0xFC00},  {"565.bmp", kGreenMask, 0x7F0}};
    for (const auto& [name, field, value] : damages)
        EXPECT_THROW(DecodeBmp(Patched(Seed(name), field, value)), EInvalidGraphic) << name << field << ' ' << value;
    // This height is still acceptable as a header, so the failure comes from the missing pixels
    // and has another type.
    EXPECT_THROW(DecodeBmp(Patched(Seed("24.bmp"), kHeight, 1 << 24)), EReadError);
}

TEST(Tga, KeepsAlphaAndSkipsAnUnusedColorMap) {
    Bytes file = Seed("32.tga");
    // Announces a color map of two entries with 15 bits each. An entry takes two bytes, so four
    // bytes go in behind the 18 of the header, and the decoder must step over them to find the
    // pixels.
    file[1] = 1;
    file[5] = 2;
    file[7] = 15;
    file.insert(file.begin() + 18, 4, 0x55);
    const TDecodedImage image = DecodeTga(file);
    EXPECT_EQ(Letters(image), kPicture);
    EXPECT_EQ(image.Data[3], 128);
}

TEST(Tga, HonoursBothOriginBits) {
    // The seeds differ in their origin, but all show the picture.
    for (const std::string name : {"16.tga", "24.tga", "32.tga"}) {
        Bytes file = Seed(name);
        // Bit 0x10 swaps left and right, and bit 0x20 swaps top and bottom. The first change stays
        // in place, so the second check has the picture turned both ways.
        file[17] ^= 0x10;
        EXPECT_EQ(Letters(DecodeTga(file)), "GRRRR/BKWBG/RWWWK/") << name;
        file[17] ^= 0x20;
        EXPECT_EQ(Letters(DecodeTga(file)), "RWWWK/BKWBG/GRRRR/") << name;
    }
}

TEST(Tga, RefusesWhatItCannotRead) {
    EXPECT_THROW(DecodeTga(Seed("rle.tga")), EInvalidGraphic);
    EXPECT_THROW(DecodeTga(Seed("indexed.tga")), EInvalidGraphic);
    // Width and height are two bytes each and are patched together: the first value means 0 by 3,
    // the second 65535 by 65535.
    for (const int size : {0x00030000, -1})
        EXPECT_THROW(DecodeTga(Patched(Seed("24.tga"), 12, size)), EInvalidGraphic);
    EXPECT_THROW(DecodeTga(Patched(Seed("24.tga"), 16, 4)), EInvalidGraphic);
}

TEST(Rle, StaysInsideTheDataAndTheImage) {
    struct Case {
        const char* what;
        int depth;
        Bytes data;
        Bytes rows;  // Two rows of three pixels, padded to four bytes, that start out as 9.
    };
    // Data starts with the bottom row, which is the second half of the expected bytes. In the
    // first case a run of 200 stops after three pixels, the next run finds the row full, and after
    // the end of line a 2 lands in the top row. Literals are padded to an even number of bytes, so
    // the 7 is skipped. Bytes that keep their 9 were not written.
    const Case cases[] = {
        {"long run", 8, {200, 1, 5, 3, 0, 0, 1, 2}, {2, 9, 9, 9, 1, 1, 1, 9}},
        {"delta", 8, {0, 2, 1, 1, 1, 5}, {9, 5, 9, 9, 9, 9, 9, 9}},
        {"delta out of the image", 8, {0, 2, 0, 2, 3, 5}, Bytes(8, 9)},
        {"cut delta", 8, {0, 2, 1}, Bytes(8, 9)},
        {"padded literal", 8, {0, 3, 1, 2, 3, 7, 0, 0, 1, 4}, {4, 9, 9, 9, 1, 2, 3, 9}},
        {"cut literal", 8, {0, 200, 1, 2}, {9, 9, 9, 9, 1, 2, 9, 9}},
        {"data after the end", 8, {0, 1, 3, 3}, Bytes(8, 9)},
        {"nibbles from an odd column", 4, {1, 0x10, 9, 0x23}, {9, 9, 9, 9, 0x12, 0x39, 9, 9}},
        {"padded nibbles", 4, {0, 5, 0x12, 0x34, 0x50, 7, 0, 0, 1, 0x60}, {0x69, 9, 9, 9, 0x12, 0x39, 9, 9}},
    };
    for (const Case& c : cases) {
        Bytes rows(8, 9);
        ExpandRle(c.data, {rows.data(), 4, 3, 2, c.depth});
        EXPECT_EQ(rows, c.rows) << c.what;
    }
}

}  // namespace
}  // namespace zazodi::test
