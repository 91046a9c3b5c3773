#pragma once

#include "base/geometry.h"

// A border is a TRect that holds a thickness for each side.
namespace zazodi {

// What the border takes of the width, and of the height.
constexpr TSize BorderExtent(const TRect& border) {
    return {border.Left + border.Right, border.Top + border.Bottom};
}

constexpr TRect InsideBorder(const TRect& r, const TRect& border) {
    return {r.Left + border.Left, r.Top + border.Top, r.Right - border.Right, r.Bottom - border.Bottom};
}

}  // namespace zazodi
