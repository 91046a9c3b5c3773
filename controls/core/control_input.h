#pragma once

#include "framework/controls/win_control.h"

namespace zazodi {

// The control that took the mouse through BeginMouseCapture. Only ever compared.
inline const TControl* CaptureOwner = nullptr;

void BeginMouseCapture(TControl* control);
// Does nothing unless the control is the CaptureOwner.
void EndMouseCapture(TControl* control);

// True for the mouse event that Windows makes from a touch which the control takes itself.
bool IsTouchGeneratedMouse(const TControl* control, TShiftState shift);
// For the mouse handlers that a control calls from its DoTouch; IsTouchGeneratedMouse lets it pass.
TShiftState TouchShiftState();

// A client point of `source` as a client point of `target`.
TPoint PointFromControl(const TControl* target, const TControl* source, TPoint point);
void ForwardGesture(TControl* target, const TControl* source, TGestureEventInfo info, bool& handled);

// The framework's context-menu handling, whatever the control's class makes of the message.
void CallControlContextMenu(TControl* control, TMessage message);

// Hands a wheel message to the control under the mouse, unless that is `control`: as CM_MOUSEWHEEL, or else straight
// to its DoMouseWheel.
void RedirectMouseWheel(const TControl* control, TMessage& message, bool use_cm);

}  // namespace zazodi
