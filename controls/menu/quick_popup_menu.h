#pragma once

#include "controls/menu/popup_align.h"
#include "controls/menu/quick_menu_item.h"
#include "controls/menu/quick_menu_level.h"
#include "framework/menus/popup_menu.h"

namespace zazodi {

class TDIB;

enum TQuickPopupOption {
    poHideGutter,          // no column of check marks unless an item needs it
    poHideSubArrows,       // no column of arrows unless an item has children
    poMultiAlphaBlend,     // the windows below the hot one grow fainter
    poSingleColumn,        // one column wide, scrolling sideways
    poScrollOnMouseWheel,  // the wheel moves the selection, or the scroll bar when there is one
    poClickAnyOutside,     // a click on the opener is passed on like any other
    poEatClicks,           // the click that closes the menu is never passed on
};
using TQuickPopupOptions = TFlags<TQuickPopupOption>;

using TOnOpenWindow = std::function<void(TComponent* sender, TQuickMenuLevel* window)>;
using TOnSelectItem = std::function<void(TComponent* sender, TMenuItem* item)>;
using TOnCloseMenu = TNotifyEvent;

// A popup menu that we draw and run ourselves. It is filled like any other.
//
// While it is open the host's messages go on being dispatched, so anything may have been freed when Popup returns.
// Freeing the menu or its PopupComponent closes it, and a choice that has not been clicked yet is dropped.
class TQuickPopupMenu : public TPopupMenu {
public:
    TQuickPopupOptions Options() const { return options_; }
    void SetOptions(TQuickPopupOptions value);

    void Popup(int x, int y) override { PopupEx(x, y, nullptr, nullptr); }
    // Closes any open menu, and returns when this one has closed. `root_item` is whose children to show, if not Items.
    void PopupEx(int x, int y, TComponent* popup_component, TMenuItem* root_item);
    void DoPopup() override;
    // Has the item clicked once the messages now in the queue are handled.
    void PostItemCommand(TMenuItem& item);

    TMenuItem* CreateMenuItem() override;
    HMENU GetHandle() override { return nullptr; }

    // The events are raised by the menu's loop.
    using TPopupMenu::Fire;

    // Popup_Left puts the first window left of the point, Popup_Top above it.
    TPopupAlign PopupAlign = Popup_Right;
    // With poSingleColumn: when above 0, the first window's columns are all equally wide, and at least this.
    int ColumnWidth = 0;

    // For the click of an item that was dragged out: its picture, where it was grasped, and its hidden window.
    bool ItemDragged = false;
    std::unique_ptr<TDIB> DragImage;
    TPoint DragHotSpot;
    TWeakRef<TComponent> DragWindow;

    // Before the window is laid out; the handler may change its Props.
    TOnOpenWindow OnOpenWindow;
    TOnOpenWindow OnCloseWindow;
    // Also with `root_item` at the start, and with null at the end.
    TOnSelectItem OnSelectItem;
    TOnCloseMenu OnCloseMenu;

    TQuickPopupMenu();

protected:
    ~TQuickPopupMenu() override;
    void TearDown() override;
    void Notification(TComponent* component, TOperation operation) override;

private:
    void WatchOpener();
    bool AnnounceRootItem(TMenuItem& root);
    void CloseIfOpen();

    TQuickPopupOptions options_{poMultiAlphaBlend, poScrollOnMouseWheel};
    const TComponent* opener_ = nullptr;
    std::vector<TWeakRef<TMenuItem>> posted_items_;
};

// The menu whose loop runs; there is never more than one.
inline TQuickPopupMenu* OpenMenu = nullptr;

inline bool IsQuickMenuOpen() {
    return OpenMenu != nullptr;
}

// Both answer whether they closed a menu. The second closes only one with poClickAnyOutside.
bool CloseQuickMenu();
bool CloseQuickMenuOnOutsideClick();

// A navigation request of the host. 1 when a menu is open and knows the code, else 0.
int QuickMenuHostKey(std::intptr_t code, std::intptr_t value);

}  // namespace zazodi
