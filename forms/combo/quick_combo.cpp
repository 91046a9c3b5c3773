// A combo box's items and its selection.
#include "forms/combo/quick_combo.h"

#include <algorithm>

#include "framework/system/text.h"
#include "runtime/tools/number_tools.h"

namespace zazodi {
namespace {

bool IsSeparator(const std::wstring& line) {
    return MenuSeparatorKind(line) != mskNone;
}

}  // namespace

void TQuickCombo::SetUp() {
    TCustomQuickBtn::SetUp();
    SetOption({tbShowPressed, tbOnOver, tbBorder, tbDownArrow}, true);
    SetOptions2({});
    SetStyle(FS_Glass);
    // Max is the highest value, so -1 stands for an empty list, as ItemsChanged also computes it.
    SetMax(-1);
    SetDefaultValue(MaxInt);
    items_.OnChange = [this] { ItemsChanged(); };
}

void TQuickCombo::Loaded() {
    TCustomQuickBtn::Loaded();
    PopupAlign = Popup_Normal;
}

void TQuickCombo::SetOptions2(TTransBtnOptions2 value) {
    TCustomQuickBtn::SetOptions2(value);
    // tbSorted may have been switched, and the map must be empty whenever it is off.
    RebuildSortMap();
}

void TQuickCombo::ItemsChanged() {
    SetOption(tbDownArrow, HasChoice());
    ApplyDownArrowDefaults();
    RebuildSortMap();
    // The new range must be in place before SetValue applies the old selection to it.
    SetMax(ItemCount() - 1);
    SetValue(Value());
}

int TQuickCombo::ItemCount() const {
    return items_.Count() - static_cast<int>(std::ranges::count_if(items_, IsSeparator));
}

int TQuickCombo::ValueToLine(int value) const {
    int to_pass = std::min(value, items_.Count() - 1);
    if (to_pass < 0)
        return 0;
    const auto is_wanted = [&](const std::wstring& line) { return !IsSeparator(line) && to_pass-- == 0; };
    return static_cast<int>(std::find_if(items_.begin(), items_.end(), is_wanted) - items_.begin());
}

int TQuickCombo::LineToValue(int line) const {
    const int lines_up_to = ClampInt(line, -1, items_.Count() - 1) + 1;
    return line - static_cast<int>(std::count_if(items_.begin(), items_.begin() + lines_up_to, IsSeparator));
}

std::optional<int> TQuickCombo::ExistingLine(int value) const {
    const int line = ValueToLine(value);
    return value >= 0 && line < items_.Count() ? std::optional(line) : std::nullopt;
}

// In the menu's order, each with its line as its object.
TStringList TQuickCombo::ListedItems() const {
    TStringList list;
    // Separators are listed too, so the object is a line number and not a value.
    for (const std::wstring& text : items_)
        list.Add(text, list.Count());
    if (Options2().Has(tbSorted))
        list.Sort();
    return list;
}

void TQuickCombo::RebuildSortMap() {
    sort_map_.clear();
    if (!Options2().Has(tbSorted))
        return;
    TStringList choices;
    for (const std::wstring& text : items_) {
        // Separators are left out, so here the objects are values. The choices pear and apple give
        // the map 1, 0.
        if (!IsSeparator(text))
            choices.Add(text, choices.Count());
    }
    choices.Sort();
    for (int i = 0; i < choices.Count(); ++i)
        sort_map_.push_back(static_cast<int>(choices.Objects(i)));
}

int TQuickCombo::SortPosition(int value) const {
    const auto found = std::ranges::find(sort_map_, value);
    // A value that is not in the map, such as -1 for no selection, is its own position, as is any
    // value when the list is unsorted.
    return found == sort_map_.end() ? value : static_cast<int>(found - sort_map_.begin());
}

int TQuickCombo::SortValue(int position) const {
    return sort_map_.empty() ? position : sort_map_[ClampInt(position, 0, static_cast<int>(sort_map_.size()) - 1)];
}

void TQuickCombo::UpdateValue(int value, bool notify) {
    const TKeepAlive keep(this);
    value = ClampToRange(value);
    // Comes before the test for an unchanged value, because the text behind the same number may
    // have changed.
    ShowValue(value);
    if (value == Value() || Destroying())
        return;
    // Stored before OnChange fires, so that a handler reads the new value.
    StoreValue(value);
    if (notify)
        Fire(OnChange);
}

void TQuickCombo::ShowValue(int value) {
    if (!Options().Has(tbNoText)) {
        const auto line = ExistingLine(value);
        // The ampersands are doubled so that the caption shows them instead of underlining a
        // letter. OnGetText is asked even when no line exists and may supply a text for that case.
        if (std::wstring text = line ? ReplaceAll(items_[*line], L"&", L"&&") : L""; Fire(OnGetText, value, text))
            SetCaption(std::move(text));
    }
    if (Options().Has(tbGlyphFromValue))
        SetOVIndex(value);
}

}  // namespace zazodi
