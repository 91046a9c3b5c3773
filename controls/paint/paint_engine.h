#pragma once

#include "framework/controls/win_control.h"

// The WM_PAINT of a quick control carries a device context in WParam, or 0 for a window's own painting, and may carry
// in LParam a TDIB section to draw into, with origin and clip set to match its device context.
namespace zazodi {

class TDIB;

// The WM_PAINT handler of a windowed control or form with a quick canvas.
void QuickPaintHandler(TWinControl* control, TMessage& message);

// The WM_PAINT handler of a windowless quick control whose parent goes by no paint list.
void QuickGraphicPaintHandler(TControl* control, TMessage& message);

// Paints the control's whole root, within the bitmap's clip, so that the control's corner lands on (x, y).
void RenderControlToDIB(TControl* control, TDIB& bitmap, int x, int y);

}  // namespace zazodi
