/*
 * Decodes a BMP file or a packed DIB into a TDecodedImage. Both entry points end in ReadImage, and
 * only the file has a header of its own before that. The reader moves forwards through the info
 * header, masks, colour table, gap and pixels, so these steps must keep the file's order.
 * Run-length data is handed on still compressed, while other rows are read and then, where needed,
 * brought into the layout used in memory. Require turns invalid input into EInvalidGraphic.
 */
#include "graphics/codecs/bmp_decoder.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "base/errors.h"
#include "graphics/codecs/image_reader.h"

namespace zazodi {
namespace {

// The letters "BM" read as a number with the lowest byte first, 0x4D42.
constexpr std::uint32_t kSignature = 'B' | 'M' << 8;
constexpr std::size_t kFileHeaderSize = 14;
constexpr std::uint32_t kCoreHeaderSize = 12;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kMaxColorsUsed = 65536;

// The values 0 to 3 are compared with the number stored in the header, so their order matters.
enum Compression : std::uint32_t { kPlain, kRle8, kRle4, kBitFields };

// What the fourth bytes of 32-bit pixels without masks are taken for.
enum class FourthBytes { AsStored, AlphaOrUnused };

struct Header {
    // With 64 bits, even a height of -2147483648 can be made positive before its size is checked.
    std::int64_t width = 0;
    std::int64_t height = 0;  // Negative for top-down rows.
    int bit_count = 0;
    std::uint32_t compression = kPlain;
    std::uint32_t image_size = 0;
    std::uint32_t colors_used = 0;
    std::size_t color_entry_size = 4;
};

void Require(bool condition) {
    if (!condition)
        throw EInvalidGraphic(L"DIB is invalid");
}

Header ReadHeader(TImageReader& reader) {
    Require(reader.Remaining() >= 4);
    const std::uint32_t size = reader.Unsigned(4);
    Require(size == kCoreHeaderSize || size == kInfoHeaderSize);
    const bool core = size == kCoreHeaderSize;

    Header header;
    // The short header stores 16-bit unsigned sizes, so its height cannot be negative and its rows
    // are never top-down.
    header.width = core ? std::int64_t{reader.Unsigned(2)} : reader.Int32();
    header.height = core ? std::int64_t{reader.Unsigned(2)} : reader.Int32();
    reader.Skip(2);  // Planes.
    header.bit_count = static_cast<int>(reader.Unsigned(2));
    if (core) {
        header.color_entry_size = 3;
        // The short header ends here. The defaults then mean plain pixels and a colour table as
        // long as the depth allows.
        return header;
    }
    header.compression = reader.Unsigned(4);
    header.image_size = reader.Unsigned(4);
    reader.Skip(8);  // Resolution.
    header.colors_used = reader.Unsigned(4);
    reader.Skip(4);  // Important colours.
    return header;
}

bool CompressionSuitsDepth(const Header& header) {
    const int depth = header.bit_count;
    switch (header.compression) {
    case kPlain:
        return IsValidBitCount(depth);
    case kRle8:
        return depth == 8;
    case kRle4:
        return depth == 4;
    case kBitFields:
        // Masks divide a pixel into channels, so depths that index a colour table are refused.
        return IsValidBitCount(depth) && depth > 8;
    default:
        return false;
    }
}

// The layout of the pixels in the file, which need not be that of a bitmap in memory.
TDIBPixelFormat ReadMasks(TImageReader& reader, int bit_count) {
    const std::uint32_t red = reader.Unsigned(4);
    const std::uint32_t green = reader.Unsigned(4);
    const std::uint32_t blue = reader.Unsigned(4);
    // Masks may not overlap or reach beyond the pixel: at 16 bits, 0x1F0000 leaves 0x1F after the
    // shift and is refused. The shift is done in 64 bits because one by 32 is undefined on a
    // 32-bit value.
    Require((red & green) == 0 && ((red | green) & blue) == 0 && std::uint64_t{red | green | blue} >> bit_count == 0);
    const auto format = TDIBPixelFormat::AtMaskPositions(red, green, blue);
    Require(format.RedBits() > 0 && format.GreenBits() > 0 && format.BlueBits() > 0);
    return format;
}

void ReadColorTable(TImageReader& reader, const Header& header, TDecodedImage& image) {
    Require(header.colors_used <= kMaxColorsUsed);
    std::size_t count = header.colors_used;
    // A count of 0 stands for the full table, 16 entries at 4 bits. Above 8 bits it means that
    // there is none.
    if (count == 0 && header.bit_count <= 8)
        count = std::size_t{1} << header.bit_count;
    // Entries beyond the room in ColorTable are left unread; in a file, SkipGap can step over
    // them.
    for (TPixel& entry : std::span(image.ColorTable).first(std::min(count, image.ColorTable.size())))
        entry = TPixel(reader.Unsigned(header.color_entry_size)).WithAlpha(0);
}

// The channels go where bitmaps in memory have them; at 24 and 32 bits that is 8 bits each, blue lowest. The three
// masks leave no room for alpha, so 32-bit pixels become opaque.
void Repack(TDecodedImage& image, const TDIBPixelFormat& stored) {
    // With equal layouts nothing has to move, but 32-bit pixels still need their alpha.
    if (stored == image.PixelFormat && image.BitCount != 32)
        return;
    const std::size_t bytes = image.BitCount / 8;
    const std::uint32_t alpha = image.BitCount == 32 ? TPixel().Opaque().Value : 0;
    for (std::size_t row = 0; row < static_cast<std::size_t>(image.Height); ++row) {
        std::uint8_t* pixel = &image.Data[row * image.Stride()];
        for (int x = 0; x < image.Width; ++x, pixel += bytes) {
            // Cleared for each pixel, because the copy fills only 2 or 3 of its bytes at 16 or 24
            // bits.
            std::uint32_t value = 0;
            std::memcpy(&value, pixel, bytes);
            // With red in the lowest byte of the file's pixel and blue in the third, 0x00112233
            // becomes 0xFF332211.
            value = image.PixelFormat.Pack(stored.Unpack(value)) | alpha;
            std::memcpy(pixel, &value, bytes);
        }
    }
}

// Most programs leave every fourth byte 0, meaning no alpha; others keep straight alpha there.
void ReadFourthBytes(TDecodedImage& image) {
    // A single fourth byte other than 0 makes all of them count as alpha, including those that are
    // 0.
    for (std::size_t alpha = 3; alpha < image.Data.size(); alpha += 4) {
        if (image.Data[alpha] != 0) {
            image.StraightAlpha = true;
            return;
        }
    }
    image.MakeOpaque();
}

// Some writers leave the offset 0 or get it wrong, so it only counts when it points forwards into the file.
void SkipGap(TImageReader& reader, std::size_t pixel_offset) {
    // Both numbers count from the start of the file. With 14 + 40 bytes of headers and 256 entries
    // of 4 bytes the reader stands at 1078, so an offset of 1100 skips 22 bytes and one of 1078 or
    // less skips none.
    if (pixel_offset > reader.Position() && pixel_offset - reader.Position() < reader.Remaining())
        reader.Skip(pixel_offset - reader.Position());
}

TDecodedImage ReadImage(TImageReader& reader, std::size_t pixel_offset, FourthBytes fourth_bytes) {
    TDecodedImage image;
    // Empty input gives an empty image instead of an error.
    if (reader.Remaining() > 0) {
        const Header header = ReadHeader(reader);
        // This check must precede the casts to int and the reading of pixels, whose amount follows
        // from these sizes.
        Require(CompressionSuitsDepth(header) && IsDecodableSize(header.width, std::abs(header.height)));
        image.Width = static_cast<int>(header.width);
        image.Height = static_cast<int>(std::abs(header.height));
        image.BitCount = header.bit_count;
        image.Compressed = header.compression == kRle8 || header.compression == kRle4;

        TDIBPixelFormat stored = kFormat888;
        if (header.compression == kBitFields)
            stored = ReadMasks(reader, header.bit_count);
        else if (header.bit_count == 16)
            stored = kFormat555;
        // The image keeps the file's channel widths, so masks of 5, 6 and 5 bits stay that way,
        // and at most their positions change.
        if (header.bit_count == 16)
            image.PixelFormat = {stored.RedBits(), stored.GreenBits(), stored.BlueBits()};
        ReadColorTable(reader, header, image);
        SkipGap(reader, pixel_offset);

        if (image.Compressed) {
            // The length of run-length data does not follow from width and height, so the header
            // must give it. As a signed number, 0 and anything from 0x80000000 up are refused.
            Require(static_cast<std::int32_t>(header.image_size) > 0);
            const auto data = reader.Take(header.image_size);
            image.Data.assign(data.begin(), data.end());
        } else {
            // image.Height has lost its sign, so the row order is taken from the header.
            reader.ReadRows(image, image.Stride(), header.height < 0);
        }
        // Masks take precedence: Repack has already made 32-bit pixels opaque, so their fourth
        // bytes are not examined.
        if (header.compression == kBitFields)
            Repack(image, stored);
        else if (header.bit_count == 32 && fourth_bytes == FourthBytes::AlphaOrUnused)
            ReadFourthBytes(image);
    }
    // Counts from the first byte given to the reader, which for a file includes the file header.
    image.BytesUsed = reader.Position();
    return image;
}

}  // namespace

TDecodedImage DecodeBmp(std::span<const std::uint8_t> bytes) {
    if (bytes.empty())
        return {};
    TImageReader reader(bytes);
    // The size is tested first, so the 14 bytes read here and below are known to be there.
    Require(bytes.size() >= kFileHeaderSize && reader.Unsigned(2) == kSignature);
    reader.Skip(8);  // File size and two reserved words.
    const std::size_t pixel_offset = reader.Unsigned(4);
    return ReadImage(reader, pixel_offset, FourthBytes::AlphaOrUnused);
}

TDecodedImage DecodePackedDib(std::span<const std::uint8_t> bytes) {
    TImageReader reader(bytes);
    // A packed DIB has no file header and so no pixel offset; 0 keeps SkipGap from skipping, and
    // the pixels must follow the colour table directly.
    return ReadImage(reader, 0, FourthBytes::AsStored);
}

}  // namespace zazodi
