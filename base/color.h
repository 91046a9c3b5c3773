#pragma once

#include <concepts>
#include <cstdint>

namespace zazodi {

// Four bytes with green second and alpha on top. Red and blue lie in one of two orders, and each
// order is a type of its own so that the compiler catches a colour handed to the wrong side.
template <int RedShift>
struct TPackedColor {
    std::uint32_t Value = 0;

    constexpr TPackedColor() = default;
    constexpr explicit TPackedColor(std::uint32_t value) : Value(value) {}

    // Each channel must be in 0..255.
    static constexpr TPackedColor FromRGB(unsigned r, unsigned g, unsigned b, unsigned a = 0) {
        return TPackedColor(r << RedShift | g << 8 | b << (16 - RedShift) | a << 24);
    }

    constexpr int R() const { return Byte(RedShift / 8); }
    constexpr int G() const { return Byte(1); }
    constexpr int B() const { return Byte(2 - RedShift / 8); }
    constexpr int A() const { return Byte(3); }
    constexpr int Byte(int index) const { return static_cast<int>(Value >> (8 * index) & 0xFF); }

    constexpr TPackedColor WithAlpha(unsigned a) const { return TPackedColor((Value & 0x00FFFFFF) | a << 24); }
    constexpr TPackedColor Opaque() const { return WithAlpha(0xFF); }

    friend constexpr bool operator==(TPackedColor, TPackedColor) = default;
};

// 0xAABBGGRR: control properties, GDI, the vector engine and its gradient tables.
using TColor = TPackedColor<0>;
// 0xAARRGGBB: bitmap pixels, fills, text and the coverage shapes.
using TPixel = TPackedColor<16>;

template <typename T>
concept PackedColor = std::same_as<T, TColor> || std::same_as<T, TPixel>;

// Both conversions exchange red and blue and keep the top byte.
constexpr TPixel ToPixel(TColor c) {
    return TPixel::FromRGB(c.R(), c.G(), c.B(), c.A());
}

constexpr TColor ToColor(TPixel p) {
    return TColor::FromRGB(p.R(), p.G(), p.B(), p.A());
}

inline constexpr TColor clBlack{0x000000};
inline constexpr TColor clWhite{0xFFFFFF};
inline constexpr TColor clNone{0x1FFFFFFF};

}  // namespace zazodi
