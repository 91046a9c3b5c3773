#pragma once

#include <optional>
#include <vector>

#include "base/color.h"
#include "base/win32.h"

namespace zazodi::test {

// One call of a layered-window function.
struct TPresentedFrame {
    HWND Window = nullptr;
    // On the screen.
    TRect Bounds;
    int Alpha = 0;
    bool PerPixelAlpha = false;
    DWORD Flags = 0;
    std::optional<TRect> Dirty;
    // Top-down rows; empty unless the picture has 32 bits per pixel.
    std::vector<TPixel> Pixels;

    TPixel At(int x, int y) const { return Pixels.at(y * Bounds.Width() + x); }
};

// While it lives, notes what reaches the layered-window functions and then passes it on to Windows.
class TLayeredRecorder {
public:
    // Plain stands for a Windows without UpdateLayeredWindowIndirect.
    enum class Kind { Indirect, Plain };

    explicit TLayeredRecorder(Kind kind = Kind::Indirect);
    TLayeredRecorder(const TLayeredRecorder&) = delete;
    TLayeredRecorder& operator=(const TLayeredRecorder&) = delete;
    ~TLayeredRecorder();

    const TPresentedFrame& Last() const { return Frames.at(Frames.size() - 1); }

    std::vector<TPresentedFrame> Frames;

private:
    TLayeredRecorder* outer_;
    decltype(&UpdateLayeredWindowIndirect) replaced_indirect_;
    decltype(&UpdateLayeredWindow) replaced_plain_;
};

}  // namespace zazodi::test
