/*
 * Keeps the tree of menu items, builds system menus from it and finds the item that a command
 * number belongs to. GetHandle makes a fresh menu on each call: at every level the lines and hot
 * keys are settled first, then the visible children are described and inserted. Describing an item
 * gives it a number through Command, recorded in items_by_command. A later WM_COMMAND brings that
 * number to DispatchMenuCommand, which clicks the item. TearDown frees the children, leaves the
 * parent and gives the number up.
 */
#include "framework/menus/menu_item.h"

#include <algorithm>
#include <map>

#include "framework/menus/hotkey.h"
#include "framework/menus/menu.h"

namespace zazodi {
namespace {

// The pointers do not own. An item's entry goes in RevokeCommand, which TearDown calls, so none
// outlives its item.
std::map<WORD, TMenuItem*> items_by_command;
WORD last_command = 0;

// Numbers go round, so that a command still in the queue does not reach the successor of a freed item.
WORD NextFreeCommand() {
    // Since 0 means no command, 65535 numbers are usable. With all of them taken the loop below
    // would never end.
    if (items_by_command.size() == MAXWORD)
        throw EOutOfResources(L"Too many menu items");
    do {
        ++last_command;
    } while (last_command == 0 || items_by_command.contains(last_command));
    return last_command;
}

MENUITEMINFOW DescribeForWindows(TMenuItem& item) {
    // Indexed by TMenuBreak, so the order must follow that enum.
    constexpr UINT kBreaks[] = {0, MFT_MENUBREAK, MFT_MENUBARBREAK};
    MENUITEMINFOW info{.cbSize = sizeof info, .fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID};
    info.fType = kBreaks[item.Break] | (item.IsLine() ? MFT_SEPARATOR : 0) | (item.RadioItem ? MFT_RADIOCHECK : 0);
    info.fState =
        (item.Enabled ? 0 : MFS_DISABLED) | (item.Checked() ? MFS_CHECKED : 0) | (item.Default() ? MFS_DEFAULT : 0);
    info.wID = item.Command();
    return info;
}

}  // namespace

void TMenuItem::TearDown() {
    Clear();
    if (parent_)
        std::erase(std::exchange(parent_, nullptr)->items_, this);
    RevokeCommand();
    TComponent::TearDown();
}

void TMenuItem::SetChecked(bool value) {
    if (value && RadioItem && parent_) {
        for (TMenuItem* sibling : parent_->items_) {
            if (sibling->RadioItem && sibling->GroupIndex == GroupIndex)
                sibling->checked_ = false;
        }
    }
    // Set after the loop, which clears this item along with its siblings.
    checked_ = value;
}

void TMenuItem::SetDefault(bool value) {
    if (value && parent_) {
        for (TMenuItem* sibling : parent_->items_)
            sibling->default_ = false;
    }
    default_ = value;
}

TMenu* TMenuItem::GetParentMenu() const {
    return parent_ ? parent_->GetParentMenu() : menu_;
}

TMenuItem* TMenuItem::Items(int index) const {
    if (index < 0 || index >= Count())
        throw EListError(index);
    return items_[index];
}

int TMenuItem::IndexOf(const TMenuItem* item) const {
    const auto found = std::ranges::find(items_, item);
    return found == items_.end() ? -1 : static_cast<int>(found - items_.begin());
}

void TMenuItem::Insert(int index, TMenuItem* item) {
    // A menu's root has no parent but has menu_ set, so it cannot be inserted anywhere either.
    if (item->parent_ || item->menu_)
        throw EInvalidOperation(L"Menu item inserted twice");
    if (index < 0 || index > Count())
        throw EListError(index);
    items_.insert(items_.begin() + index, item);
    item->parent_ = this;
}

void TMenuItem::Clear() {
    while (!items_.empty()) {
        TMenuItem* const child = items_.back();
        // The child is unlinked before it is freed, so its TearDown finds no parent and leaves
        // this list alone.
        items_.pop_back();
        child->parent_ = nullptr;
        child->Free();
    }
}

void TMenuItem::Click() {
    if (!Enabled)
        return;
    if (AutoCheck)
        SetChecked(!checked_);
    Fire(OnClick);
}

bool TMenuItem::CanClickByShortCut() const {
    return Visible && Enabled && (!parent_ || parent_->CanClickByShortCut());
}

TMenuItem* TMenuItem::FindShortCut(TShortCut shortcut) const {
    for (TMenuItem* child : items_) {
        // A shortcut of 0 would match the first item without one, so callers must rule it out, as
        // TMenu::IsShortCut does.
        if (TMenuItem* const found = child->ShortCut == shortcut ? child : child->FindShortCut(shortcut))
            return found;
    }
    return nullptr;
}

WORD TMenuItem::Command() {
    // An item being destroyed gets no new number, or the map would keep a pointer to it after
    // TearDown has revoked the old one.
    if (command_ == 0 && !Destroying()) {
        command_ = NextFreeCommand();
        items_by_command[command_] = this;
    }
    return command_;
}

void TMenuItem::RevokeCommand() {
    items_by_command.erase(std::exchange(command_, 0));
}

void TMenuItem::RethinkLines() {
    if (const TMenu* menu = GetParentMenu(); menu && menu->AutoLineReduction == maManual)
        return;
    // Every line is hidden at first. The last of a run comes back when an entry follows it, provided that it also
    // follows an entry or is a title.
    TMenuItem* waiting_line = nullptr;
    // In line, Open, line, line, Exit, line, with bare dashes, only the third line is shown: the
    // first follows no entry, the second gives way to the third, and nothing comes after the last.
    bool after_entry = false;
    for (TMenuItem* child : items_) {
        // A line that the program itself hid lacks the flag, so it stays hidden and does not wait.
        if (child->IsLine() && (child->Visible || child->hidden_as_needless_)) {
            child->Visible = false;
            child->hidden_as_needless_ = true;
            waiting_line = child;
        } else if (child->Visible) {
            if (waiting_line && (after_entry || waiting_line->Caption.size() > 1)) {
                waiting_line->Visible = true;
                waiting_line->hidden_as_needless_ = false;
            }
            waiting_line = nullptr;
            after_entry = true;
        }
    }
}

void TMenuItem::RethinkHotkeys() {
    if (const TMenu* menu = GetParentMenu(); menu && menu->AutoHotkeys == maManual)
        return;
    std::wstring taken;
    // Hidden children reserve their keys too. A caption without a key adds a 0, which does no harm
    // because only letters and digits are looked up.
    for (const TMenuItem* child : items_)
        taken += GetHotkey(child->Caption);
    for (TMenuItem* child : items_) {
        if (child->Visible && !child->IsLine() && !GetHotkey(child->Caption))
            AssignHotkey(child->Caption, taken);
    }
}

HMENU TMenuItem::GetHandle() {
    // This destroys the menu of the previous call, submenus included.
    handle_.reset(CreatePopupMenu());
    AppendChildrenTo(handle_.get());
    return handle_.get();
}

void TMenuItem::AppendChildrenTo(HMENU menu) {
    RethinkLines();
    RethinkHotkeys();
    for (TMenuItem* child : items_) {
        if (!child->Visible)
            continue;
        MENUITEMINFOW info = DescribeForWindows(*child);
        // `info` will point into this string, so it must live until the insertion. Windows sets
        // what follows the tab in a column of its own.
        std::wstring text = child->Caption + (child->ShortCut ? L'\t' + ShortCutToText(child->ShortCut) : L"");
        if (!child->IsLine()) {
            info.fMask |= MIIM_STRING;
            info.dwTypeData = text.data();
        }
        if (child->Count() > 0) {
            info.fMask |= MIIM_SUBMENU;
            // Once inserted, the submenu belongs to `menu` and is destroyed with it.
            info.hSubMenu = CreatePopupMenu();
            child->AppendChildrenTo(info.hSubMenu);
        }
        InsertMenuItemW(menu, GetMenuItemCount(menu), TRUE, &info);
    }
}

bool DispatchMenuCommand(WORD command) {
    const auto found = items_by_command.find(command);
    if (found == items_by_command.end())
        return false;
    // The click handler may free the item.
    const TKeepAlive keep(found->second);
    found->second->Click();
    return true;
}

}  // namespace zazodi
