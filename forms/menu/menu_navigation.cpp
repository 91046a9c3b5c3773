#include <algorithm>
#include <cstdlib>
#include <ranges>

#include "forms/menu/menu_layout.h"
#include "framework/menus/hotkey.h"
#include "framework/system/text.h"

namespace zazodi {
namespace {

bool HasHotkey(const TMenuInfo& info) {
    return !info.Flags.Has(qmfNormalCaption) && GetHotkey(info.Item->Caption) != 0;
}

bool MarksKey(const TMenuInfo& info, wchar_t key) {
    return HasHotkey(info) && IsAccel(key, info.Item->Caption);
}

bool BeginsWithKey(const TMenuInfo& info, wchar_t key) {
    return !HasHotkey(info) && SameText(info.Item->Caption.substr(0, 1), {&key, 1});
}

TMenuItem* FirstSelectable(std::ranges::range auto&& items, auto matches) {
    for (const TMenuInfo& info : items) {
        if (info.CanSelect() && matches(info))
            return info.Item;
    }
    return nullptr;
}

}  // namespace

TMenuItem* TMenuLayout::InitialItem() const {
    const auto is_default = [](const TMenuInfo& info) { return info.Item->Default(); };
    if (TMenuItem* const item = FirstSelectable(Items | std::views::reverse, is_default))
        return item;
    if (!std::ranges::all_of(Items, [](const TMenuInfo& info) { return info.Shown() && info.Item->RadioItem; }))
        return nullptr;
    const auto checked = std::ranges::find_if(Items, [](const TMenuInfo& info) { return info.Item->Checked(); });
    return checked == Items.end() ? nullptr : checked->Item.get();
}

TMenuItem* TMenuLayout::ItemAfterSteps(const TMenuItem* from, int steps) const {
    if (std::ranges::none_of(Items, &TMenuInfo::CanSelect))
        return nullptr;
    const int count = static_cast<int>(Items.size());
    const int step = steps > 0 ? 1 : count - 1;
    int index = std::max(IndexOf(from), steps > 0 ? -1 : 0);
    for (int left = std::abs(steps); left > 0; left -= Items[index].CanSelect())
        index = (index + step) % count;
    return Items[index].Item;
}

TMenuItem* TMenuLayout::NeighbourColumnItem(const TMenuItem* from, int direction) const {
    const int index = IndexOf(from);
    if (index < 0)
        return nullptr;
    const TMenuInfo& origin = Items[index];
    const int middle = (origin.Rect.Top + origin.Rect.Bottom) / 2;
    const auto column = ItemsOfColumn((origin.Column + direction + ColumnCount()) % ColumnCount());
    if (TMenuItem* const level = FirstSelectable(column, [=](auto& info) { return info.Rect.Bottom >= middle; }))
        return level;
    return FirstSelectable(column | std::views::reverse, [=](auto& info) { return info.Rect.Top <= middle; });
}

std::vector<TMenuItem*> TMenuLayout::FindAccelerator(wchar_t key, const TMenuItem* after) const {
    const std::size_t first = IndexOf(after) + 1;
    std::vector<TMenuItem*> matches;
    for (const auto pass : {MarksKey, BeginsWithKey}) {
        for (std::size_t i = 0; i < Items.size(); ++i) {
            const TMenuInfo& info = Items[(first + i) % Items.size()];
            if (info.Shown() && IsClickable(*info.Item) && pass(info, key))
                matches.push_back(info.Item);
        }
        if (!matches.empty())
            break;
    }
    return matches;
}

}  // namespace zazodi
