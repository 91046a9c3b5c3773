#include "forms/layered/layered_surface.h"

#include "graphics/dib.h"
#include "runtime/os_functions.h"
#include "runtime/tools/rect_tools.h"
#include "runtime/windows/windows_tools.h"

namespace zazodi {

void PresentLayered(HWND window, const TDIB& picture, TPoint position, int alpha, int multiplier, const TRect* dirty) {
    const bool per_pixel = picture.BitCount() == 32;
    BLENDFUNCTION blend{.BlendOp = AC_SRC_OVER,
                        .SourceConstantAlpha = static_cast<BYTE>(std::int64_t{alpha} * multiplier >> 8),
                        .AlphaFormat = static_cast<BYTE>(per_pixel ? AC_SRC_ALPHA : 0)};
    const DWORD flags = per_pixel || blend.SourceConstantAlpha != kOpaqueAlpha ? ULW_ALPHA : ULW_OPAQUE;
    POINT destination = ToPOINT(position);
    SIZE size{picture.Width(), picture.Height()};
    POINT source{};

    if (os::UpdateLayeredWindowIndirect) {
        const RECT changed = dirty ? ToRECT(ClippedRect(*dirty, picture.GetBoundsRect())) : RECT{};
        const UPDATELAYEREDWINDOWINFO info{.cbSize = sizeof info,
                                           .pptDst = &destination,
                                           .psize = &size,
                                           .hdcSrc = picture.GetMemDC(),
                                           .pptSrc = &source,
                                           .pblend = &blend,
                                           .dwFlags = flags,
                                           .prcDirty = dirty ? &changed : nullptr};
        os::UpdateLayeredWindowIndirect(window, &info);
    } else if (UpdateLayeredWindowFunc) {
        UpdateLayeredWindowFunc(window, nullptr, &destination, &size, picture.GetMemDC(), &source, 0, &blend, flags);
    }
}

}  // namespace zazodi
