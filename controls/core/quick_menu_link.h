#pragma once

#include <cstdint>

namespace zazodi {

class TControl;
class TMenuItem;
class TQuickPopupMenu;
class TWinControl;

// The way up to the windows and the loop of the popup menus, which are built on the controls.
class IQuickMenus {
public:
    // Shows the children of `root` at the menu's PopupPoint, and returns when they have closed. Sets OpenMenu
    // meanwhile.
    virtual void Run(TQuickPopupMenu& menu, TMenuItem& root) = 0;
    virtual bool IsMenuWindow(const TControl* form) const = 0;

    // These act on OpenMenu.
    virtual void Close() = 0;
    virtual void UpdateStackAlpha() = 0;
    virtual bool HandleHostKey(std::intptr_t code, std::intptr_t value) = 0;

protected:
    ~IQuickMenus() = default;
};

// Set while the menu unit is started.
inline IQuickMenus* QuickMenus = nullptr;

// For WM_GESTURENOTIFY: while a menu stays open, windows outside it get no gestures. True when they were blocked, and
// the message needs no further handling.
bool BlockGesturesOutsideMenu(TWinControl* control);

}  // namespace zazodi
