#pragma once

#include "framework/menus/menu.h"

namespace zazodi {

// Which part of the menu lies at the popup point.
enum TPopupAlignment { paLeft, paRight, paCenter };
// With tbRightButton either button chooses an item.
enum TTrackButton { tbRightButton, tbLeftButton };

class TPopupMenu : public TMenu {
public:
    TPopupAlignment Alignment = paLeft;
    TTrackButton TrackButton = tbRightButton;
    // The menu opens by itself on a control's context click.
    bool AutoPopup = true;
    int HelpContext = 0;
    // What the menu was last opened for, and where on the screen.
    TWeakRef<TComponent> PopupComponent;
    TPoint PopupPoint{-1, -1};
    TNotifyEvent OnPopup;

    // Shows a system menu and returns when it has closed. The chosen item is clicked by a posted message.
    virtual void Popup(int x, int y);
    virtual void DoPopup() { Fire(OnPopup); }

protected:
    void PrepareItems() override { DoPopup(); }
};

}  // namespace zazodi
