#pragma once

#include <algorithm>

#include "base/win32.h"

namespace zazodi {

class TDIB;

inline constexpr int kOpaqueAlpha = 255;

constexpr TRect AtLeastOnePixel(const TRect& r) {
    return {r.Left, r.Top, std::max(r.Right, r.Left + 1), std::max(r.Bottom, r.Top + 1)};
}

// Makes a DIB section the picture of a layered window, which takes its size and moves to `position`. The whole is
// faded by alpha * multiplier / 256. Where Windows allows it, only `dirty` is read; null means everything.
void PresentLayered(HWND window, const TDIB& picture, TPoint position, int alpha, int multiplier,
                    const TRect* dirty = nullptr);

}  // namespace zazodi
