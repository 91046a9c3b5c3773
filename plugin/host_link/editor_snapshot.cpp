/*
 * Draws the editor's control into a 24-bit picture buffer supplied by the caller.
 * RenderEditorSnapshot finds the control, renders it to a borrowed bitmap and copies that into a
 * wrapper around the buffer. When there is no control, buffer or area, it returns with the
 * snapshot unchanged.
 */
#include "plugin/host_link/editor_snapshot.h"

#include <algorithm>

#include "controls/core/quick_win_control.h"
#include "controls/paint/paint_engine.h"
#include "graphics/dib.h"
#include "graphics/scratch_pool.h"

namespace zazodi {
namespace {

constexpr int kSnapshotBitCount = 24;

// The control itself, or else its first child that is one.
TQuickWinControl* FindQuickControl(TWinControl* control) {
    if (auto* const quick = dynamic_cast<TQuickWinControl*>(control); quick || !control)
        return quick;
    for (TWinControl* const child : control->WinControls()) {
        if (auto* const quick = dynamic_cast<TQuickWinControl*>(child))
            return quick;
    }
    return nullptr;
}

// The buffer runs bottom row first and without padding. A 100 by 50 picture has 300 bytes a row,
// so the top row starts at 49 * 300 = 14700 and the step is -300.
TDIB WrapHostBuffer(const TEditorSnapshot& snapshot) {
    const std::ptrdiff_t row_bytes = std::ptrdiff_t{snapshot.Width} * (kSnapshotBitCount / 8);
    std::byte* const top_row = static_cast<std::byte*>(snapshot.Pixels) + (snapshot.Height - 1) * row_bytes;
    return TDIB::CreateFromBuffer(top_row, snapshot.Width, snapshot.Height, -row_bytes, kSnapshotBitCount);
}

}  // namespace

void RenderEditorSnapshot(HWND editor, TEditorSnapshot& snapshot) {
    TQuickWinControl* const control = FindQuickControl(FindControl(editor));
    if (!control || !snapshot.Pixels)
        return;
    const TRect area{0, 0, std::min(control->Width(), snapshot.MaxWidth),
                     std::min(control->Height(), snapshot.MaxHeight)};
    if (area.Empty())
        return;

    const ScratchDIB picture = BorrowScratchDIB(area.Width(), area.Height(), false);
    RenderControlToDIB(control, *picture, 0, 0);
    // WrapHostBuffer reads these two, so they are set first.
    snapshot.Width = area.Width();
    snapshot.Height = area.Height();
    TDIB host_buffer = WrapHostBuffer(snapshot);
    picture->CopyRectTo(host_buffer, 0, 0, area);
}

}  // namespace zazodi
