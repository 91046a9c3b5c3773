#pragma once

#include <algorithm>
#include <cstdint>

#include "base/color.h"

// Channel arithmetic saturates to 0..255. Routines that treat red and blue alike take either colour
// order; those that weigh the channels take a TColor.
namespace zazodi {

constexpr unsigned SaturateByte(std::int64_t value) {
    return static_cast<unsigned>(std::clamp<std::int64_t>(value, 0, 255));
}

// Red, green and blue each go through `map`; the top byte stays.
template <PackedColor Color>
constexpr Color MapRGB(Color c, auto map) {
    return Color::FromRGB(SaturateByte(map(c.R())), SaturateByte(map(c.G())), SaturateByte(map(c.B())), c.A());
}

template <PackedColor Color>
constexpr Color ColorAdd(Color c, int amount) {
    return MapRGB(c, [amount](std::int64_t channel) { return channel + amount; });
}

// A factor of 256 changes nothing. The top byte stays.
template <PackedColor Color>
constexpr Color ColorScaleRGB(Color c, int factor) {
    return MapRGB(c, [factor](std::int64_t channel) { return channel * factor >> 8; });
}

// As ColorScaleRGB, top byte included.
template <PackedColor Color>
constexpr Color ColorScale(Color c, int factor) {
    return ColorScaleRGB(c, factor).WithAlpha(SaturateByte(std::int64_t{c.A()} * factor >> 8));
}

// Each byte goes through `map` into a 16-bit lane, lowest byte in the lowest lane.
template <PackedColor Color>
constexpr std::uint64_t MapToWords(Color c, auto map) {
    std::uint64_t lanes = 0;
    for (int i = 0; i < 4; ++i)
        lanes |= std::uint64_t{static_cast<std::uint16_t>(map(c.Byte(i)))} << 16 * i;
    return lanes;
}

// byte * factor / 256 in each lane, not saturated.
template <PackedColor Color>
constexpr std::uint64_t ColorScaleToWords(Color c, int factor) {
    return MapToWords(c, [factor](std::int64_t byte) { return byte * factor >> 8; });
}

// The low 16 bits of byte * factor in each lane.
template <PackedColor Color>
constexpr std::uint64_t ColorMulToWords(Color c, int factor) {
    return MapToWords(c, [factor](std::int64_t byte) { return byte * factor; });
}

// Weight 256 gives `a` and 0 gives `b`, rounding down between them. The top byte is always b's.
template <PackedColor Color>
constexpr Color BlendColors(Color a, Color b, int weight) {
    const auto mix = [weight](std::int64_t from, int onto) {
        return SaturateByte(onto + ((from - onto) * weight >> 8));
    };
    return Color::FromRGB(mix(a.R(), b.R()), mix(a.G(), b.G()), mix(a.B(), b.B()), b.A());
}

// The luma with 16 fractional bits.
constexpr int WeightedLuma(TColor c) {
    return c.R() * 19595 + c.G() * 38470 + c.B() * 7471;
}

constexpr int GetLuma(TColor c) {
    return WeightedLuma(c) >> 16;
}

// The luma in 256ths, from the weights of GetLuma.
float LumaFraction(TColor c);
// The luma in 256ths from the weights 0.299 / 256, 0.587 / 256 and 0.114 / 256, each rounded to single precision. Now
// and then a shade made from it lies a level away from one made from LumaFraction.
double SingleWeightLuma(TColor c);

// Lightens by amount / 256 of the colour's own luma, truncated; a negative amount darkens.
TColor ShadeByLuma(TColor c, int amount);

// Darkens until the luma is at least own_drop / 256 below the colour's own and background_drop / 256
// below the background's. The result is opaque.
TColor DarkenForContrast(TColor c, TColor background, int own_drop, int background_drop);
// The translucent black that darkens `c` as far when laid over it.
TColor ShadowForContrast(TColor c, TColor background, int own_drop, int background_drop);

// The shades lie amount * luma / 256 levels below and above the colour. Returns that distance.
float MakeShadeAmount(TColor c, TColor& dark, TColor& light, float amount);

// As MakeShadeAmount with one amount for each side. Returns the light shade.
TColor MakeShadePair(TColor c, TColor& dark, TColor& light, float dark_amount, float light_amount);

struct TColorShades {
    TColor Base;
    TColor Dark;
    TColor Light;
    float Amount = 0;  // levels from Base to either shade
};

float InitColorShades(TColorShades& shades, TColor c, float amount);

// Factor -1 gives the dark shade, 0 the base and 1 the light shade.
TColor ShadeColor(const TColorShades& shades, float factor);

// Hue, lightness, saturation and the channels all run from 0 to 1. Hue 0 is red, 1/3 green, 2/3 blue.
void HLSToRGB(float h, float l, float s, float& r, float& g, float& b);
void RGBToHLS(float r, float g, float b, float& h, float& l, float& s);
TColor HLSToColor(float h, float l, float s);
void ColorToHLS(TColor c, float& h, float& l, float& s);

}  // namespace zazodi
