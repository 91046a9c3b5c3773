#include "controls/menu/quick_popup_menu.h"

#include "controls/core/quick_menu_link.h"
#include "controls/metrics/ui_settings.h"
#include "framework/controls/win_control.h"
#include "framework/system/text.h"
#include "graphics/dib.h"

namespace zazodi {
namespace {

// The host shows hints in large type, which makes them a magnifier for the captions.
void HintWithCaptions(const TMenuItem& parent) {
    for (TMenuItem* const item : parent.Items()) {
        if (!item->Enabled || !item->Visible)
            continue;
        if (item->Hint.empty() && item->Caption.size() > 1 && MenuSeparatorKind(item->Caption) == mskNone)
            item->Hint = ReplaceAll(item->Caption, L"&", L"");
        HintWithCaptions(*item);
    }
}

HWND CommandTarget(const TMenuItem& item) {
    const auto* const main_menu = dynamic_cast<const TMainMenu*>(item.GetParentMenu());
    auto* const owner = main_menu ? dynamic_cast<TWinControl*>(main_menu->Owner()) : nullptr;
    return owner ? owner->Handle() : PopupListWindow();
}

}  // namespace

TQuickPopupMenu::TQuickPopupMenu() = default;
TQuickPopupMenu::~TQuickPopupMenu() = default;

void TQuickPopupMenu::TearDown() {
    CloseIfOpen();
    TPopupMenu::TearDown();
}

void TQuickPopupMenu::Notification(TComponent* component, TOperation operation) {
    TPopupMenu::Notification(component, operation);
    if (operation != opRemove || component != opener_ || !component->Destroying())
        return;
    opener_ = nullptr;
    for (TMenuItem* const item : std::exchange(posted_items_, {})) {
        if (item)
            item->RevokeCommand();
    }
    CloseIfOpen();
}

void TQuickPopupMenu::CloseIfOpen() {
    if (OpenMenu == this)
        CloseQuickMenu();
}

TMenuItem* TQuickPopupMenu::CreateMenuItem() {
    return Create<TQuickMenuItem>(this);
}

void TQuickPopupMenu::SetOptions(TQuickPopupOptions value) {
    options_ = value;
    if (OpenMenu == this)
        QuickMenus->UpdateStackAlpha();
}

void TQuickPopupMenu::DoPopup() {
    ItemDragged = false;
    TPopupMenu::DoPopup();
}

void TQuickPopupMenu::PopupEx(int x, int y, TComponent* popup_component, TMenuItem* root_item) {
    const TKeepAlive keep(this);
    const TWeakRef<TComponent> given_opener = popup_component;
    const TWeakRef<TMenuItem> root = root_item ? root_item : Items();
    CloseQuickMenu();
    if (Destroying() || IsQuickMenuOpen() || !root || given_opener != popup_component)
        return;

    if (popup_component)
        PopupComponent = popup_component;
    WatchOpener();
    const TComponent* const opener = opener_;
    PopupPoint = {x, y};
    if (!root_item)
        DoPopup();
    else if (!AnnounceRootItem(*root))
        return;
    if (Destroying() || !root || opener_ != opener)
        return;

    if (HighVisibilityOn)
        HintWithCaptions(*root);
    if (QuickMenus)
        QuickMenus->Run(*this, *root);
}

void TQuickPopupMenu::WatchOpener() {
    posted_items_.clear();
    opener_ = PopupComponent;
    if (PopupComponent)
        PopupComponent->FreeNotification(this);
}

bool TQuickPopupMenu::AnnounceRootItem(TMenuItem& root) {
    const TKeepAlive keep(&root);
    if (auto* const home = dynamic_cast<TQuickPopupMenu*>(root.GetParentMenu())) {
        home->PopupComponent = PopupComponent;
        home->DoPopup();
    }
    return root.Enabled && !root.Destroying() && Fire(OnSelectItem, &root);
}

void TQuickPopupMenu::PostItemCommand(TMenuItem& item) {
    posted_items_.emplace_back(&item);
    PostMessageW(CommandTarget(item), WM_COMMAND, item.Command(), 0);
}

bool CloseQuickMenu() {
    if (!IsQuickMenuOpen())
        return false;
    QuickMenus->Close();
    return true;
}

bool CloseQuickMenuOnOutsideClick() {
    return OpenMenu && OpenMenu->Options().Has(poClickAnyOutside) && CloseQuickMenu();
}

int QuickMenuHostKey(std::intptr_t code, std::intptr_t value) {
    return OpenMenu && QuickMenus->HandleHostKey(code, value);
}

}  // namespace zazodi
