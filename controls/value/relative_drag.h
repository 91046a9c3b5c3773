#pragma once

#include "base/numeric.h"
#include "framework/controls/input.h"

// A drag without end: the cursor is hidden, and wraps to the other side of the monitor before it meets an edge. There
// is one for the whole process. Positions are in physical screen pixels.
namespace zazodi {

class TControl;

// Where the cursor reappears; a control may move this before the end. X is MaxInt while no drag runs.
inline TPoint DragStartPos{MaxInt, 0};
inline TPoint DragLastPos;
// The movement that GetRelativeDragDelta last read, times DragSpeed. Up and left are positive.
inline TPoint DragDelta;
// As it was at the start.
inline TShiftState DragShift;
inline int DragSpeed = 1;
// The cursor is kept inside.
inline TRect DragWarpRect;

inline bool IsRelativeDragRunning() {
    return DragStartPos.X != MaxInt;
}

// A pen or a finger cannot be moved elsewhere, so its drag is faster instead of endless.
inline bool IsPenOrTouchDrag() {
    return DragShift.HasAny({ssTouch, ssPen});
}

// False when a drag is running already.
bool BeginRelativeDrag(TControl* control, TPoint screen_pos, TShiftState shift);
void GetRelativeDragDelta();
// False when none was running.
bool EndRelativeDrag();

// Converts a logical screen point as the window that hosts the control sees it.
void ControlPointToPhysical(TControl* control, TPoint& point);

void StartWheels();
void StopWheels();

}  // namespace zazodi
