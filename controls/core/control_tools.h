#pragma once

#include <span>

#include "framework/controls/win_control.h"

namespace zazodi {

// The bounds in the control's own coordinates.
inline TRect GetControlRect(const TControl* control) {
    return {0, 0, control->Width(), control->Height()};
}

inline TPoint GetControlPos(const TControl* control) {
    return control->BoundsRect().TopLeft();
}

inline std::span<TControl* const> GetGraphicChildList(const TWinControl* control) {
    return control->GraphicControls();
}

inline int GetGraphicChildCount(const TWinControl* control) {
    return static_cast<int>(control->GraphicControls().size());
}

// Opaque black without a parent.
TColor GetParentBackColor(const TControl* control);

// True when nobody would see an animation of the control.
bool IsGraphicControlHidden(const TControl* control);
bool IsControlHidden(const TWinControl* control);

// For a control that sizes itself: it stays anchored where it was.
void SetBoundsInLayout(TControl* control, int left, int top, int width, int height);

// Sets or clears bits of GWL_STYLE or GWL_EXSTYLE, writing only when that changes anything.
void SetWindowStyleBits(HWND window, int index, DWORD bits, bool on);

}  // namespace zazodi
