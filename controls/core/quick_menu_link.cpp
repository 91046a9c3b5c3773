/*
 * Blocks all gestures on a window while a quick menu is open, provided that the window is not the
 * menu's own and CloseQuickMenuOnOutsideClick answers no.
 */
#include "controls/core/quick_menu_link.h"

#include "controls/menu/quick_popup_menu.h"
#include "framework/forms/form.h"
#include "runtime/os_functions.h"

namespace zazodi {

bool BlockGesturesOutsideMenu(TWinControl* control) {
    // The order matters: QuickMenus is dereferenced only once a menu is known to be open.
    if (!IsQuickMenuOpen() || QuickMenus->IsMenuWindow(GetParentForm(control)) || CloseQuickMenuOnOutsideClick())
        return false;
    GESTURECONFIG block_all{.dwID = 0, .dwWant = 0, .dwBlock = GC_ALLGESTURES};
    // The function is looked up at run time and may be null; the message then still counts as
    // handled.
    if (os::SetGestureConfig)
        os::SetGestureConfig(control->WindowHandle(), 0, 1, &block_all, sizeof block_all);
    return true;
}

}  // namespace zazodi
