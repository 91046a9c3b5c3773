#pragma once

#include <algorithm>

#include "base/color.h"
#include "base/numeric.h"
#include "graphics/rows/color_ramp.h"

// Colours as four floats, low byte first, for gradients.
namespace zazodi {

constexpr TColorFloats AddFloats4(const TColorFloats& a, const TColorFloats& b) {
    return {a[0] + b[0], a[1] + b[1], a[2] + b[2], a[3] + b[3]};
}

constexpr TColorFloats SubFloats4(const TColorFloats& a, const TColorFloats& b) {
    return {a[0] - b[0], a[1] - b[1], a[2] - b[2], a[3] - b[3]};
}

constexpr TColorFloats ScaleFloats4(const TColorFloats& a, float factor) {
    return {a[0] * factor, a[1] * factor, a[2] * factor, a[3] * factor};
}

// A change of brightness that leaves alpha alone.
constexpr TColorFloats SetGrayDelta(float x) {
    return {x, x, x, 0};
}

constexpr TColorFloats AddToRGB(const TColorFloats& color, float x) {
    return AddFloats4(color, SetGrayDelta(x));
}

constexpr TColorFloats ColorToFloats(PackedColor auto color) {
    const auto byte = [color](int index) { return static_cast<float>(color.Byte(index)); };
    return {byte(0), byte(1), byte(2), byte(3)};
}

// `position` runs from 0 at `first` to 1 at `last`.
constexpr TColorFloats ColorBetween(TPixel first, TPixel last, float position) {
    const TColorFloats start = ColorToFloats(first);
    return AddFloats4(start, ScaleFloats4(SubFloats4(ColorToFloats(last), start), position));
}

// In the units of the vector engine's gradient tables.
constexpr TColorFloats ColorToFloats128(TColor color) {
    return ScaleFloats4(ColorToFloats(color), kAggGradientUnit);
}

// Rounded and clamped.
template <PackedColor Color = TPixel>
Color FloatsToColor(const TColorFloats& floats) {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i)
        value |= static_cast<std::uint32_t>(Round(std::max(0.0f, std::min(floats[i], 255.0f)))) << (8 * i);
    return Color(value);
}

}  // namespace zazodi
