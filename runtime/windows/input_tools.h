#pragma once

#include "framework/controls/input.h"

namespace zazodi {

class TControl;

// On the screen. The popup menus keep the anchor of a drag here.
inline TPoint LastClickPoint;

inline void SetLastClickPoint(int x, int y) {
    LastClickPoint = {x, y};
}

inline bool IsTouchShift(TShiftState shift) {
    return shift.Has(ssTouch);
}

// Releases the button on `source`, at its client point (x, y), and presses it on `target` at the same
// place on the screen.
void HandOverMousePress(TControl& source, TControl& target, TMouseButton button, TShiftState shift, int x, int y);

// Lets a control look again at what lies under a mouse that has not moved.
void SendMouseMoveAtCursor(TControl& control);

// Has Windows send a fresh mouse move, to whichever window lies under the cursor.
void ResetCursorPos();

}  // namespace zazodi
