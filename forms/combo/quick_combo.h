#pragma once

#include <vector>

#include "controls/button/custom_quick_btn.h"
#include "controls/menu/quick_popup_menu.h"
#include "framework/system/string_list.h"

namespace zazodi {

enum TCIFlag { CIDisabled, CIHidden, CIBreak, CIChecked, CICheckable };
using TCIFlags = TFlags<TCIFlag>;

using TOnGetItemFlags = std::function<void(TComponent* sender, int line, TCIFlags& flags)>;
using TOnAcceptEdit = std::function<void(TComponent* sender, std::wstring& text)>;
// False when the user cancels.
using TAskForName = std::function<bool(TPoint screen_pos, std::wstring& name)>;

// A button that shows one of its Items, and lists them in a popup menu.
//
// A line is an index into Items. A value counts only the lines that are not separators ("-" or "-Title").
class TQuickCombo : public TCustomQuickBtn {
public:
    TStringList& Items() { return items_; }
    const TStringList& Items() const { return items_; }
    void SetItems(const TStringList& value) { items_.Assign(value); }
    // For the same lines of Items.
    TStringList& Hints() { return hints_; }
    void SetHints(const TStringList& value) { hints_.Assign(value); }

    // The number of values.
    int ItemCount() const;
    // Items().Count() when the values run out first.
    int ValueToLine(int value) const;
    // A separator has the value of the item above it.
    int LineToValue(int line) const;
    // The selected line. Setting it fires no OnChange.
    int GetItemIndex() const { return ValueToLine(Value()); }
    void SetItemIndex(int line) { SetValue(LineToValue(line)); }

    void UpdateValue(int value, bool notify) override;
    void SetOptions2(TTransBtnOptions2 value) override;
    // The Tag of each entry is its line.
    virtual void FillMenu(TMenuItem* root, const TNotifyEvent& handler);
    // Does nothing while no item is selected.
    void RenameSelected(const TAskForName& ask);

    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    bool DoMouseWheel(TShiftState shift, int wheel_delta, TPoint screen_pos) override;

    // Where the menu splits an item's text into submenus, or with tbNoTree into headers. Empty, it lists them flat.
    std::wstring PathSeparator;

    // The user has renamed the selected item; what the handler leaves is stored.
    TOnAcceptEdit OnAcceptEdit;
    TOnGetItemFlags OnGetItemFlags;
    TOnOpenWindow OnOpenWindow;

protected:
    void SetUp() override;
    void Loaded() override;
    void MsgOwnPopup(TMessage& message) override { message.Result = 1; }

private:
    bool HasChoice() const { return items_.Count() >= 2; }
    void ItemsChanged();
    std::optional<int> ExistingLine(int value) const;
    TStringList ListedItems() const;
    void RebuildSortMap();
    int SortPosition(int value) const;
    int SortValue(int position) const;
    void ShowValue(int value);

    void DropDown();
    void SetUpEntry(TQuickMenuItem& entry, int selected_line);
    void ItemClicked(const TComponent& entry);
    void ResetByMouse(TMouseButton button, TShiftState shift, int x, int y);

    TStringList items_;
    TStringList hints_;
    // With tbSorted: the values, in the alphabetical order of their items.
    std::vector<int> sort_map_;
};

}  // namespace zazodi
