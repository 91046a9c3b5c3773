/*
 * Runs the process-wide endless drag on the globals of the header. A drag begins by hiding the
 * cursor and noting where it was; calls to GetRelativeDragDelta then read the movement and wrap
 * the cursor, and the end restores both. DragStartPos.X doubles as the running flag.
 */
#include "controls/value/relative_drag.h"

#include "controls/metrics/ui_settings.h"
#include "framework/controls/win_control.h"
#include "framework/forms/screen.h"
#include "runtime/os_functions.h"
#include "runtime/tools/rect_tools.h"

namespace zazodi {
namespace {

constexpr int kWarpMargin = 32;
constexpr int kPenDragSpeed = 3;

TRect WarpRectWithin(TRect area) {
    // A monitor from 0 to 1920 gives 32 to 1888, less if the cursor is clipped.
    if (RECT clip; GetClipCursor(&clip))
        ClipRectTo(area, ToRect(clip));
    return area.Grown(-kWarpMargin, -kWarpMargin);
}

// What sticks out on one side comes in again on the other.
int Warped(int p, int low, int high) {
    if (low >= high)
        return p;
    // With 32 to 1888, 10 becomes 1866 and 1900 becomes 44.
    return p < low ? p + high - low : p > high ? p + low - high : p;
}

}  // namespace

bool BeginRelativeDrag(TControl* control, TPoint screen_pos, TShiftState shift) {
    if (IsRelativeDragRunning())
        return false;
    try {
        ControlPointToPhysical(control, screen_pos);
        DragWarpRect = WarpRectWithin(Screen->MonitorFromPoint(screen_pos).BoundsRect);
    } catch (const std::exception&) {
        // The cursor is still visible and DragStartPos.X still MaxInt, so no drag counts as
        // running.
        return false;
    }
    ShowCursor(FALSE);
    DragStartPos = DragLastPos = screen_pos;
    DragShift = shift;
    // IsPenOrTouchDrag reads DragShift, which must be set first.
    DragSpeed = IsPenOrTouchDrag() ? kPenDragSpeed : 1;
    return true;
}

void GetRelativeDragDelta() {
    DragDelta = {};
    TPoint now;
    if (!GetPhysicalCursor(now))
        return;
    DragDelta = {(DragLastPos.X - now.X) * DragSpeed, (DragLastPos.Y - now.Y) * DragSpeed};
    DragLastPos = now;
    if (IsPenOrTouchDrag())
        return;
    const TPoint warped{Warped(now.X, DragWarpRect.Left, DragWarpRect.Right),
                        Warped(now.Y, DragWarpRect.Top, DragWarpRect.Bottom)};
    // The jump must not count as movement, so the next delta is measured from the new place; if
    // the cursor could not be moved, it is measured from the old one.
    if (warped != now && SetPhysicalCursor(warped))
        DragLastPos = warped;
}

bool EndRelativeDrag() {
    if (!IsRelativeDragRunning())
        return false;
    if (!IsPenOrTouchDrag())
        SetPhysicalCursor(DragStartPos);
    // Windows counts these calls, so this one must match the ShowCursor(FALSE) of the start
    // exactly once.
    ShowCursor(TRUE);
    DragStartPos.X = MaxInt;
    return true;
}

void ControlPointToPhysical(TControl* control, TPoint& point) {
    if (!os::LogicalToPhysicalPoint || !control)
        return;
    TWinControl* const top = control->Parent() ? control->Parent()->RootControl() : control->AsWinControl();
    if (top)
        LogicalToPhysical(top->ParentWindow() ? top->ParentWindow() : top->Handle(), point);
}

void StartWheels() {
    DragStartPos.X = MaxInt;
    DragWarpRect = WarpRectWithin(Screen->DesktopRect());
    ReadHighVisibility();
}

void StopWheels() {
    EndRelativeDrag();
}

}  // namespace zazodi
