/*
 * Shows a popup menu at a screen point, after OnPopup has had its chance to change the items.
 */
#include "framework/menus/popup_menu.h"

namespace zazodi {

void TPopupMenu::Popup(int x, int y) {
    constexpr UINT kAlignments[] = {TPM_LEFTALIGN, TPM_RIGHTALIGN, TPM_CENTERALIGN};
    const TKeepAlive keep(this);
    PopupPoint = {x, y};
    DoPopup();
    // The OnPopup handler may have destroyed the menu.
    if (Destroying())
        return;
    const UINT flags = kAlignments[Alignment] | (TrackButton == tbRightButton ? TPM_RIGHTBUTTON : TPM_LEFTBUTTON);
    TrackPopupMenuEx(GetHandle(), flags, x, y, PopupListWindow(), nullptr);
}

}  // namespace zazodi
