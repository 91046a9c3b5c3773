#include "forms/menu/menu_mouse.h"

#include <algorithm>
#include <cstdlib>

#include "controls/scroller/num_bar.h"
#include "forms/menu/drag_anchor.h"
#include "forms/menu/menu_bar_link.h"
#include "forms/menu/menu_keys.h"
#include "forms/menu/menu_stack.h"
#include "graphics/dib.h"

namespace zazodi {
namespace {

// Further than this from where the menu opened, releasing the button that opened it is a click.
constexpr int kOpeningPressReach = 16;
constexpr int kDragDistance = 8;

bool FurtherThan(int distance, TPoint a, TPoint b) {
    return std::abs(a.X - b.X) > distance || std::abs(a.Y - b.Y) > distance;
}

TMenuItem* ItemUnder(const TQuickPopupMenuWindow& window, TPoint screen_pos) {
    const TPoint pos = window.ScreenToClient(screen_pos);
    return window.ItemAt(pos.X, pos.Y);
}

bool HasFlag(const TMenuItem* item, TQuickMenuItemFlag flag) {
    return item && GetMenuItemFlags(*item).Has(flag);
}

WPARAM ClickSourceMark(TShiftState shift) {
    if (shift.Has(ssPen))
        return shift.Has(ssCommand) ? kPenCommandClickMark : kPenClickMark;
    return shift.Has(ssTouch) ? kTouchClickMark : 0;
}

}  // namespace

TMenuMouse::TMenuMouse(TMenuStack& stack) : stack_(stack) {
    DisarmItemDrag();
}

bool TMenuMouse::HandleMouse(const MSG& msg) {
    if (IsForScrollBar(msg))
        return false;
    if (msg.message == WM_LBUTTONUP || msg.message == WM_RBUTTONUP) {
        ReleaseCapture();
        if (std::exchange(stack_.IgnoreButtonUp, false))
            return true;
    }

    TQuickPopupMenuWindow* const window = stack_.WindowAtPoint(ToPoint(msg.pt));
    switch (msg.message) {
    case WM_MOUSEMOVE:
        return Move(msg, window);
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
        window ? Press(msg, *window) : ClickOutside(msg);
        break;
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
        Click(msg, window);
        break;
    case WM_MBUTTONDOWN:
    case WM_XBUTTONDOWN:
        if (!window)
            ClickOutside(msg);
        break;
    case WM_MOUSEWHEEL:
        TurnWheel(GET_WHEEL_DELTA_WPARAM(msg.wParam));
        break;
    }
    return true;
}

bool TMenuMouse::IsForScrollBar(const MSG& msg) const {
    return std::ranges::any_of(stack_.Windows(),
                               [&](const auto* window) { return IsChild(window->WindowHandle(), msg.hwnd); });
}

bool TMenuMouse::Move(const MSG& msg, TQuickPopupMenuWindow* window) {
    const TPoint pos = ToPoint(msg.pt);
    if (FurtherThan(kOpeningPressReach, pos, stack_.OpenPoint))
        stack_.IgnoreButtonUp = false;
    // Windows repeats the last move whenever a window appears, which must not undo what the keys have selected.
    const bool repeated = std::exchange(last_pos_, pos) == pos;
    if (!window || repeated)
        return !MenuBarControl || msg.hwnd != MenuBarWindow();

    const TKeepAlive keep(window);
    if (!IsItemDragArmed())
        HoverAt(*window, pos);
    else if (FurtherThan(kDragDistance, pos, LastClickPoint))
        DragOut(*window, pos);
    return true;
}

// The border, and the space below the end of a column, take the selection away.
void TMenuMouse::HoverAt(TQuickPopupMenuWindow& window, TPoint pos) {
    stack_.SetHotWindow(&window);
    if (window.Closing)
        return;
    const TWeakRef<TMenuItem> item = ItemUnder(window, pos);
    const bool over_item = item != nullptr;
    if (over_item)
        window.RefreshSelectable(*item);
    if (item == window.HoveredItem)
        return;
    window.Hover(item, hfMakeHot);
    if (window.Closing || (over_item && !item))
        return;
    if (item)
        ScheduleSubmenu(window, *item);
    else
        // Nothing opens from there, and a pending change of submenus is called off.
        stack_.StopSubmenuTimer();
}

void TMenuMouse::ScheduleSubmenu(const TQuickPopupMenuWindow& window, TMenuItem& item) {
    const TMenuItem* const pending = stack_.PendingItem();
    const bool opens = item.Count() > 0 && item.Enabled;
    const bool closes_sibling = window.SubmenuItem && window.SubmenuItem != &item;
    if (!opens && !closes_sibling && (!pending || pending == &item))
        return;
    // Wandering over plain items does not put off the closing of a sibling's submenu.
    if (!pending || pending->Count() > 0)
        stack_.StopSubmenuTimer();
    stack_.StartSubmenuTimer(item);
}

void TMenuMouse::DragOut(TQuickPopupMenuWindow& window, TPoint pos) {
    DisarmItemDrag();
    const TWeakRef<TMenuItem> item = window.HoveredItem;
    if (!HasFlag(item, qmfDraggable) || !IsClickable(*item))
        return;
    TQuickPopupMenu& menu = stack_.Menu();
    TPoint top_left;
    window.RenderItemImage(*item, menu.DragImage, top_left);
    menu.DragHotSpot = pos - top_left + TPoint{1, 1};
    menu.ItemDragged = true;
    if (TComponent* const earlier = std::exchange(menu.DragWindow, &window); earlier && earlier != &window)
        earlier->Free();
    if (item)
        stack_.ExecuteItem(*item, {});
}

void TMenuMouse::Press(const MSG& msg, TQuickPopupMenuWindow& window) {
    pressed_inside_ = true;
    if (msg.message == WM_LBUTTONDOWN && HasFlag(ItemUnder(window, ToPoint(msg.pt)), qmfDraggable))
        SetLastClickPoint(msg.pt.x, msg.pt.y);
    window.ScrollBar->StopInertia();
}

void TMenuMouse::Click(const MSG& msg, TQuickPopupMenuWindow* window) {
    DisarmItemDrag();
    const bool twice = msg.message == WM_LBUTTONDBLCLK || msg.message == WM_RBUTTONDBLCLK;
    const bool right = msg.message == WM_RBUTTONUP || msg.message == WM_RBUTTONDBLCLK;
    if (!window) {
        // The release of the press that opened the menu leaves it open.
        if (pressed_inside_ || twice)
            stack_.CloseWindow(nullptr);
    } else if (TMenuItem* const item = ItemUnder(*window, ToPoint(msg.pt)); item && !HasFlag(item, qmfNoClick)) {
        stack_.ExecuteItem(*item, PointerShiftState().With(ssDouble, twice) + (right ? ssRight : ssLeft));
    }
}

void TMenuMouse::ClickOutside(const MSG& msg) {
    const WPARAM keys = msg.wParam | ClickSourceMark(PointerShiftState());
    stack_.CloseWindow(nullptr);

    const TQuickPopupMenu& menu = stack_.Menu();
    // Passed on to the opener, the click would only open the menu again.
    const bool on_opener = menu.PopupComponent && FindDragTarget(ToPoint(msg.pt), true) == menu.PopupComponent;
    if (menu.Options().Has(poEatClicks) || (on_opener && !menu.Options().Has(poClickAnyOutside)))
        return;
    PostMessageW(msg.hwnd, WM_MOUSEMOVE, keys, msg.lParam);
    PostMessageW(msg.hwnd, msg.message, keys, msg.lParam);
}

void TMenuMouse::TurnWheel(int delta) {
    TQuickPopupMenuWindow* const window = stack_.TopWindow();
    if (!window || delta == 0 || !stack_.Menu().Options().Has(poScrollOnMouseWheel))
        return;
    const TKeepAlive keep(window->ScrollBar);
    if (window->ScrollBar->Visible())
        window->ScrollBar->DoMouseWheel({}, delta, {});
    else
        WheelStep(-delta);
}

// The cursor comes along, so that a click takes the selected item.
void TMenuMouse::WheelStep(int steps) {
    HandleKey(stack_, WM_KEYDOWN, steps > 0 ? VK_DOWN : VK_UP);
    if (TQuickPopupMenuWindow* const window = stack_.TopWindow())
        window->MoveCursorToHoveredItem();
}

}  // namespace zazodi
