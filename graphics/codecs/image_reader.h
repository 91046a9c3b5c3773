#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "graphics/codecs/decoded_image.h"

namespace zazodi {

// Takes little-endian fields and pixel rows from a file's bytes. Reading past the end throws EReadError.
class TImageReader {
public:
    explicit TImageReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::size_t Position() const { return position_; }
    std::size_t Remaining() const { return bytes_.size() - position_; }

    std::span<const std::uint8_t> Take(std::size_t count);
    void Skip(std::size_t count) { Take(count); }

    // A field of one to four bytes.
    std::uint32_t Unsigned(std::size_t size);
    std::int32_t Int32() { return static_cast<std::int32_t>(Unsigned(4)); }

    // Fills the image's Data from rows of `row_size` bytes. Memory is only claimed once they are known to be there.
    void ReadRows(TDecodedImage& image, std::size_t row_size, bool top_down);

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t position_ = 0;
};

}  // namespace zazodi
