/*
 * Scrolling is done in two independent halves: one shifts pixels already on the screen, the other
 * shifts the bounds of child controls and their windows. A pixel scroll is clipped in the
 * control's own coordinates, then translated to the window of its paint root, where it is
 * repainted, moved together with its update region, or simply moved. The child half leaves pixels
 * to its caller.
 */
#include "controls/paint/scrolling.h"

#include <vector>

#include "controls/core/quick_flags.h"
#include "controls/paint/invalidation.h"
#include "controls/paint/paint_root.h"
#include "controls/paint/regions.h"

namespace zazodi {
namespace {

void ScrollPixels(HWND window, const TRect& rect, TPoint by, HRGN uncovered, UINT flags) {
    const RECT corners = ToRECT(rect);
    ScrollWindowEx(window, by.X, by.Y, &corners, &corners, uncovered, nullptr, flags);
}

// Pixels that wait to be painted are as stale after the move as before it.
void ScrollWithPendingUpdate(HWND window, const TRect& rect, TPoint by) {
    const UniqueRegion pending = GetUpdateRegion(window);
    // First this holds the part of the rectangle that is already painted; later ScrollWindowEx
    // overwrites it with the uncovered strip. If nothing is painted yet, there are no pixels worth
    // moving.
    const UniqueRegion scratch = MakeRegion(rect);
    if (CombineRgn(scratch.get(), scratch.get(), pending.get(), RGN_DIFF) == NULLREGION)
        return;

    MoveRegion(pending.get(), by);
    const UniqueRegion stale = IntersectRegion(pending.get(), rect);
    const RECT corners = ToRECT(rect);
    // Drops the update region at its old place. With rows 0 to 100, rows 40 to 60 pending and a
    // move by -10, rows 30 to 50 and 90 to 100 are invalidated below.
    RedrawWindow(window, &corners, nullptr, RDW_VALIDATE | RDW_NOCHILDREN);
    ScrollPixels(window, rect, by, scratch.get(), 0);
    if (stale)
        CombineRgn(scratch.get(), scratch.get(), stale.get(), RGN_OR);
    InvalidateRgn(window, scratch.get(), FALSE);
}

}  // namespace

void ScrollControlRect(TWinControl* control, TRect rect, int dx, int dy, TScrollRectFlags flags) {
    if (!control->HandleAllocated() || (dx == 0 && dy == 0) || !control->Visible() ||
        !IsWindowVisible(control->WindowHandle()))
        return;
    if (!flags.Has(srNoClipToVisible))
        ClipToVisible(control, rect);
    if (rect.Empty())
        return;

    TPoint offset;
    const HWND window = FindPaintRoot(control, offset)->WindowHandle();
    if (flags.Has(srInvalidateOnly) || IsFadedInRoot(control))
        InvalidateControlRect(control, rect);
    else if (flags.Has(srKeepPendingUpdate))
        ScrollWithPendingUpdate(window, rect.Moved(offset), {dx, dy});
    else
        ScrollPixels(window, rect.Moved(offset), {dx, dy}, nullptr, SW_INVALIDATE);
}

int ScrollChildControls(TWinControl* control, int dx, int dy, UINT window_pos_flags) {
    if (dx == 0 && dy == 0)
        return 0;
    const TKeepAlive keep(control);
    int moved = 0;
    HDWP batch = BeginDeferWindowPos(static_cast<int>(control->WinControls().size()));
    for (TControl* const child : control->Controls()) {
        if (!IsScrollableChild(child))
            continue;
        ++moved;
        // The bounds change first, because Left and Top are read for the window below.
        child->UpdateBoundsRect(child->BoundsRect().Moved(dx, dy));
        const TWinControl* const windowed = child->AsWinControl();
        if (windowed && windowed->HandleAllocated() && batch) {
            // Flags passed by a caller need SWP_NOZORDER, since the null window otherwise means
            // HWND_TOP.
            const UINT flags = window_pos_flags | SWP_NOSIZE | (IsNonRootQuickControl(child) ? SWP_NOREDRAW : 0);
            batch = DeferWindowPos(batch, windowed->WindowHandle(), nullptr, child->Left(), child->Top(), 0, 0, flags);
        }
    }
    if (batch)
        EndDeferWindowPos(batch);
    if (moved > 0) {
        InvalidatePaintList(control);
        control->Realign();
    }
    return moved;
}

}  // namespace zazodi
