/*
 * Turns a TGA file into top-down, left-to-right rows. The header is read first and decides
 * everything after it: whether the file is accepted, how many bytes lie before the pixels, and
 * which way the rows and columns run. The reader's position carries over from one step to the
 * next, so the order of the reads must follow the file.
 */
#include "graphics/codecs/tga_decoder.h"

#include <algorithm>

#include "base/errors.h"
#include "graphics/codecs/image_reader.h"

namespace zazodi {
namespace {

constexpr std::uint32_t kUncompressedTrueColor = 2;
// Of the image descriptor.
constexpr std::uint32_t kAlphaBits = 0x0F;
constexpr std::uint32_t kRightOrigin = 0x10;
constexpr std::uint32_t kTopOrigin = 0x20;

struct Header {
    std::uint32_t type = 0;
    int width = 0;
    int height = 0;
    int depth = 0;
    bool top_down = false;
    bool right_to_left = false;
    bool has_alpha = false;
    std::size_t bytes_before_pixels = 0;
};

Header ReadHeader(TImageReader& reader) {
    Header header;
    const std::size_t identifier_size = reader.Unsigned(1);
    const bool has_color_map = reader.Unsigned(1) != 0;
    header.type = reader.Unsigned(1);
    reader.Skip(2);  // First colour-map index.
    const std::size_t map_entries = reader.Unsigned(2);
    // Rounded up to whole bytes, so entries of 15 bits take 2 bytes each.
    const std::size_t map_entry_size = (reader.Unsigned(1) + 7) / 8;
    reader.Skip(4);  // Position on the screen.
    header.width = static_cast<int>(reader.Unsigned(2));
    header.height = static_cast<int>(reader.Unsigned(2));
    header.depth = static_cast<int>(reader.Unsigned(1));
    const std::uint32_t descriptor = reader.Unsigned(1);
    header.top_down = (descriptor & kTopOrigin) != 0;
    header.right_to_left = (descriptor & kRightOrigin) != 0;
    header.has_alpha = (descriptor & kAlphaBits) != 0;
    // Counted from the end of the header. A true-colour file may still carry a colour map, which
    // has to be stepped over.
    header.bytes_before_pixels = identifier_size + (has_color_map ? map_entries * map_entry_size : 0);
    return header;
}

// Pixels of 8 bits are indices to the rest of the program, so this table makes each index its own
// brightness: 128 becomes (128, 128, 128).
void FillWithGreys(TColorTable& table) {
    for (unsigned level = 0; level < table.size(); ++level)
        table[level] = TPixel::FromRGB(level, level, level);
}

// Swaps whole pixels from both ends inwards, which keeps the byte order within each. In a row of 5
// the middle pixel meets itself and stays.
void MirrorRows(TDecodedImage& image) {
    const std::size_t bytes = image.BitCount / 8;
    for (std::size_t row = 0; row < static_cast<std::size_t>(image.Height); ++row) {
        std::uint8_t* left = &image.Data[row * image.Stride()];
        std::uint8_t* right = left + (image.Width - 1) * bytes;
        for (; left < right; left += bytes, right -= bytes)
            std::swap_ranges(left, left + bytes, right);
    }
}

}  // namespace

TDecodedImage DecodeTga(std::span<const std::uint8_t> bytes) {
    TImageReader reader(bytes);
    const Header header = ReadHeader(reader);
    if (header.type != kUncompressedTrueColor)
        throw EInvalidGraphic(L"Only uncompressed true-colour TGA images are supported");

    // Pixels of 15 bits are stored in two bytes, so they are read as 16 bits in the 555 format.
    const int depth = header.depth == 15 ? 16 : header.depth;
    if ((depth != 8 && depth != 16 && depth != 24 && depth != 32) || !IsDecodableSize(header.width, header.height))
        throw EInvalidGraphic(L"TGA image is invalid");

    TDecodedImage image{.Width = header.width, .Height = header.height, .BitCount = depth};
    if (depth == 16)
        image.PixelFormat = kFormat555;
    if (depth == 8)
        FillWithGreys(image.ColorTable);

    reader.Skip(header.bytes_before_pixels);
    // Rows in the file have no padding: 3 pixels at 24 bits are 9 bytes, whatever the stride in
    // memory.
    reader.ReadRows(image, static_cast<std::size_t>(header.width) * (depth / 8), header.top_down);
    if (header.right_to_left)
        MirrorRows(image);
    // The descriptor counts the alpha bits of a pixel; a 32-bit file without them keeps nothing in the fourth bytes.
    if (depth == 32 && !header.has_alpha)
        image.MakeOpaque();
    // The depth counts too, since a 16-bit file may also declare alpha bits, but has no fourth
    // byte to hold them.
    image.StraightAlpha = depth == 32 && header.has_alpha;
    image.BytesUsed = reader.Position();
    return image;
}

}  // namespace zazodi
