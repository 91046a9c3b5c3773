/*
 * Hands out a byte span from front to back; fields and pixel rows both pass through one bounds
 * check, which moves the position only when enough input is left.
 */
#include "graphics/codecs/image_reader.h"

#include <cstring>

#include "base/errors.h"

namespace zazodi {

std::span<const std::uint8_t> TImageReader::Take(std::size_t count) {
    // Comparing with what is left, rather than adding to the position first, keeps a huge count
    // from wrapping round.
    if (count > Remaining())
        throw EReadError(L"Stream read error");
    position_ += count;
    return bytes_.subspan(position_ - count, count);
}

std::uint32_t TImageReader::Unsigned(std::size_t size) {
    std::uint32_t value = 0;
    std::memcpy(&value, Take(size).data(), size);
    return value;
}

void TImageReader::ReadRows(TDecodedImage& image, std::size_t row_size, bool top_down) {
    const std::size_t stride = image.Stride();
    const std::size_t height = image.Height;
    const auto rows = Take(row_size * height);
    if (top_down && row_size == stride) {
        image.Data.assign(rows.begin(), rows.end());
        return;
    }
    // The new bytes are zero, so where the stride exceeds row_size the end of each row stays zero.
    image.Data.resize(stride * height);
    for (std::size_t row = 0; row < height; ++row)
        std::memcpy(&image.Data[(top_down ? row : height - 1 - row) * stride], &rows[row * row_size], row_size);
}

}  // namespace zazodi
