// How the user picks from a combo box: its menu, the wheel and the other mouse buttons.
#include "base/scope_exit.h"
#include "controls/core/control_input.h"
#include "controls/menu/menu_builder.h"
#include "forms/combo/quick_combo.h"
#include "forms/name_dialog/name_edit.h"
#include "framework/forms/application.h"

namespace zazodi {
namespace {

// Unscaled, from the combo's left edge.
constexpr float kRenameIndent = 32;

// Application owns the menu. The weak reference becomes empty when the menu is freed, and the next
// use then creates a new one.
TWeakRef<TQuickPopupMenu> shared_menu;

// The combos share one menu, so whatever a combo sets on it must be set again or put back for each
// opening.
TQuickPopupMenu& SharedMenu() {
    if (!shared_menu) {
        shared_menu = Create<TQuickPopupMenu>(Application);
        // Automatic hotkeys would put ampersands into the captions, and line reduction would hide
        // separators that stand at an end or side by side.
        shared_menu->AutoHotkeys = maManual;
        shared_menu->AutoLineReduction = maManual;
        shared_menu->SetOptions(shared_menu->Options() + TQuickPopupOptions{poHideGutter, poHideSubArrows});
    }
    return *shared_menu;
}

}  // namespace

void TQuickCombo::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    // The touch itself is handled elsewhere. Without csClicked the release that follows does not
    // count as a click.
    if (button == mbLeft && IsTouchGeneratedMouse(this, shift))
        return ControlState.Exclude(csClicked);
    const bool steps = button == mbX1 || button == mbX2;
    const bool resets = button == mbMiddle || (shift.Has(ssAlt) && HasDefaultValue());
    // A plain right press goes to the base class; the renaming starts in MouseUp. With Alt and a
    // default value the right button resets instead.
    if (button == mbRight && !resets)
        return TCustomQuickBtn::MouseDown(button, shift, x, y);

    const TKeepAlive keep(this);
    // The base class is not called from here on, so OnMouseDown is fired by hand. The press goes
    // no further when Fire returns false.
    if (!Fire(OnMouseDown, button, shift, x, y))
        return;
    if (steps)
        Increment(button == mbX1 ? 1 : -1, true);
    else if (resets)
        ResetByMouse(button, shift, x, y);
    else if (HasChoice())
        DropDown();
}

void TQuickCombo::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    const TKeepAlive keep(this);
    TCustomQuickBtn::MouseUp(button, shift, x, y);
    if (button == mbRight && Options().Has(tbCanEdit) && !Destroying())
        RenameSelected([](TPoint at, std::wstring& name) { return EditNameOnly(at.X, at.Y, L"Name", name); });
}

void TQuickCombo::ResetByMouse(TMouseButton button, TShiftState shift, int x, int y) {
    ResetToDefault();
    // Calls the base class directly, because this class's own MouseUp would open the name editor
    // after a reset with the right button.
    if (!Destroying())
        TCustomQuickBtn::MouseUp(button, shift, x, y);
    SetMouseCapture(false);
    StartBlink();
}

bool TQuickCombo::DoMouseWheel(TShiftState, int wheel_delta, TPoint) {
    // Max is -1 when the combo has no choices, and there is nothing to step through then.
    if (GetCapture() || Max() < 0)
        return true;
    const TKeepAlive keep(this);
    // Turning up gives -1, the entry before; turning down gives 1; a delta of 0 gives 0.
    const int step = (wheel_delta < 0) - (wheel_delta > 0);
    // Steps in the order of the menu rather than that of the values. With a sort map of 2, 0, 1
    // the value 1 is at position 2; one step down wraps to position 0, which is the value 2.
    UpdateValue(SortValue(WrapToRange(std::int64_t{SortPosition(Value())} + step)), true);
    StartBlink();
    return true;
}

void TQuickCombo::DropDown() {
    TQuickPopupMenu& menu = SharedMenu();
    // Its entries cannot be replaced under its loop.
    if (OpenMenu == &menu && CloseQuickMenu())
        return;
    const TKeepAlive keep_menu(&menu);
    // Put back on return, so that the next combo to use the menu does not inherit this one's
    // handler.
    const ScopedValue on_open_window(menu.OnOpenWindow, OnOpenWindow);
    menu.Items()->Clear();
    menu.Alignment = Options().Has(tbLeftPopupAlign) ? paRight : paLeft;
    // The chosen entry is clicked some time after the menu has closed.
    FillMenu(menu.Items(), [combo = TWeakRef(this)](TComponent* entry) {
        // The weak reference is empty if the combo was freed between the closing of the menu and
        // the click.
        if (combo)
            combo->ItemClicked(*entry);
    });
    if (!Destroying())
        ShowPopupMenu(&menu, PopupAlign == Popup_Top ? Popup_Top : Popup_Bottom, bpfMatchWidth);
}

void TQuickCombo::FillMenu(TMenuItem* root, const TNotifyEvent& handler) {
    const TKeepAlive keep(this);
    const ScopedValue separator(MenuPathSeparator, PathSeparator);
    const int selected_line = GetItemIndex();
    // ListedItems gives each text its line as the object, and fmoTagFromObject carries it into the
    // entry's Tag. An entry therefore still knows its line after sorting.
    FillMenuFromList(
        root, ListedItems(), Options2().Has(tbNoTree) ? mgHeaders : mgSubmenus, 0, handler,
        [&](TQuickMenuItem* entry) { SetUpEntry(*entry, selected_line); }, fmoTagFromObject);
}

void TQuickCombo::SetUpEntry(TQuickMenuItem& entry, int selected_line) {
    const auto line = static_cast<int>(entry.Tag);
    // There may be fewer hints than lines; the remaining entries get none.
    if (line < hints_.Count())
        entry.Hint = hints_[line];
    entry.SetDefault(line == selected_line);

    TCIFlags flags;
    // A handler for an earlier entry may already have destroyed the combo. The flags then stay
    // empty, which leaves the entry enabled and visible.
    if (!Destroying())
        Fire(OnGetItemFlags, line, flags);
    entry.Enabled = !flags.Has(CIDisabled);
    entry.Visible = !flags.Has(CIHidden);
    entry.Break = flags.Has(CIBreak) ? mbBarBreak : mbNone;
    entry.SetChecked(flags.Has(CIChecked));
    entry.AutoCheck = flags.Has(CICheckable);
}

void TQuickCombo::ItemClicked(const TComponent& entry) {
    // The Tag counts separators and a value does not, hence the conversion.
    UpdateValue(LineToValue(static_cast<int>(entry.Tag)), true);
}

void TQuickCombo::RenameSelected(const TAskForName& ask) {
    const auto line = ExistingLine(Value());
    if (!line)
        return;
    const TKeepAlive keep(this);
    // The user edits a copy, so a cancelled or refused name leaves the item as it was.
    std::wstring name = items_[*line];
    const TPoint place = ClientToScreen({Metrics().ScaleRound(kRenameIndent), Height() / 2});
    // The host goes on running while the user types, and may take the line or the whole combo away.
    if (ask(place, name) && !Destroying() && Fire(OnAcceptEdit, name) && *line < items_.Count())
        items_.Put(*line, std::move(name));
}

}  // namespace zazodi
