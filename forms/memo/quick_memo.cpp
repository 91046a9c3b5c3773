// TQuickCustomMemo: its text, its modes and its properties.
#include "forms/memo/quick_memo.h"

#include <algorithm>

#include "forms/memo/memo_menu.h"
#include "framework/drawing/clipboard.h"
#include "framework/menus/popup_menu.h"

namespace zazodi {

void TQuickCustomMemo::SetUp() {
    TVectorPanel::SetUp();
    SetNoFlicker(true);
    SetQuickFlag(qfTouchTarget, true);
    ScrollOptions = sbPan;
    ApplyEditMode();
}

// --- Text

void TQuickCustomMemo::SetText(std::wstring_view value) {
    const bool single_line = options_.Has(qmSingleLine);
    const int old_caret = strings_.Caret;
    strings_.Replace({0, strings_.Length()}, NormalizeLineBreaks(value, single_line), MaxLength);
    if (!single_line)
        strings_.Select(old_caret, old_caret);
    undo_.reset();
    TextChanged();
}

std::wstring TQuickCustomMemo::SelectedText() const {
    const TTextRange selection = strings_.Selection();
    return Text().substr(selection.Start, selection.Length());
}

void TQuickCustomMemo::EndUpdate() {
    --update_depth_;
    TextChanged();
}

void TQuickCustomMemo::TextChanged() {
    const TKeepAlive keep(this);
    // A drag's anchor belongs to the old text.
    mouse_selection_.reset();
    if (update_depth_ > 0)
        return;
    UpdateLayout();
    if (!Destroying())
        Fire(OnChange);
}

// --- Editing

void TQuickCustomMemo::Replace(TTextRange range, std::wstring_view text) {
    if (!Editing() || (range.Empty() && text.empty()))
        return;
    undo_ = strings_;
    strings_.Replace(range, text, MaxLength);
    FinishEdit();
}

void TQuickCustomMemo::FinishEdit() {
    const TKeepAlive keep(this);
    TextChanged();
    CaretMoved();
}

void TQuickCustomMemo::InsertChar(wchar_t c) {
    if (strings_.HasSelection() || strings_.Length() < MaxLength)
        InsertText({&c, 1});
}

void TQuickCustomMemo::InsertText(std::wstring_view text) {
    Replace(strings_.Selection(), NormalizeLineBreaks(text, options_.Has(qmSingleLine)));
}

void TQuickCustomMemo::PasteFromClipboard() {
    if (Editing() && Clipboard().HasText())
        InsertText(Clipboard().AsText());
}

void TQuickCustomMemo::DeleteSelection() {
    Replace(strings_.Selection(), {});
}

void TQuickCustomMemo::CutOrClear(bool copy) {
    if (!Editing() || (copy && !CanCopy()))
        return;
    if (copy)
        CopySelection();
    DeleteSelection();
}

void TQuickCustomMemo::Undo() {
    if (!CanUndo())
        return;
    std::swap(strings_, *undo_);
    FinishEdit();
}

// --- Selecting

void TQuickCustomMemo::Select(int anchor, int caret) {
    if (edit_mode_ == qmViewOnly)
        return;
    strings_.Select(anchor, caret);
    InvalidateView();
    CaretMoved();
}

bool TQuickCustomMemo::CanCopy() const {
    return strings_.HasSelection() && edit_mode_ != qmViewOnly && !options_.Has(qmPassword);
}

void TQuickCustomMemo::CopySelection() {
    if (CanCopy())
        Clipboard().SetAsText(ExpandLineBreaks(SelectedText()));
}

TPopupMenu* TQuickCustomMemo::GetPopupMenu() {
    if (PopupMenu() || edit_mode_ == qmViewOnly || Destroying())
        return PopupMenu();
    if (!context_menu_)
        context_menu_ = CreateMemoMenu(*this);
    return context_menu_;
}

// --- Modes and look

void TQuickCustomMemo::SetAccessMode(TQuickMemoAccessMode value) {
    access_mode_ = value;
    SetEditMode(value);
}

void TQuickCustomMemo::SetEditMode(TQuickMemoAccessMode value) {
    value = std::max(value, access_mode_);
    if (value == edit_mode_)
        return;
    const TKeepAlive keep(this);
    RemoveFocus();
    edit_mode_ = value;
    if (!Destroying())
        ApplyEditMode();
}

void TQuickCustomMemo::ApplyEditMode() {
    const bool view_only = edit_mode_ == qmViewOnly;
    if (!Editing())
        RemoveCaret();
    if (view_only)
        TabStop = false;
    SetCursor(view_only ? crDefault : crIBeam);
    Touch.InteractiveGestures = {igZoom, igPan};
    // Elsewhere one finger selects.
    Touch.InteractiveGestureOptions.Set(igoPanSingleFingerVertical, view_only);
    Touch.SetTabletOptions(toPressAndHold);
    UpdateLayout();
}

void TQuickCustomMemo::SetOptions(TQuickMemoOptions value) {
    const TQuickMemoOptions old_options = std::exchange(options_, value);
    if (old_options == value)
        return;
    UpdateFontOffset();
    if (!value.Has(qmSingleLine) || old_options.Has(qmSingleLine))
        return UpdateLayout();
    // A single line has no room for the breaks that were there before, and Undo must not bring them back.
    undo_.reset();
    Text().find(L'\r') == std::wstring::npos ? UpdateLayout() : SetText(Text());
}

void TQuickCustomMemo::SetAlignment(TAlignment value) {
    if (std::exchange(alignment_, value) != value)
        UpdateLayout();
}

void TQuickCustomMemo::SetSelColor(TPixel value) {
    if (std::exchange(sel_color_, value) != value)
        InvalidateView();
}

void TQuickCustomMemo::SetTextMargins(TPoint value) {
    if (std::exchange(text_margins_, value) != value)
        UpdateLayout();
}

}  // namespace zazodi
