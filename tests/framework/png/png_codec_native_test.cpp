/*
 * Checks the PNG codec in three ways: decoded seed files are compared with listed checksums of
 * their pixels, pictures are encoded and decoded again, and damaged or hand-built files must be
 * refused. Hand-built files are put together by Header and FileOf with correct chunk checksums, so
 * the decoder gets as far as the fault a case is about. ErrorOf turns a refusal into its message,
 * and an empty text means that the file was read.
 */
#include "framework/png/png_codec.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <fstream>

#include "base/errors.h"
#include "tests/framework/png/png_builder.h"
#include "tests/support/test_files.h"

namespace zazodi {
namespace {

using Buffer = std::vector<std::uint8_t>;

Buffer Seed(const std::string& name) {
    return test::ReadBytes(test::FixturePath("framework/png/seeds/png/" + name));
}

// Color holds three bytes per pixel in the order blue, green, red, and Alpha is a separate plane
// that may be empty. An empty plane counts as 255, so an opaque picture has the same checksum with
// or without one.
unsigned long RgbaChecksum(const TPngPicture& picture) {
    Buffer rgba;
    for (int y = 0; y < picture.Height; ++y) {
        for (int x = 0; x < picture.Width; ++x) {
            const std::uint8_t* bgr = picture.ScanLine(y) + 3 * x;
            const std::uint8_t alpha = picture.Alpha.empty() ? 255 : picture.AlphaScanLine(y)[x];
            rgba.insert(rgba.end(), {bgr[2], bgr[1], bgr[0], alpha});
        }
    }
    return crc32(0, rgba.data(), rgba.size());
}

Buffer Header(std::uint32_t width, std::uint32_t height, std::uint8_t depth, std::uint8_t color_type) {
    Buffer data;
    png::AppendBigEndian(data, width);
    png::AppendBigEndian(data, height);
    data.insert(data.end(), {depth, color_type, 0, 0, 0});
    return data;
}

// The extra chunk stands between IHDR and IDAT, where a palette belongs. The default is an empty
// text chunk, which a decoder may skip.
Buffer FileOf(const Buffer& header, const Buffer& image_data, png::Chunk extra = {"teXt", {}}) {
    return test::PngFile({{"IHDR", header}, extra, {"IDAT", image_data}, {"IEND", {}}});
}

// Only EInvalidGraphic is caught, so a refusal by another exception fails the calling test.
std::string ErrorOf(png::Bytes file) {
    try {
        DecodePng(file);
        return "";
    } catch (const EInvalidGraphic& error) {
        return error.what();
    }
}

TEST(Png, ReadsEveryVariantAsAnIndependentReaderDoesAndWritesItBack) {
    std::ifstream expected(test::FixturePath("framework/png/expected.txt"));
    std::string name;
    int width = 0, height = 0, files = 0;
    for (unsigned long checksum = 0; expected >> name >> width >> height >> checksum; ++files) {
        const TPngPicture picture = DecodePng(Seed(name));
        EXPECT_EQ(std::pair(picture.Width, picture.Height), std::pair(width, height)) << name;
        EXPECT_EQ(RgbaChecksum(picture), checksum) << name;
        for (const int level : {0, kDefaultPngCompression})
            EXPECT_EQ(RgbaChecksum(DecodePng(EncodePng(picture, level))), checksum) << name;
    }
    // The loop ends at the first entry it cannot parse, so a missing or broken list would
    // otherwise pass without testing a file.
    EXPECT_GT(files, 40);
}

TEST(Png, ResolutionCountsOnlyInMetres) {
    // 144 dots per inch are 144 / 0.0254 = 5669 per metre, and 2835 is 72 per inch. The round trip
    // shows that both values are written as well as read.
    const TPngPicture picture = DecodePng(EncodePng(DecodePng(Seed("144dpi.png")), 1));
    EXPECT_EQ(picture.PixelsPerMetreX, 5669u);
    EXPECT_EQ(picture.PixelsPerMetreY, 2835u);
    EXPECT_EQ(DecodePng(Seed("aspect_only.png")).PixelsPerMetreX, 0u);
}

TEST(Png, ReadsAPictureLargerThanItsFirstBuffer) {
    TPngPicture picture = TPngPicture::Blank(400, 400);
    for (std::size_t i = 0; i < picture.Color.size(); ++i)
        picture.Color[i] = static_cast<std::uint8_t>(i * i >> 7);
    EXPECT_EQ(DecodePng(EncodePng(picture, 1)).Color, picture.Color);
}

TEST(Png, RefusesEveryTruncationAndEveryChangedByte) {
    Buffer file = Seed("palette4_transparent.png");
    for (std::size_t at = 0; at < file.size(); ++at) {
        EXPECT_NE(ErrorOf(png::Bytes(file).first(at)), "") << at;
        // One bit is flipped, and the same operation after the check restores it, so each round
        // has a single wrong byte.
        file[at] ^= 0x10;
        EXPECT_NE(ErrorOf(file), "") << at;
        file[at] ^= 0x10;
    }
}

TEST(Png, SaysWhatIsWrongBehindCorrectChecksums) {
    // One row of one grey pixel: filter type 0, then the sample 7.
    const Buffer one_pixel = test::Deflated(Buffer{0, 7});
    Buffer wrong_sum = one_pixel;
    // The last byte belongs to zlib's own checksum. The chunk checksum is computed later over the
    // changed data, so only unpacking can notice.
    wrong_sum.back() ^= 1;
    const std::pair<Buffer, const char*> cases[] = {
        {FileOf(Header(0, 1, 8, 0), one_pixel), "header is invalid"},
        {FileOf(Header(1, 1, 3, 0), one_pixel), "header is invalid"},
        {FileOf(Header(1, 1, 16, 3), one_pixel), "header is invalid"},
        {FileOf(Header(1, 1, 8, 7), one_pixel), "header is invalid"},
        {FileOf(Header(0xFFFFFFFF, 0xFFFFFFFF, 8, 0), one_pixel), "too large"},
        {FileOf(Header(65536, 65536, 8, 0), one_pixel), "too large"},
        {FileOf(Header(1, 1, 8, 3), one_pixel), "no palette"},
        {FileOf(Header(1, 1, 8, 3), one_pixel, {"PLTE", Buffer(771)}), "palette is invalid"},
        {FileOf(Header(1, 1, 8, 0), one_pixel, {"ABCD", {}}), "unknown"},
        {FileOf(Header(1, 2, 8, 0), one_pixel), "pixels are missing"},
        {FileOf(Header(1, 1, 8, 0), {}), "cannot be unpacked"},
        {FileOf(Header(1, 1, 8, 0), wrong_sum), "cannot be unpacked"},
        {FileOf(Header(1, 1, 8, 0), test::Deflated(Buffer{5, 7})), "unknown filter"},
    };
    // A palette of 771 bytes has 257 entries, one too many; a 1 by 2 picture needs four bytes of
    // rows but gets two; and filter 5 lies just past the defined types 0 to 4.
    for (const auto& [file, fault] : cases)
        EXPECT_PRED_FORMAT2(testing::IsSubstring, fault, ErrorOf(file));
    EXPECT_EQ(DecodePng(FileOf(Header(1, 1, 8, 0), test::Deflated(Buffer(1 << 20, 1)))).Color[0], 1) << "surplus data";
}

TEST(Png, TakesNoMemoryOnTheWordOfAHeader) {
    const auto peak_megabytes = [] {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return usage.ru_maxrss / 1024;
    };
    const long before = peak_megabytes();
    // The header promises 16384 * 16384 pixels of 8 bytes, which is 2 GiB, while the data unpacks
    // to less than one row of 131073 bytes.
    EXPECT_NE(ErrorOf(FileOf(Header(16384, 16384, 16, 6), test::Deflated(Buffer(100'000)))), "");
    EXPECT_LT(peak_megabytes() - before, 32);
}

}  // namespace
}  // namespace zazodi
