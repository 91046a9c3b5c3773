/*
 * Copies a window's client area or a part of the screen into a vector of pixels that outlives the
 * GDI objects used. Both constructors only choose the source and the area and leave the work to
 * Capture.
 */
#include "tests/support/framework/window_pixels.h"

#include "base/handles.h"

namespace zazodi::test {

TWindowPixels::TWindowPixels(HWND window) {
    RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    RECT client{};
    GetClientRect(window, &client);
    // Unlike GetDC, this leaves the child windows unclipped.
    const HDC source = GetDCEx(window, nullptr, DCX_CACHE);
    Capture(source, ToRect(client));
    ReleaseDC(window, source);
}

TWindowPixels::TWindowPixels(const TRect& screen_area) {
    Capture(ScopedWindowDC().get(), screen_area);
}

void TWindowPixels::Capture(HDC source, const TRect& area) {
    size_ = area.Size();
    // The negative height makes the rows run top-down, as At expects.
    const BITMAPINFO info{{sizeof(BITMAPINFOHEADER), size_.Width, -size_.Height, 1, 32, BI_RGB}};
    void* bits = nullptr;
    const UniqueBitmap bitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    // The size is already set here but the pixels stay empty, so At throws.
    if (!bitmap)
        return;
    const UniqueMemoryDC memory(CreateCompatibleDC(nullptr));
    const ScopedSelect selected(memory.get(), bitmap.get());
    BitBlt(memory.get(), 0, 0, size_.Width, size_.Height, source, area.Left, area.Top, SRCCOPY | CAPTUREBLT);
    // GDI may batch the copy, so it has to be finished before the bits are read directly.
    GdiFlush();
    const auto* const first = static_cast<const TPixel*>(bits);
    pixels_.assign(first, first + size_.Width * size_.Height);
}

}  // namespace zazodi::test
