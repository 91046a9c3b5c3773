/*
 * Ties a tree of items to its menu and turns shortcuts and posted commands into clicks. All menus
 * share one hidden window, which passes WM_COMMAND on to DispatchMenuCommand. SetUp must run
 * before the items are used, as it creates the root and points it at the menu.
 */
#include "framework/menus/menu.h"

#include "framework/components/message_window.h"

namespace zazodi {
namespace {

// Being weak, it lets the window go with its last holder, and the next menu makes a new one.
std::weak_ptr<TMessageWindow> shared_command_window;

bool HandleCommand(TMessage& message) {
    return message.Msg == WM_COMMAND && DispatchMenuCommand(LOWORD(message.WParam));
}

std::shared_ptr<TMessageWindow> AcquireCommandWindow() {
    auto window = shared_command_window.lock();
    if (!window) {
        window = std::make_shared<TMessageWindow>(L"TPopupList", HandleCommand, TMessageWindow::Kind::TopLevel);
        shared_command_window = window;
    }
    return window;
}

// From the top level down, without the root.
std::vector<TWeakRef<TMenuItem>> SubmenusAbove(const TMenuItem& item) {
    std::vector<TWeakRef<TMenuItem>> submenus;
    // `item` must have a parent, as whatever FindShortCut returns does. For Open in File > Recent
    // the result is File, Recent.
    for (TMenuItem* above = item.Parent(); above->Parent(); above = above->Parent())
        submenus.insert(submenus.begin(), above);
    return submenus;
}

}  // namespace

void TMenu::SetUp() {
    TComponent::SetUp();
    command_window_ = AcquireCommandWindow();
    items_ = CreateMenuItem();
    items_->menu_ = this;
}

void TMenu::TearDown() {
    if (items_) {
        items_->menu_ = nullptr;
        items_->Free();
    }
    command_window_.reset();
    TComponent::TearDown();
}

TMenuItem* TMenu::CreateMenuItem() {
    return Create<TMenuItem>(this);
}

bool TMenu::IsShortCut(TShortCut shortcut) {
    const auto find = [&] { return shortcut != 0 && items_ ? items_->FindShortCut(shortcut) : nullptr; };
    if (!find())
        return false;

    const TKeepAlive keep(this);
    const auto submenus = SubmenusAbove(*find());
    PrepareItems();
    // A submenu freed by an earlier handler reads as null here and is passed over.
    for (TMenuItem* submenu : submenus) {
        if (submenu && submenu->CanClickByShortCut())
            submenu->Click();
    }

    // Those handlers may have rebuilt the menu.
    TMenuItem* const item = find();
    // The answer can be false even though submenu handlers have run.
    if (!item || !item->CanClickByShortCut())
        return false;
    const TKeepAlive keep_item(item);
    item->Click();
    return true;
}

HWND PopupListWindow() {
    const auto window = shared_command_window.lock();
    return window ? window->Handle() : nullptr;
}

}  // namespace zazodi
