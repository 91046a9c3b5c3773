#include "runtime/tools/color_math.h"

#include "base/numeric.h"
#include "runtime/tools/number_tools.h"

namespace zazodi {
namespace {

constexpr int kFullWeightedLuma = 1 << 24;
constexpr float kThirdTurn = 1.0f / 3;
constexpr float kTwoThirdsTurn = 2.0f / 3;

// With 14 fractional bits, so that a further factor of 256 still fits 32 bits.
std::uint32_t CoarseLuma(TColor c) {
    return c.R() * 4899 + c.G() * 9617 + c.B() * 1868;
}

// By how much the luma of `c` has to fall, with 22 fractional bits.
std::uint32_t ContrastDrop(TColor c, TColor background, int own_drop, int background_drop) {
    const std::uint32_t luma = CoarseLuma(c);
    return luma * 256 - std::min(luma * (256u - own_drop), CoarseLuma(background) * (256u - background_drop));
}

float WrapHue(float hue) {
    if (hue < 0)
        return hue + 1;
    return hue > 1 ? hue - 1 : hue;
}

float ChannelAtHue(float low, float high, float hue) {
    hue = WrapHue(hue);
    if (hue < 1.0f / 6)
        return low + (high - low) * 6 * hue;
    if (hue < 0.5f)
        return high;
    if (hue < kTwoThirdsTurn)
        return low + (high - low) * (kTwoThirdsTurn - hue) * 6;
    return low;
}

}  // namespace

float LumaFraction(TColor c) {
    return static_cast<float>(WeightedLuma(c)) / kFullWeightedLuma;
}

double SingleWeightLuma(TColor c) {
    constexpr auto kRed = static_cast<float>(0.299 / 256);
    constexpr auto kGreen = static_cast<float>(0.587 / 256);
    constexpr auto kBlue = static_cast<float>(0.114 / 256);
    return static_cast<double>(kRed) * c.R() + static_cast<double>(kGreen) * c.G() + static_cast<double>(kBlue) * c.B();
}

TColor ShadeByLuma(TColor c, int amount) {
    return ColorAdd(c, static_cast<int>(MulDiv64(WeightedLuma(c), amount, kFullWeightedLuma)));
}

TColor DarkenForContrast(TColor c, TColor background, int own_drop, int background_drop) {
    return ColorAdd(c, -static_cast<int>(ContrastDrop(c, background, own_drop, background_drop) >> 22)).Opaque();
}

TColor ShadowForContrast(TColor c, TColor background, int own_drop, int background_drop) {
    const std::uint32_t drop = ContrastDrop(c, background, own_drop, background_drop);
    return clBlack.WithAlpha(SaturateByte(drop / std::max(CoarseLuma(c), 1u)));
}

float MakeShadeAmount(TColor c, TColor& dark, TColor& light, float amount) {
    MakeShadePair(c, dark, light, amount, amount);
    return amount * LumaFraction(c);
}

TColor MakeShadePair(TColor c, TColor& dark, TColor& light, float dark_amount, float light_amount) {
    const float luma = LumaFraction(c);
    dark = ColorAdd(c, Round(-luma * dark_amount));
    light = ColorAdd(c, Round(luma * light_amount));
    return light;
}

float InitColorShades(TColorShades& shades, TColor c, float amount) {
    shades.Base = c;
    shades.Amount = MakeShadeAmount(c, shades.Dark, shades.Light, amount);
    return shades.Amount;
}

TColor ShadeColor(const TColorShades& shades, float factor) {
    return ColorAdd(shades.Base, Round(shades.Amount * factor));
}

void HLSToRGB(float h, float l, float s, float& r, float& g, float& b) {
    if (s <= 0) {
        r = g = b = l;
        return;
    }
    const float high = l <= 0.5f ? l * (1 + s) : l + s - l * s;
    const float low = 2 * l - high;
    r = ChannelAtHue(low, high, h + kThirdTurn);
    g = ChannelAtHue(low, high, h);
    b = ChannelAtHue(low, high, h - kThirdTurn);
}

void RGBToHLS(float r, float g, float b, float& h, float& l, float& s) {
    const float high = Max3(r, g, b);
    const float low = Min3(r, g, b);
    l = (high + low) / 2;
    if (high == low) {
        h = s = 0;
        return;
    }
    const float range = high - low;
    s = range / (l < 0.5f ? high + low : 2 - high - low);

    const auto distance = [&](float channel) { return ((high - channel) / 6 + range / 2) / range; };
    if (r == high)
        h = distance(b) - distance(g);
    else if (g == high)
        h = kThirdTurn + distance(r) - distance(b);
    else
        h = kTwoThirdsTurn + distance(g) - distance(r);
    h = WrapHue(h);
}

TColor HLSToColor(float h, float l, float s) {
    float r, g, b;
    HLSToRGB(h, l, s, r, g, b);
    const auto to_byte = [](float channel) { return SaturateByte(Round(channel * 255)); };
    return TColor::FromRGB(to_byte(r), to_byte(g), to_byte(b));
}

void ColorToHLS(TColor c, float& h, float& l, float& s) {
    RGBToHLS(c.R() / 255.0f, c.G() / 255.0f, c.B() / 255.0f, h, l, s);
}

}  // namespace zazodi
