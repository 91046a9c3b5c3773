#pragma once

namespace zazodi {

class TControl;
class TWinControl;

// What controls need to know of the popup menus, which are built on them.
class IQuickMenus {
public:
    virtual bool IsOpen() const = 0;
    virtual bool IsMenuWindow(const TControl* form) const = 0;
    // Closes the open menu if any outside click may; true when it did.
    virtual bool CloseOnOutsideClick() = 0;

protected:
    ~IQuickMenus() = default;
};

// Set while the menu unit is started.
inline IQuickMenus* QuickMenus = nullptr;

// For WM_GESTURENOTIFY: while a menu stays open, windows outside it get no gestures. True when they were blocked, and
// the message needs no further handling.
bool BlockGesturesOutsideMenu(TWinControl* control);

}  // namespace zazodi
