#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "base/handles.h"
#include "runtime/font_cache_library.h"

namespace zazodi::test {

// An area of pixels in a frame of guard pixels that no drawing may touch.
struct Surface {
    static constexpr int kWidth = 96, kHeight = 48, kGuard = 4, kRowLength = kWidth + 2 * kGuard;

    std::vector<TPixel> pixels = std::vector<TPixel>(kRowLength * (kHeight + 2 * kGuard));

    TPixel& At(int x, int y) { return pixels[(y + kGuard) * kRowLength + x + kGuard]; }

    // The box of everything that is not transparent, guard pixels included.
    TRect Ink() {
        TRect ink{kWidth, kHeight, 0, 0};
        for (int y = -kGuard; y < kHeight + kGuard; ++y) {
            for (int x = -kGuard; x < kWidth + kGuard; ++x) {
                if (At(x, y).Value != 0)
                    ink = {std::min(ink.Left, x), std::min(ink.Top, y), std::max(ink.Right, x + 1),
                           std::max(ink.Bottom, y + 1)};
            }
        }
        return ink;
    }
};

// A font of the library, used through its table alone. `request` holds the spacing, colour and alpha.
struct TestFont {
    explicit TestFont(const TQFontParams& params = {}, const char* file = "OpenSans-Regular.ttf")
        : object(FontCache_AcquireFont(file, &params)) {}

    // Answers the rectangle as it comes back.
    TRectF Run(const std::wstring& text, const TRectF& r, TQFFlags flags, Surface* surface = nullptr) {
        positions.assign(text.size() + 1, {-1, -1, -1});
        TQFRequest run = request;
        run.SetRect(r);
        run.Text = text.c_str();
        run.Flags = flags | QFL_CharPositions;
        run.Positions = positions.data();
        if (surface) {
            run.Target = &surface->At(0, 0);
            run.Stride = Surface::kRowLength * sizeof(TPixel);
            run.Width = Surface::kWidth;
            run.Height = Surface::kHeight;
        }
        lines = object->Render(&run);
        return run.Rect();
    }

    double Width(const std::wstring& text) { return Run(text, {}, QFL_Bounds).Width(); }

    UniqueInterface<IQFFont> object;
    TQFRequest request{.Color = TPixel(0xFFFFFFFF), .Alpha = 256, .MaxXSpacing = 8};
    std::vector<TQFCharPos> positions;
    int lines = 0;
};

}  // namespace zazodi::test
