/*
 * Turns the lines of a list into menu items, grouped by the path in front of each caption.
 * FillMenuFromList creates the item and, when the path differs from the previous line's, has
 * EndOfGroup walk it from the start, one component at a time, through submenus and headers. Each
 * group is looked for before it is made, so lines of one group need not be neighbours. A
 * TMenuPlace does not follow later insertions, which is why the walk begins anew for each change
 * of path.
 */
#include "controls/menu/menu_builder.h"

#include <algorithm>

#include "framework/system/string_list.h"
#include "framework/system/text.h"

namespace zazodi {
namespace {

// A position among the children of an item.
struct TMenuPlace {
    TMenuItem* Parent = nullptr;
    int Index = 0;

    // The first child from here on that `matches`, or the number of children.
    int Find(auto matches) const {
        const auto& children = Parent->Items();
        // The clamp keeps the search in range when Index lies beyond the last child.
        const auto from = children.begin() + std::min(Index, Parent->Count());
        return static_cast<int>(std::find_if(from, children.end(), matches) - children.begin());
    }
};

bool IsHeaderLevel(TMenuGrouping mode, int level) {
    // In mgAlternating levels 0 and 2 are headers, and level 1 is a submenu.
    return mode == mgAlternating ? level % 2 == 0 : mode != mgSubmenus;
}

// A new submenu joins those at the start of its group.
TMenuPlace EnterSubmenu(TMenuPlace place, std::wstring_view name) {
    // Only an item with children counts as a submenu, so a plain item with the same caption is not
    // mistaken for one.
    const int found = place.Find([&](const TMenuItem* item) { return item->Count() > 0 && item->Caption == name; });
    if (found < place.Parent->Count())
        return {place.Parent->Items(found)};
    // A header has no children either, so a new submenu cannot land behind the next header.
    const int first_leaf = place.Find([](const TMenuItem* item) { return item->Count() == 0; });
    TQuickMenuItem* const submenu = AddMenuItem(place.Parent, first_leaf, std::wstring(name));
    // Without the flag, a name with a leading dash could pass for a header.
    submenu->Flags = qmfNormalCaption;
    return {submenu};
}

TMenuPlace PassHeader(TMenuPlace place, std::wstring_view name) {
    const std::wstring caption = L'-' + std::wstring(name);
    const int header = place.Find([&](const TMenuItem* item) { return item->IsLine() && item->Caption == caption; });
    if (header == place.Parent->Count())
        AddMenuItem(place.Parent, header, caption);
    return {place.Parent, header + 1};
}

// Makes the groups that are missing. Each component of `path` ends in the separator.
TMenuPlace EndOfGroup(TMenuPlace place, std::wstring_view path, TMenuGrouping mode) {
    // This value stands for an empty path: where level 0 uses headers, items without a group go
    // before the first header.
    bool under_header = IsHeaderLevel(mode, 0);
    // An empty component ends the walk, and the rest of the path is ignored.
    for (int level = 0; !path.empty() && !path.starts_with(MenuPathSeparator); ++level) {
        const std::wstring_view name = path.substr(0, path.find(MenuPathSeparator));
        under_header = IsHeaderLevel(mode, level);
        place = under_header ? PassHeader(place, name) : EnterSubmenu(place, name);
        path.remove_prefix(std::min(path.size(), name.size() + MenuPathSeparator.size()));
    }
    // Under a header the group ends at the next line or header, in a submenu behind the last
    // child.
    return {place.Parent, place.Find([&](const TMenuItem* item) { return under_header && item->IsLine(); })};
}

std::size_t PathLength(std::wstring_view line) {
    // "File\Open" has its last separator at 4, so the path is the first 5 characters and "Open"
    // the caption. An empty separator would be found at the end of any line, hence the check.
    const std::size_t last = MenuPathSeparator.empty() ? line.npos : line.rfind(MenuPathSeparator);
    return last == line.npos ? 0 : last + MenuPathSeparator.size();
}

UniqueComponent<TQuickMenuItem> CreateListItem(std::wstring_view caption) {
    auto item = CreateUnique<TQuickMenuItem>();
    item->Caption = caption;
    item->SetDefault(SameText(caption, L"DEFAULT"));
    // IsLine is asked while the flag is still clear, because it answers false once the flag is
    // set.
    item->Flags.Set(qmfNormalCaption, !item->IsLine());
    return item;
}

}  // namespace

TQuickMenuItem* AddMenuItem(TMenuItem* parent, int index, std::wstring caption, TNotifyEvent on_click) {
    TQuickMenuItem* const item = Create<TQuickMenuItem>(parent);
    item->Caption = std::move(caption);
    item->OnClick = std::move(on_click);
    parent->Insert(index < 0 ? parent->Count() : index, item);
    return item;
}

void FillMenuFromList(TMenuItem* parent, const TStringList& list, TMenuGrouping mode, std::intptr_t tag_base,
                      const TNotifyEvent& on_click, const TOnMenuItemCreated& on_item_created,
                      TFillMenuOptions options) {
    // Groups are searched from here on, so children that the parent already had are never joined.
    const TMenuPlace start{parent, parent->Count()};
    TMenuPlace next = start;
    std::wstring last_path;
    for (int i = 0; i < list.Count(); ++i) {
        const std::wstring& line = list[i];
        const std::wstring path = line.substr(0, PathLength(line));
        auto item = CreateListItem(line.substr(path.size()));
        item->Tag = tag_base + (options.Has(fmoTagFromObject) ? list.Objects(i) : i);
        item->OnClick = on_click;
        if (on_item_created)
            on_item_created(item.get());

        // Lines with the same path in a row simply go on at the next index. With mgHeaders and an
        // empty parent, "A\x", "B\y", "A\z" first give -A, x, -B, y; the third line then finds -A
        // again and puts z at index 2, before -B.
        if (std::exchange(last_path, path) != path)
            next = EndOfGroup(start, path, mode);
        next.Parent->Insert(std::min(next.Index++, next.Parent->Count()), item.release());
    }
}

}  // namespace zazodi
