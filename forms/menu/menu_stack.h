#pragma once

#include "forms/menu/menu_window.h"

namespace zazodi {

class TQuickTimer;

// How long the mouse rests on an item, in milliseconds, before its submenu opens.
inline int SubmenuDelay = 300;

// The windows of one showing of a menu, the first at the bottom, and the running of their items.
//
// Nearly everything here raises events whose handlers may close the menu or free items. The menu's memory is the
// caller's to keep.
class TMenuStack final : public IMenuWindowStack {
public:
    explicit TMenuStack(TQuickPopupMenu& menu);
    TMenuStack(const TMenuStack&) = delete;
    TMenuStack& operator=(const TMenuStack&) = delete;
    ~TMenuStack();

    TQuickPopupMenu& Menu() const { return menu_; }
    // For good: nothing opens afterwards.
    bool Closed() const { return closed_; }
    const std::vector<TQuickPopupMenuWindow*>& Windows() const { return windows_; }
    TQuickPopupMenuWindow* TopWindow() const { return windows_.empty() ? nullptr : windows_.back(); }
    TQuickPopupMenuWindow* HotWindow() const { return hot_window_; }
    // Each answers the topmost such window, or null.
    TQuickPopupMenuWindow* WindowAtPoint(TPoint screen_pos) const;
    TQuickPopupMenuWindow* WindowShowing(const TMenuItem* item) const;
    TQuickPopupMenuWindow* WindowOfChildren(const TMenuItem* item) const;

    // Opens the children of `item` on top of the stack, unless none is visible.
    void OpenWindow(TMenuItem& item, int x, int y);
    // With those above it. Null stands for the first window.
    void CloseWindow(TQuickPopupMenuWindow* window) override;
    void CloseWindowsAbove(const TQuickPopupMenuWindow* window) override;
    void SetHotWindow(TQuickPopupMenuWindow* window) override;
    void UpdateStackAlpha();

    // Opens a submenu, or posts a leaf's command and closes the menu. `shift` tells how the item was clicked.
    void ExecuteItem(TMenuItem& item, TShiftState shift);

    // When the timer fires, the item's submenu opens, or else a sibling's closes.
    TMenuItem* PendingItem() const { return pending_item_; }
    void StartSubmenuTimer(TMenuItem& item);
    void StopSubmenuTimer();

    // Once, when the last window has gone.
    std::function<void()> OnClosed;

    // Set when a window opens under a pressed button, whose release is then no click; with the cursor at that time.
    bool IgnoreButtonUp = false;
    TPoint OpenPoint;

private:
    template <typename Condition>
    TQuickPopupMenuWindow* FindMenuWindow(Condition matches) const;
    bool Contains(const TQuickPopupMenuWindow* window) const;

    TQuickPopupMenuWindow& PushWindow(TMenuItem& item);
    void PlaceSubmenu(TQuickPopupMenuWindow& window, const TRect& item_rect, TPoint at);
    void NotePressedButtons(const TQuickPopupMenuWindow& window);
    void PopWindow();

    void OpenSubmenu(TMenuItem& item);
    void ChooseItem(TMenuItem& item);
    void RunItemInPlace(TMenuItem& item, bool by_mouse);
    void SubmenuTimerFired();

    TQuickPopupMenu& menu_;
    const HWND saved_active_window_ = GetActiveWindow();
    // A window leaves before it is freed.
    std::vector<TQuickPopupMenuWindow*> windows_;
    TQuickPopupMenuWindow* hot_window_ = nullptr;
    UniqueComponent<TQuickTimer> submenu_timer_;
    TWeakRef<TMenuItem> pending_item_;
    bool closed_ = false;
};

}  // namespace zazodi
