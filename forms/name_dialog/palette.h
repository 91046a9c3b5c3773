#pragma once

#include <array>

#include "base/color.h"

// The colours that the name dialog offers: all muted enough to carry light text.
namespace zazodi {

inline constexpr int kPaletteHues = 21;
// Five lightnesses, each in five saturations; both descend.
inline constexpr int kShadesPerHue = 25;
inline constexpr int kPaletteSize = kPaletteHues * kShadesPerHue;

TColor PaletteColor(int index);

// Once round the hues, from the colour's own, at its lightness and saturation.
std::array<TColor, 16> HueCircle(TColor color);

// The colour's hue and saturation, as a background for selected text.
TColor SelectionShade(TColor color);

}  // namespace zazodi
