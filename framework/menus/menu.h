#pragma once

#include "framework/menus/menu_item.h"

namespace zazodi {

class TMessageWindow;

enum TMenuAutoFlag { maAutomatic, maManual };

// A tree of menu items.
class TMenu : public TComponent {
public:
    TMenuAutoFlag AutoHotkeys = maAutomatic;
    TMenuAutoFlag AutoLineReduction = maAutomatic;

    // The invisible root, whose children are the top level.
    TMenuItem* Items() const { return items_; }
    // A new item of the class that suits this menu, owned by it and not yet inserted.
    virtual TMenuItem* CreateMenuItem();
    virtual HMENU GetHandle() { return items_->GetHandle(); }

    // Clicks the item that has the shortcut, if it may be clicked. The handlers that would have run while the user
    // opened the way to it run first, so that they can enable or disable it.
    bool IsShortCut(TShortCut shortcut);

protected:
    void SetUp() override;
    void TearDown() override;

    // The top level is about to be used.
    virtual void PrepareItems() {}

private:
    TWeakRef<TMenuItem> items_;
    std::shared_ptr<TMessageWindow> command_window_;
};

// The menu of a menu bar. Its commands are posted to the form that owns it.
class TMainMenu : public TMenu {};

// The hidden window that turns a posted WM_COMMAND into a click. It exists while any menu does.
HWND PopupListWindow();

}  // namespace zazodi
