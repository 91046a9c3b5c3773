#include "runtime/windows/input_tools.h"

#include "framework/controls/control.h"
#include "runtime/os_functions.h"

namespace zazodi {
namespace {

struct TButtonMessages {
    UINT Down;
    UINT Up;
    WPARAM Keys;
};

// By TMouseButton.
constexpr TButtonMessages kButtonMessages[] = {
    {WM_LBUTTONDOWN, WM_LBUTTONUP, MK_LBUTTON},
    {WM_RBUTTONDOWN, WM_RBUTTONUP, MK_RBUTTON},
    {WM_MBUTTONDOWN, WM_MBUTTONUP, MK_MBUTTON},
    {WM_XBUTTONDOWN, WM_XBUTTONUP, MAKEWPARAM(0, XBUTTON1)},
    {WM_XBUTTONDOWN, WM_XBUTTONUP, MAKEWPARAM(0, XBUTTON2)},
};

}  // namespace

void HandOverMousePress(TControl& source, TControl& target, TMouseButton button, TShiftState shift, int x, int y) {
    const TButtonMessages& messages = kButtonMessages[button];
    const WPARAM keys = messages.Keys | (shift.Has(ssShift) ? MK_SHIFT : 0) | (shift.Has(ssCtrl) ? MK_CONTROL : 0);
    const TPoint on_screen = source.ClientToScreen({x, y});

    // The release may free either control.
    const TWeakRef<TControl> receiver(&target);
    source.Perform(messages.Up, keys, PointToLParam({x, y}));
    if (receiver)
        receiver->Perform(messages.Down, keys, PointToLParam(receiver->ScreenToClient(on_screen)));
}

void SendMouseMoveAtCursor(TControl& control) {
    control.Perform(WM_MOUSEMOVE, 0, PointToLParam(control.ScreenToClient(CursorPos())));
}

void ResetCursorPos() {
    if (TPoint position; GetPhysicalCursor(position))
        SetPhysicalCursor(position);
}

}  // namespace zazodi
