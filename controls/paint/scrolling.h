#pragma once

#include "framework/controls/win_control.h"

namespace zazodi {

enum TScrollRectFlag {
    srKeepPendingUpdate,  // what still waits to be painted moves along
    srInvalidateOnly,
    srNoClipToVisible,
};
using TScrollRectFlags = TFlags<TScrollRectFlag>;

// Moves the pixels of a rectangle of the control on the screen, and invalidates what that uncovers.
void ScrollControlRect(TWinControl* control, TRect rect, int dx, int dy, TScrollRectFlags flags);

// Moves the scrollable children without repainting them, and answers how many there were.
int ScrollChildControls(TWinControl* control, int dx, int dy,
                        UINT window_pos_flags = SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);

}  // namespace zazodi
