/*
 * Helpers for mouse capture, touch, gestures and wheel messages that controls share. Capture is
 * tracked in CaptureOwner beside the framework's own record, so that a control gives back only
 * what it took. Points pass from one control to another by way of the screen.
 */
#include "controls/core/control_input.h"

namespace zazodi {

void BeginMouseCapture(TControl* control) {
    if (GetCaptureControl() != control)
        SetCaptureControl(control);
    // Set last: an EndMouseCapture that runs while the capture changes hands still finds the
    // former owner.
    CaptureOwner = control;
}

void EndMouseCapture(TControl* control) {
    if (CaptureOwner != control)
        return;
    // Cleared before the release, so that a nested call for the same control returns at once.
    CaptureOwner = nullptr;
    // When the drag ends because another window took the mouse, that window keeps it.
    if (GetCaptureControl() == control)
        SetCaptureControl(nullptr);
}

bool IsTouchGeneratedMouse(const TControl* control, TShiftState shift) {
    // ssCommand is the mark that TouchShiftState puts on a control's own calls, which tells them
    // from the events of the system.
    return control->ControlStyle.Has(csTouch) && shift.Has(ssTouch) && !shift.Has(ssCommand);
}

TShiftState TouchShiftState() {
    return KeyboardStateToShiftState() + TShiftState{ssLeft, ssTouch, ssCommand};
}

TPoint PointFromControl(const TControl* target, const TControl* source, TPoint point) {
    return target->ScreenToClient(source->ClientToScreen(point));
}

void ForwardGesture(TControl* target, const TControl* source, TGestureEventInfo info, bool& handled) {
    info.Location = PointFromControl(target, source, info.Location);
    // For other gestures TapLocation is passed on unconverted.
    if (info.GestureID == igiPressAndTap)
        info.TapLocation = PointFromControl(target, source, info.TapLocation);
    target->DoGesture(info, handled);
}

void CallControlContextMenu(TControl* control, TMessage message) {
    control->HandleContextMenu(message);
}

void RedirectMouseWheel(const TControl* control, TMessage& message, bool use_cm) {
    const TPoint pos = LParamToPoint(message.LParam);
    TControl* const target = FindDragTarget(pos, false);
    // message.Result stays untouched here, so the caller can still handle the wheel itself.
    if (!target || target == control)
        return;
    // The wheel handler may destroy the target.
    const TKeepAlive keep(target);
    if (use_cm) {
        message.Result = target->Perform(CM_MOUSEWHEEL, message.WParam, message.LParam);
    } else {
        const TShiftState shift = KeysToShiftState(GET_KEYSTATE_WPARAM(message.WParam));
        message.Result = target->DoMouseWheel(shift, GET_WHEEL_DELTA_WPARAM(message.WParam), pos);
    }
}

}  // namespace zazodi
