#pragma once

#include "framework/controls/win_control.h"

namespace zazodi {

// The menu bar that opened the current menu, if one did. It gets the moves and arrow keys that the menu cannot use.
inline TWeakRef<TControl> MenuBarControl;

inline void SetMenuBar(TControl* control) {
    MenuBarControl = control;
}

// The window through which the bar gets the mouse.
inline HWND MenuBarWindow() {
    if (!MenuBarControl)
        return nullptr;
    const TWinControl* const own = MenuBarControl->AsWinControl();
    const TWinControl* const window = own ? own : MenuBarControl->Parent();
    return window ? window->WindowHandle() : nullptr;
}

}  // namespace zazodi
