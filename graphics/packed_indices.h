#pragma once

#include <cstdint>

// Rows of colour-table indices at 1, 4 or 8 bits per pixel. The leftmost pixel of a byte is in its highest bits.
namespace zazodi {

// Where in its row a pixel lies.
struct TIndexPlace {
    constexpr TIndexPlace(std::int64_t x, int bit_count)
        : Byte(x * bit_count / 8),
          Shift(8 - bit_count - static_cast<int>(x * bit_count % 8)),
          Mask(((1U << bit_count) - 1) << Shift) {}

    std::int64_t Byte;
    int Shift;
    unsigned Mask;
};

constexpr unsigned ReadIndex(const std::uint8_t* row, std::int64_t x, int bit_count) {
    const TIndexPlace place(x, bit_count);
    return (row[place.Byte] & place.Mask) >> place.Shift;
}

constexpr void WriteIndex(std::uint8_t* row, std::int64_t x, int bit_count, unsigned index) {
    const TIndexPlace place(x, bit_count);
    row[place.Byte] = static_cast<std::uint8_t>((row[place.Byte] & ~place.Mask) | (index << place.Shift & place.Mask));
}

}  // namespace zazodi
