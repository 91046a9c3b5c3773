#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/color.h"

namespace zazodi {

struct TChannelMasks {
    std::uint32_t Red = 0xFF0000;
    std::uint32_t Green = 0x00FF00;
    std::uint32_t Blue = 0x0000FF;

    friend constexpr bool operator==(const TChannelMasks&, const TChannelMasks&) = default;
};

inline constexpr TChannelMasks kMasks555{0x7C00, 0x03E0, 0x001F};

// A few bytes of run-length data can claim any size, so the size has a limit of its own.
inline constexpr std::int64_t kMaxDecodedPixels = 16384 * 16384;

// What a file decoder hands to bitmap storage. Every field has been checked.
struct TDecodedImage {
    int Width = 0;
    int Height = 0;
    int BitCount = 0;
    TChannelMasks Masks;
    std::array<TPixel, 256> ColorTable{};
    // Data holds run-length data as it stood in the file (see ExpandRle) instead of top-down rows.
    bool Compressed = false;
    std::vector<std::uint8_t> Data;
    // How much of the input belongs to the image.
    std::size_t BytesUsed = 0;

    bool Empty() const { return Data.empty(); }
    std::size_t Stride() const { return (static_cast<std::size_t>(Width) * BitCount + 31) / 32 * 4; }
};

}  // namespace zazodi
