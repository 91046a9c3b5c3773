#pragma once

#include "controls/menu/quick_menu_item.h"

namespace zazodi {

class TStringList;

// What the components of a path become. Any other value counts as mgHeaders.
enum TMenuGrouping : int {
    mgSubmenus,
    mgAlternating,  // a header, a submenu, a header...
    mgHeaders,
};

enum TFillMenuOption { fmoTagFromObject };  // instead of from the line's index
using TFillMenuOptions = TFlags<TFillMenuOption>;

using TOnMenuItemCreated = std::function<void(TQuickMenuItem* item)>;

// With an empty separator no line has a path.
inline std::wstring MenuPathSeparator = L"\\";

// The parent owns the item. A negative index appends.
TQuickMenuItem* AddMenuItem(TMenuItem* parent, int index, std::wstring caption, TNotifyEvent on_click = {});

// Adds an item for each line, grouped by the path that the line starts with. `on_item_created` sees each before it is
// inserted, and none of the groups.
void FillMenuFromList(TMenuItem* parent, const TStringList& list, TMenuGrouping mode, std::intptr_t tag_base,
                      const TNotifyEvent& on_click, const TOnMenuItemCreated& on_item_created = {},
                      TFillMenuOptions options = {});

}  // namespace zazodi
