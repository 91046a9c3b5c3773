#pragma once

#include "controls/menu/quick_menu_prop.h"
#include "framework/menus/menu_item.h"

namespace zazodi {

// A window of an open menu, as far as the menu's owner needs to know it.
struct TQuickMenuLevel {
    TQuickMenuProp Props;
    // Whose children the window shows.
    TWeakRef<TMenuItem> ParentItem;
    // 0 for the first window.
    int Level = 0;
    TWeakRef<TMenuItem> HoveredItem;
    // The item whose submenu is open.
    TWeakRef<TMenuItem> SubmenuItem;
};

// Set while an item's OnMeasureItem or drawing handler runs. The canvas that those get is a TQuickControlCanvasEx, and
// for drawing it has the bitmap.
inline TQuickMenuLevel* CurrentMenuWindow = nullptr;

}  // namespace zazodi
