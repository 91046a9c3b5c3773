/*
 * Adapts a menu item's response to clicks and shortcuts to its flags and radio state, and reads
 * the flags of an item of either class.
 */
#include "controls/menu/quick_menu_item.h"

namespace zazodi {

void TQuickMenuItem::Click() {
    if (!(RadioItem && Checked()))
        TMenuItem::Click();
}

bool TQuickMenuItem::CanClickByShortCut() const {
    return Flags.Has(qmfClickIfInvisible) || TMenuItem::CanClickByShortCut();
}

TQuickMenuItemFlags GetMenuItemFlags(const TMenuItem& item) {
    const auto* const quick = dynamic_cast<const TQuickMenuItem*>(&item);
    return quick ? quick->Flags : TQuickMenuItemFlags{};
}

}  // namespace zazodi
