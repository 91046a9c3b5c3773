#pragma once

#include <vector>

#include "base/color.h"
#include "base/win32.h"

namespace zazodi::test {

// What a window's client area shows on the screen, child windows included, once all that is
// invalid in it has been painted.
class TWindowPixels {
public:
    explicit TWindowPixels(HWND window);
    // An area of the screen; the only way to see a layered window.
    explicit TWindowPixels(const TRect& screen_area);

    TSize Size() const { return size_; }
    // Without alpha, so that it compares equal to a control's Color.
    TColor At(int x, int y) const { return ToColor(pixels_.at(y * size_.Width + x)).WithAlpha(0); }
    // Top-down rows without padding.
    const std::vector<TPixel>& Pixels() const { return pixels_; }

private:
    void Capture(HDC source, const TRect& area);

    TSize size_;
    std::vector<TPixel> pixels_;
};

}  // namespace zazodi::test
