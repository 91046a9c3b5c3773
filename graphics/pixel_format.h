#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#include "base/color.h"

namespace zazodi {

// The colours of a bitmap of up to 8 bits per pixel. An entry has the layout of an RGBQUAD.
using TColorTable = std::array<TPixel, 256>;

constexpr bool IsValidBitCount(int bits) {
    return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

// Rows are padded to four bytes.
constexpr std::int64_t RowStride(int width, int bit_count) {
    return (std::int64_t{width} * bit_count + 31) / 32 * 4;
}

// How red, green and blue are packed into a pixel value: in memory without gaps, blue in the lowest bits.
class TDIBPixelFormat {
public:
    constexpr TDIBPixelFormat() = default;
    // The counts must not add up to more than 32.
    constexpr TDIBPixelFormat(int red_bits, int green_bits, int blue_bits)
        : red_{red_bits, green_bits + blue_bits}, green_{green_bits, blue_bits}, blue_{blue_bits, 0} {}

    // Only the length of each mask's lowest run of ones counts, not its position.
    static constexpr TDIBPixelFormat FromMasks(std::uint32_t red, std::uint32_t green, std::uint32_t blue) {
        return {RunLength(red), RunLength(green), RunLength(blue)};
    }

    // The same runs left where the masks have them, in any order: the layout of pixels that another program packed.
    // Unpack reads them; only bitmaps in memory keep to the layout above.
    static constexpr TDIBPixelFormat AtMaskPositions(std::uint32_t red, std::uint32_t green, std::uint32_t blue) {
        TDIBPixelFormat format = FromMasks(red, green, blue);
        format.red_.shift = LowestBit(red);
        format.green_.shift = LowestBit(green);
        format.blue_.shift = LowestBit(blue);
        return format;
    }

    constexpr int RedBits() const { return red_.bits; }
    constexpr int GreenBits() const { return green_.bits; }
    constexpr int BlueBits() const { return blue_.bits; }
    constexpr int TotalBits() const { return red_.bits + green_.bits + blue_.bits; }
    constexpr std::uint32_t RedMask() const { return red_.Mask(); }
    constexpr std::uint32_t GreenMask() const { return green_.Mask(); }
    constexpr std::uint32_t BlueMask() const { return blue_.Mask(); }

    constexpr std::uint32_t Pack(TPixel color) const {
        return red_.Pack(color.R()) | green_.Pack(color.G()) | blue_.Pack(color.B());
    }

    // The top byte of the result is 0.
    constexpr TPixel Unpack(std::uint32_t value) const {
        return TPixel::FromRGB(red_.Unpack(value), green_.Unpack(value), blue_.Unpack(value));
    }

    friend constexpr bool operator==(const TDIBPixelFormat&, const TDIBPixelFormat&) = default;

private:
    struct Channel {
        int bits;
        int shift;

        constexpr std::uint32_t Mask() const {
            return static_cast<std::uint32_t>(((std::uint64_t{1} << bits) - 1) << shift);
        }

        constexpr std::uint32_t Pack(unsigned byte) const {
            return static_cast<std::uint32_t>(std::uint64_t{byte} << (bits + shift) >> 8) & Mask();
        }

        // A short channel repeats its top bits in the low ones, so that all ones become 255.
        constexpr unsigned Unpack(std::uint32_t value) const {
            auto byte = static_cast<unsigned>(std::uint64_t{value & Mask()} << 8 >> (bits + shift));
            for (int filled = std::max(bits, 1); filled < 8; filled *= 2)
                byte |= byte >> filled;
            return byte;
        }

        friend constexpr bool operator==(Channel, Channel) = default;
    };

    // Bit 31 alone does not count as a channel.
    static constexpr int LowestBit(std::uint32_t mask) { return (mask & 0x7FFFFFFF) == 0 ? 0 : std::countr_zero(mask); }

    static constexpr int RunLength(std::uint32_t mask) {
        return (mask & 0x7FFFFFFF) == 0 ? 0 : std::countr_one(mask >> LowestBit(mask));
    }

    Channel red_{8, 16};
    Channel green_{8, 8};
    Channel blue_{8, 0};
};

inline constexpr TDIBPixelFormat kFormat888{8, 8, 8};
inline constexpr TDIBPixelFormat kFormat555{5, 5, 5};

}  // namespace zazodi
