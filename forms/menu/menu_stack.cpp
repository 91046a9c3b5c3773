#include "forms/menu/menu_stack.h"

#include <algorithm>
#include <ranges>

#include "controls/metrics/ui_settings.h"
#include "framework/components/guard.h"
#include "runtime/timing/quick_timer.h"
#include "runtime/tools/rect_tools.h"
#include "runtime/windows/input_tools.h"
#include "runtime/windows/windows_tools.h"

namespace zazodi {
namespace {

bool HasVisibleChild(const TMenuItem& item) {
    return std::ranges::any_of(item.Items(), &TMenuItem::Visible);
}

TMenuItem* DefaultChild(const TMenuItem& item) {
    const auto found = std::ranges::find_if(item.Items(), &TMenuItem::Default);
    return found == item.Items().end() ? nullptr : *found;
}

}  // namespace

TMenuStack::TMenuStack(TQuickPopupMenu& menu) : menu_(menu), submenu_timer_(CreateUnique<TQuickTimer>()) {
    submenu_timer_->OnTimer = [this](TComponent*) { SubmenuTimerFired(); };
}

TMenuStack::~TMenuStack() = default;

template <typename Condition>
TQuickPopupMenuWindow* TMenuStack::FindMenuWindow(Condition matches) const {
    const auto found = std::find_if(windows_.rbegin(), windows_.rend(), matches);
    return found == windows_.rend() ? nullptr : *found;
}

TQuickPopupMenuWindow* TMenuStack::WindowAtPoint(TPoint screen_pos) const {
    return FindMenuWindow([=](const auto* window) { return window->BoundsRect().Contains(screen_pos); });
}

TQuickPopupMenuWindow* TMenuStack::WindowShowing(const TMenuItem* item) const {
    return FindMenuWindow([=](const auto* window) { return window->Shows(item); });
}

TQuickPopupMenuWindow* TMenuStack::WindowOfChildren(const TMenuItem* item) const {
    return FindMenuWindow([=](const auto* window) { return window->ParentItem == item; });
}

bool TMenuStack::Contains(const TQuickPopupMenuWindow* window) const {
    return std::ranges::find(windows_, window) != windows_.end();
}

void TMenuStack::OpenWindow(TMenuItem& item, int x, int y) {
    const TKeepAlive keep_item(&item);
    TQuickPopupMenuWindow* const below = TopWindow();
    // The click lets a submenu fill itself.
    if (&item != menu_.Items())
        item.Click();
    item.RethinkLines();
    if (closed_ || TopWindow() != below || !HasVisibleChild(item))
        return;

    TQuickPopupMenuWindow& window = PushWindow(item);
    const TKeepAlive keep(&window);
    menu_.Fire(menu_.OnOpenWindow, &window);
    if (!below)
        window.Layout(x, y, menu_.Alignment);
    else if (Contains(&window))
        PlaceSubmenu(window, below->ItemRect(&item).Moved(below->ClientOrigin()), {x, y});
    window.Hover(window.ItemLayout().InitialItem(), hfScrollIntoView);
    if (!Contains(&window))
        return;

    UpdateStackAlpha();
    window.ShowAnimated();
    NotePressedButtons(window);
    if (TMenuItem* const initial = window.HoveredItem; initial && initial->Count() > 0)
        ExecuteItem(*initial, {});
}

TQuickPopupMenuWindow& TMenuStack::PushWindow(TMenuItem& item) {
    TQuickPopupMenuWindow* const below = TopWindow();
    auto* const window = Create<TQuickPopupMenuWindow>(&menu_);
    window->Props.CopyFrom(below ? below->Props : *QuickMenuProp);
    windows_.push_back(window);
    window->Attach(menu_, *this, item, below ? below->Level + 1 : 0);
    if (below)
        below->SubmenuItem = &item;
    return *window;
}

// A submenu that the screen's edge pushes over its item changes sides, and so do those that open from it.
void TMenuStack::PlaceSubmenu(TQuickPopupMenuWindow& window, const TRect& item_rect, TPoint at) {
    TQuickMenuProp& props = window.Props;
    const auto lay_out = [&](int right_side_x) {
        window.Layout(props.OpenLeft ? item_rect.Left : right_side_x, at.Y, props.OpenLeft ? paRight : paLeft);
    };
    lay_out(at.X);
    if (RectsOverlap(window.BoundsRect(), item_rect.Grown(-props.BorderWidth, -props.BorderWidth))) {
        props.OpenLeft = !props.OpenLeft;
        lay_out(item_rect.Right);
    }
}

void TMenuStack::NotePressedButtons(const TQuickPopupMenuWindow& window) {
    OpenPoint = CursorPos();
    const TRect inside = window.BoundsRect().Grown(-window.Props.BorderWidth, -window.Props.BorderWidth);
    IgnoreButtonUp |= IsKeyDown(VK_RBUTTON) || (IsKeyDown(VK_LBUTTON) && inside.Contains(OpenPoint));
}

// A handler that throws does not stop the closing, or the windows would outlive their stack.
void TMenuStack::CloseWindow(TQuickPopupMenuWindow* window) {
    if (!window && !windows_.empty())
        window = windows_.front();
    if (window) {
        const TKeepAlive keep(window);
        if (!std::exchange(window->Closing, true))
            Guarded([&] { menu_.Fire(menu_.OnCloseWindow, window); });
        while (Contains(window) && TopWindow() != window)
            CloseWindow(TopWindow());
        if (Contains(window))
            PopWindow();
    }
    if (windows_.empty() && !std::exchange(closed_, true)) {
        StopSubmenuTimer();
        OnClosed();
    }
}

void TMenuStack::PopWindow() {
    TQuickPopupMenuWindow* const window = windows_.back();
    windows_.pop_back();
    if (TopWindow())
        TopWindow()->SubmenuItem = nullptr;
    const bool was_hot = hot_window_ == window;
    if (was_hot)
        hot_window_ = nullptr;
    window->Retire();
    if (was_hot)
        Guarded([this] { SetHotWindow(TopWindow()); });
}

void TMenuStack::CloseWindowsAbove(const TQuickPopupMenuWindow* window) {
    if (Contains(window) && window != TopWindow())
        CloseWindow(windows_[window->Level + 1]);
}

void TMenuStack::SetHotWindow(TQuickPopupMenuWindow* window) {
    if (std::exchange(hot_window_, window) == window)
        return;
    if (WindowShowing(pending_item_) != window)
        StopSubmenuTimer();
    // The selections below lead to the hot window again, wherever the mouse strayed on its way there.
    for (int level = 0; hot_window_ && level < hot_window_->Level; ++level)
        windows_[level]->Hover(windows_[level]->SubmenuItem, {});
    UpdateStackAlpha();
}

void TMenuStack::UpdateStackAlpha() {
    if (menu_.Destroying())
        return;
    const bool translucent = MenuAnimLevel > malOpaque;
    int alpha = 255;
    bool stacking = false;
    for (TQuickPopupMenuWindow* const window : windows_ | std::views::reverse) {
        if (translucent && !stacking)
            alpha = window->Props.Alpha;
        window->SetTargetAlpha(alpha);
        stacking |= translucent && window == hot_window_ && menu_.Options().Has(poMultiAlphaBlend);
        if (stacking)
            alpha = std::max(alpha - window->Props.AlphaStep, window->Props.AlphaStep);
    }
}

void TMenuStack::ExecuteItem(TMenuItem& item, TShiftState shift) {
    if (closed_ || !IsClickable(item))
        return;
    const TKeepAlive keep(&item);
    const bool double_click = shift.Has(ssDouble);
    const bool keeps_open = GetMenuItemFlags(item).Has(qmfNoClose) && shift.HasAny({ssRight, ssTouch, ssPen});
    if (item.Count() > 0) {
        if (!double_click)
            OpenSubmenu(item);
        else if (TMenuItem* const child = DefaultChild(item); child && IsClickable(*child))
            ChooseItem(*child);
    } else if (double_click) {
        // The first click has run the item already.
        if (keeps_open)
            CloseWindow(nullptr);
    } else if (keeps_open) {
        RunItemInPlace(item, !shift.HasAny({ssTouch, ssPen}));
    } else {
        ChooseItem(item);
    }
}

void TMenuStack::ChooseItem(TMenuItem& item) {
    const TKeepAlive keep(&item);
    if (TQuickPopupMenuWindow* const window = WindowShowing(&item); window && FancyAnimations >= 1)
        window->FadeOutItem(item);
    if (!closed_)
        menu_.PostItemCommand(item);
    CloseWindow(nullptr);
}

void TMenuStack::RunItemInPlace(TMenuItem& item, bool by_mouse) {
    menu_.PostItemCommand(item);
    if (TQuickPopupMenuWindow* const window = WindowShowing(&item)) {
        window->InvalidateItem(&item);
        if (by_mouse)
            window->RestartHover(item);
    }
}

void TMenuStack::OpenSubmenu(TMenuItem& item) {
    if (WindowOfChildren(&item))
        return;
    CloseWindowsAbove(WindowShowing(&item));
    TQuickPopupMenuWindow* const window = TopWindow();
    if (!window || !window->Shows(&item))
        return;

    // The submenu's first item lines up with this one.
    const TQuickMenuStyle& style = window->Props;
    const TRect rect = window->ItemRect(&item).Moved(window->ClientOrigin());
    window->FlashArrow(item);
    OpenWindow(item, rect.Right + style.ItemMargins.Right, rect.Top - style.BorderWidth - style.ItemMargins.Top);
    // A window that appears under a resting mouse would otherwise take the selection.
    RemovePendingMouseMove(nullptr);
    if (IsWindow(saved_active_window_) && GetActiveWindow() != saved_active_window_)
        SetActiveWindow(saved_active_window_);
}

// A timer that is running towards the same delay runs on.
void TMenuStack::StartSubmenuTimer(TMenuItem& item) {
    pending_item_ = &item;
    submenu_timer_->SetInterval(item.Count() > 0 ? SubmenuDelay : SubmenuDelay * 3 / 2);
    submenu_timer_->SetEnabled(true);
}

void TMenuStack::StopSubmenuTimer() {
    submenu_timer_->SetEnabled(false);
    pending_item_ = nullptr;
}

void TMenuStack::SubmenuTimerFired() {
    TMenuItem* const item = pending_item_;
    StopSubmenuTimer();
    if (item && item->Count() > 0)
        ExecuteItem(*item, {});
    else
        CloseWindowsAbove(WindowShowing(item));
}

}  // namespace zazodi
