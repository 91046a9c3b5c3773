#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "graphics/dib.h"

namespace zazodi::test {

using Values = std::vector<std::uint32_t>;

inline constexpr TPixel kBlack{0xFF000000};
inline constexpr TPixel kWhite{0xFFFFFFFF};
inline constexpr TPixel kRed{0xFFFF0000};
inline constexpr TPixel kGreen{0xFF00FF00};
inline constexpr TPixel kBlue{0xFF0000FF};

// The stored value of every pixel, row by row, whatever the origin. For 8 bits and more.
inline Values ValuesOf(const TDIB& bitmap) {
    Values values;
    const TRect whole = bitmap.ImageRect();
    GdiFlush();
    for (int y = whole.Top; y < whole.Bottom; ++y) {
        for (int x = whole.Left; x < whole.Right; ++x)
            std::memcpy(&values.emplace_back(), bitmap.PixelAddress(x, y), bitmap.BytesPerPixel());
    }
    return values;
}

inline void SetValues(TDIB& bitmap, const Values& values) {
    for (int i = 0; i < static_cast<int>(values.size()); ++i)
        std::memcpy(bitmap.PixelAddress(i % bitmap.Width(), i / bitmap.Width()), &values[i], bitmap.BytesPerPixel());
}

// The pixels count up from 1.
inline void Number(TDIB& bitmap) {
    Values values(bitmap.Width() * bitmap.Height());
    for (std::uint32_t i = 0; i < values.size(); ++i)
        values[i] = i + 1;
    SetValues(bitmap, values);
}

// The blue bytes as a picture: '.' for 0, then 1..9 and a..z, with a space between the rows.
inline std::string Sketch(const TDIB& bitmap) {
    std::string sketch;
    int column = 0;
    for (const std::uint32_t value : ValuesOf(bitmap)) {
        if (column > 0 && column % bitmap.Width() == 0)
            sketch += ' ';
        ++column;
        sketch += ".123456789abcdefghijklmnopqrstuvwxyz?"[std::min(value & 0xFF, 36U)];
    }
    return sketch;
}

}  // namespace zazodi::test
