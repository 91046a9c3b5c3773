/*
 * Runs a menu bar: it copies the visible top items of a menu, shares its width among them and
 * opens the hot one's popup. Mouse and arrow keys both end in SwitchTo, which marks the new item,
 * closes the open menu and posts a message. That message reaches RunMenu once the menu before has
 * ended, and RunMenu holds opening_ while its own menu is up. During that time moving the pointer
 * is enough to change menus.
 */
#include "forms/menu/new_menu.h"

#include <algorithm>

#include "base/numeric.h"
#include "base/scope_exit.h"
#include "controls/menu/quick_popup_menu.h"
#include "forms/menu/menu_bar_link.h"
#include "framework/system/text.h"

namespace zazodi {
namespace {

// Opens the item in WParam. It is posted, so that the loop of the menu before has ended when it arrives.
constexpr UINT WM_OPEN_MENU = 0x54D;

// The outer items get this much more, as they have a slanted edge on one side only.
constexpr int kOuterItemBonus = 3;

}  // namespace

void TNewMenu::SetUp() {
    TQuickCustomControl::SetUp();
    SetQuickFlags(QuickFlags() + TQuickFlags{qfBuffered, qfNoCanvasDC});
    CreateQuickFont();
    ControlStyle.Exclude(csDoubleClicks);
}

void TNewMenu::SetMirrorMenu(TMenu* menu) {
    mirror_menu_ = menu;
    items_.clear();
    // The index points into the list just cleared.
    hot_index_ = -1;
    if (menu) {
        for (TMenuItem* const item : menu->Items()->Items()) {
            if (item->Visible)
                items_.push_back({.Item = item, .Caption = UpperCase(ReplaceAll(item->Caption, L"&", L""))});
        }
    }
    Arrange();
    Invalidate();
}

void TNewMenu::Arrange(int fixed_width, int line_width) {
    if (items_.empty())
        return;
    int needed = 0;
    for (TNewMenuItem& item : items_) {
        needed += item.IsLine()     ? line_width
                  : fixed_width < 0 ? QuickFont()->TextExtent(item.Caption).Width
                                    : fixed_width;
        item.Right = needed;
    }
    const int count = static_cast<int>(items_.size());
    // Captions of 40, 60 and 50 in a width of 210 leave 60, so 20 each, and the right edges 40,
    // 100 and 150 become 60, 140 and 210. Adding the running share before rounding keeps rounding
    // errors from piling up. A negative rest shrinks the items in the same way.
    const double extra = static_cast<double>(ClientWidth() - needed) / count;
    for (int i = 0; i < count; ++i)
        items_[i].Right = Round(items_[i].Right + extra * (i + 1));
    if (count > 1) {
        // The first item's end moves right and the last one's start moves left. With two items
        // these are the same edge, and the changes cancel out.
        items_.front().Right += Metrics().ScaleRound(kOuterItemBonus);
        items_[count - 2].Right -= Metrics().ScaleRound(kOuterItemBonus);
    }
    for (int i = 1; i < count; ++i)
        items_[i].Left = items_[i - 1].Right;
    Invalidate();
}

void TNewMenu::Resize() {
    Arrange();
    TQuickCustomControl::Resize();
}

void TNewMenu::CMFontChanged(TMessage& message) {
    TQuickCustomControl::CMFontChanged(message);
    Arrange();
}

void TNewMenu::SetStyle(TNewMenuStyle value) {
    style_ = value;
    SetTransparent(value == CS_Transparent);
    Invalidate();
}

void TNewMenu::SetExtraColor(TColor value) {
    extra_color_ = value;
    Invalidate();
}

bool TNewMenu::SetHotIndex(int index) {
    const bool acceptable = index < 0 || (index < std::ssize(items_) && !items_[index].IsLine());
    if (index == hot_index_ || !acceptable)
        return false;
    hot_index_ = index;
    Invalidate();
    return true;
}

void TNewMenu::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    TQuickCustomControl::MouseDown(button, shift, x, y);
    // A press acts as a move to the same spot, unless the base class's handling has led to the
    // bar's destruction.
    if (!Destroying())
        MouseMove(shift, x, y);
}

void TNewMenu::MouseMove(TShiftState shift, int x, int y) {
    TQuickCustomControl::MouseMove(shift, x, y);
    // With no menu open, a move counts only while the mouse is captured, and OnPopup is fired
    // first.
    if (Destroying() || (!opening_ && !(MouseCapture() && Fire(OnPopup))))
        return;
    // The item before the first one that starts beyond x holds the point. With starts at 0, 63 and
    // 137, x = 70 finds the third and takes the second. If none starts beyond x, the last item is
    // taken.
    const auto beyond = std::ranges::find_if(items_, [x](const TNewMenuItem& item) { return item.Left > x; });
    if (ClientRect().Contains({x, y}) && beyond != items_.begin())
        SwitchTo(static_cast<int>(beyond - items_.begin()) - 1);
}

void TNewMenu::WMKeyDown(TMessage& message) {
    TQuickCustomControl::WMKeyDown(message);
    const WORD key = message.CharCode();
    if (hot_index_ < 0 || (key != VK_LEFT && key != VK_RIGHT))
        return;
    const int count = static_cast<int>(items_.size());
    const int direction = key == VK_LEFT ? -1 : 1;
    for (int distance = 1; distance < count; ++distance) {
        // Adding count keeps the remainder from going negative: left from 0 of 3 gives 2. SwitchTo
        // refuses lines, so the loop steps over them, and it stops short of coming back to the
        // start.
        if (SwitchTo((hot_index_ + direction * distance + count) % count))
            return;
    }
}

bool TNewMenu::SwitchTo(int index) {
    // Moving within the item that is already hot ends here, so its menu is not closed and opened
    // again.
    if (!SetHotIndex(index))
        return false;
    CloseQuickMenu();
    if (!Destroying())
        PostMessageW(Handle(), WM_OPEN_MENU, index, 0);
    return true;
}

void TNewMenu::Dispatch(TMessage& message) {
    message.Msg == WM_OPEN_MENU ? RunMenu(static_cast<int>(message.WParam)) : TQuickCustomControl::Dispatch(message);
}

void TNewMenu::RunMenu(int index) {
    // A message that arrives while a menu is still up is dropped.
    if (std::exchange(opening_, true))
        return;
    SetMenuBar(this);
    const ScopeExit finish([this] {
        opening_ = false;
        SetMenuBar(nullptr);
        SetHotIndex(-1);
    });
    // The end of the menu before has reset the hot index, so it is set again from the message.
    SetHotIndex(index);
    OpenHot();
}

void TNewMenu::OpenHot() {
    auto* const menu = dynamic_cast<TQuickPopupMenu*>(MirrorMenu());
    if (!menu || hot_index_ < 0 || !items_[hot_index_].Item)
        return;
    const TNewMenuItem& hot = items_[hot_index_];
    const int frame = Metrics().LineWidth;
    // The menu overlaps the bar's frame by one line width, so that no double line shows between
    // them.
    const TPoint at = ClientToScreen({hot.Left, menu->PopupAlign == Popup_Top ? frame : Height() - frame});
    menu->PopupEx(at.X, at.Y, this, hot.Item);
}

}  // namespace zazodi
