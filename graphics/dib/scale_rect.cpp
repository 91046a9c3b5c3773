#include "graphics/dib.h"
#include "graphics/rows/pixel_rows.h"

namespace zazodi {

// Apart from the other row routines, which know nothing of bitmaps or of Windows.
void ScaleDIBRect32(TDIB& bitmap, TRect rect, std::uint16_t factor) {
    if (bitmap.BitCount() != 32 || !bitmap.ClipToClipRect(rect))
        return;
    for (int y = rect.Top; y < rect.Bottom; ++y) {
        void* const row = bitmap.PixelAddress(rect.Left, y);
        ScaleRow32(row, row, rect.Width(), factor);
    }
}

}  // namespace zazodi
