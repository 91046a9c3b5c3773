#pragma once

namespace zazodi {

class TPopupMenu;
class TQuickCustomMemo;

// The memo's context menu, which also gives it its shortcuts. The memo owns it.
TPopupMenu* CreateMemoMenu(TQuickCustomMemo& memo);

}  // namespace zazodi
