/*
 * Keeps a copy of each layered window frame and passes it on to Windows. While a TLayeredRecorder
 * lives, the program's two function pointers for such updates lead here; RecordPlain packs its
 * arguments into the indirect form, so RecordIndirect does all the recording. Frames go to the
 * recorder made last.
 */
#include "tests/support/forms/layered_recorder.h"

#include <gtest/gtest.h>

#include "runtime/os_functions.h"
#include "runtime/windows/windows_tools.h"

namespace zazodi::test {
namespace {

// The replaced functions have the system's signatures, with no room for a recorder, so they find
// it here.
TLayeredRecorder* current = nullptr;

std::vector<TPixel> PixelsOf(HDC dc) {
    BITMAP bitmap{};
    if (!GetObjectW(GetCurrentObject(dc, OBJ_BITMAP), sizeof bitmap, &bitmap) || bitmap.bmBitsPixel != 32)
        return {};
    // Taken as one run of rows without gaps, which 32 bits per pixel ensure: 10 x 4 gives 40
    // pixels.
    const auto* const first = static_cast<const TPixel*>(bitmap.bmBits);
    return {first, first + bitmap.bmWidth * bitmap.bmHeight};
}

BOOL WINAPI RecordIndirect(HWND window, const UPDATELAYEREDWINDOWINFO* info) {
    // Recorded before the call, so a refused frame is kept too. Position, size and blend must not
    // be null; a null dirty rectangle is stored as none.
    current->Frames.push_back({.Window = window,
                               .Bounds = Bounds(info->pptDst->x, info->pptDst->y, info->psize->cx, info->psize->cy),
                               .Alpha = info->pblend->SourceConstantAlpha,
                               .PerPixelAlpha = info->pblend->AlphaFormat == AC_SRC_ALPHA,
                               .Flags = info->dwFlags,
                               .Dirty = info->prcDirty ? std::optional(ToRect(*info->prcDirty)) : std::nullopt,
                               .Pixels = PixelsOf(info->hdcSrc)});
    const BOOL accepted = UpdateLayeredWindowIndirect(window, info);
    EXPECT_TRUE(accepted) << "Windows refused a layered frame: " << GetLastError();
    return accepted;
}

BOOL WINAPI RecordPlain(HWND window, HDC screen, POINT* position, SIZE* size, HDC picture, POINT* source, COLORREF key,
                        BLENDFUNCTION* blend, DWORD flags) {
    // The dirty rectangle, the last field, is left out and so is null.
    const UPDATELAYEREDWINDOWINFO info{sizeof info, screen, position, size, picture, source, key, blend, flags};
    return RecordIndirect(window, &info);
}

}  // namespace

TLayeredRecorder::TLayeredRecorder(Kind kind)
    : outer_(std::exchange(current, this)),
      replaced_indirect_(
          std::exchange(os::UpdateLayeredWindowIndirect, kind == Kind::Indirect ? RecordIndirect : nullptr)),
      replaced_plain_(std::exchange(UpdateLayeredWindowFunc, RecordPlain)) {}

// Puts back what the constructor found, so nested recorders must end in reverse order.
TLayeredRecorder::~TLayeredRecorder() {
    current = outer_;
    os::UpdateLayeredWindowIndirect = replaced_indirect_;
    UpdateLayeredWindowFunc = replaced_plain_;
}

}  // namespace zazodi::test
