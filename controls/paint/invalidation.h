#pragma once

#include "framework/controls/win_control.h"

// Invalidation goes to the window of the paint root, and to no child window.
namespace zazodi {

// Everything that the control may touch, whether it can be seen there or not.
void InvalidateControlArea(const TControl* control);

// The part of `rect`, in the parent's coordinates, where `child` can be seen. The child may be the parent itself.
void InvalidateInPaintRoot(TWinControl* parent, const TControl* child, const TRect& rect);

// A rectangle of a windowed control, with the children in it.
void InvalidateControlRect(TWinControl* control, const TRect& rect);

// Cuts `rect`, in the control's coordinates, to the box around what can be seen of it.
void ClipToVisible(TWinControl* control, TRect& rect);

// 256 is opaque, 0 invisible; in between the control is cross-faded over what lies below.
void SetPaintAlpha(TControl* control, int alpha);

}  // namespace zazodi
