#include "tests/support/framework/window_pixels.h"

#include "base/handles.h"

namespace zazodi::test {

TWindowPixels::TWindowPixels(HWND window) {
    RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    RECT client{};
    GetClientRect(window, &client);
    size_ = ToRect(client).Size();

    const BITMAPINFO info{{sizeof(BITMAPINFOHEADER), size_.Width, -size_.Height, 1, 32, BI_RGB}};
    void* bits = nullptr;
    const UniqueBitmap bitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!bitmap)
        return;
    const UniqueMemoryDC memory(CreateCompatibleDC(nullptr));
    const ScopedSelect selected(memory.get(), bitmap.get());
    // Unlike GetDC, this leaves the child windows unclipped.
    const HDC source = GetDCEx(window, nullptr, DCX_CACHE);
    BitBlt(memory.get(), 0, 0, size_.Width, size_.Height, source, 0, 0, SRCCOPY);
    ReleaseDC(window, source);
    GdiFlush();
    const auto* const first = static_cast<const TPixel*>(bits);
    pixels_.assign(first, first + size_.Width * size_.Height);
}

}  // namespace zazodi::test
