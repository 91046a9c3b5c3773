#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace zazodi {

// Top-down rows of 4 or 8 bits per pixel.
struct TRleTarget {
    std::uint8_t* Bits = nullptr;
    std::ptrdiff_t Stride = 0;
    int Width = 0;
    int Height = 0;
    int BitCount = 8;
};

// Expands bottom-up RLE4 or RLE8 data. Whatever the data says, nothing outside it is read and nothing
// outside the target is written. Pixels that the data skips are left as they are.
void ExpandRle(std::span<const std::uint8_t> data, const TRleTarget& target);

}  // namespace zazodi
