#pragma once

#include <limits>
#include <optional>

#include "forms/memo/caret.h"
#include "forms/memo/memo_layout.h"
#include "forms/panel/vector_panel.h"

namespace zazodi {

using TOnQuickMemoGetDisplayText = std::function<void(TComponent* sender, std::wstring& text)>;

// A text editor that draws itself, with one level of undo and a font that zooms.
class TQuickCustomMemo : public TVectorPanel {
public:
    // Added to a font height, it makes Zoom's step an absolute size.
    static constexpr float kAbsoluteZoom = 10000;

    // --- Text. It is not the panel's Caption.

    const std::wstring& Text() const { return strings_.Text; }
    // Also forgets the selection and what there was to undo.
    void SetText(std::wstring_view value);
    const TQuickMemoStrings& Strings() const { return strings_; }
    std::wstring SelectedText() const;
    // The outermost EndUpdate lays the text out and calls OnChange.
    void BeginUpdate() { ++update_depth_; }
    void EndUpdate();

    // --- Editing; only in the edit mode qmFull

    void InsertChar(wchar_t c);
    void InsertText(std::wstring_view text);
    void PasteFromClipboard();
    void DeleteSelection();
    void CutOrClear(bool copy);
    bool CanUndo() const { return undo_ && Editing(); }
    // A second call redoes.
    void Undo();

    // --- Selecting; also in qmReadOnly

    void Select(int anchor, int caret);
    void SelectAll() { Select(0, strings_.Length()); }
    bool CanCopy() const;
    void CopySelection();

    // --- Modes and look

    TQuickMemoAccessMode AccessMode() const { return access_mode_; }
    void SetAccessMode(TQuickMemoAccessMode value);
    // What the user may do now; never more than AccessMode allows.
    TQuickMemoAccessMode EditMode() const { return edit_mode_; }
    void SetEditMode(TQuickMemoAccessMode value);
    bool Editing() const { return edit_mode_ == qmFull; }
    TQuickMemoOptions Options() const { return options_; }
    void SetOptions(TQuickMemoOptions value);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment value);
    // Its top byte is the selection's alpha.
    TPixel SelColor() const { return sel_color_; }
    void SetSelColor(TPixel value);
    // Around the text: X at the sides, Y above and below.
    TPoint TextMargins() const { return text_margins_; }
    void SetTextMargins(TPoint value);

    // --- Geometry. Points are in client coordinates.

    const TMemoLayout& Layout() const { return layout_; }
    int PositionAt(TPoint point) const;
    // Where the caret is, or would be if the control had one.
    TRect CaretRect() const;
    // 0 without a caret.
    int CaretAlpha() const { return caret_alpha_; }
    bool CanZoom() const { return !options_.HasAny({qmSingleLine, qmNoZoom}); }
    // Adds `delta` to the font's height; the character at `point` stays there.
    void Zoom(float delta, TPoint point);

    void Paint() override;
    void ChangeScale(int m, int d) override;
    TPopupMenu* GetPopupMenu() override;
    void KeyDown(WORD& key, TShiftState shift) override;
    void KeyPress(wchar_t& key) override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    bool DoMouseWheel(TShiftState shift, int wheel_delta, TPoint screen_pos) override;
    void DoGesture(const TGestureEventInfo& info, bool& handled) override;

    // The text is cut to this, but never below one character, whenever some is assigned or inserted.
    int MaxLength = std::numeric_limits<int>::max();

    TNotifyEvent OnChange;
    // May change what is shown; the text itself stays.
    TOnQuickMemoGetDisplayText OnGetDisplayText;

protected:
    void SetUp() override;
    void Loaded() override;
    void Resize() override;
    void CreateWnd() override;
    void DestroyWnd() override;
    void UpdateCaptionRect() override;
    void ScrollerChanged(TComponent* sender) override;

    void Dispatch(TMessage& message) override;
    void WMGetDlgCode(TMessage& message) override;
    void WMSetFocus(TMessage& message) override;
    void WMKillFocus(TMessage& message) override;
    void CMDialogKey(TMessage& message) override;
    void CMFontChanged(TMessage& message) override;

private:
    enum class TSelectUnit { Characters, Words, Lines };

    struct TMouseSelection {
        TSelectUnit Unit;
        // Stays selected wherever the mouse goes.
        TTextRange Anchor;
    };

    // As things were when the gesture began.
    struct TGestureStart {
        int Distance = 0;
        float FontHeight = 0;
        int ContentY = 0;
    };

    void ApplyEditMode();
    void Replace(TTextRange range, std::wstring_view text);
    void FinishEdit();
    void TextChanged();

    TMemoLayoutParams LayoutParams() const;
    TQFFlags TextFlags() const;
    void UpdateLayout();
    void UpdateExtents();
    void UpdateFontOffset();

    TRect CaretContentRect() const;
    void ShowCaret();
    void RemoveCaret();
    void CaretMoved();
    void PlaceSystemCaret();
    void SetCaretAlpha(int alpha);
    void RestartBlink();
    void BlinkTick();

    void Type(wchar_t c);
    bool HandleEditKey(WORD key, TShiftState shift);
    bool HandleMoveKey(WORD key, TShiftState shift);
    void MoveCaret(int pos, bool extend);
    void MoveCaretByLines(int lines, bool extend);
    void DeleteUpTo(int pos);
    void Accept();
    bool RunEditCommand(UINT command);

    TTextRange UnitAround(TSelectUnit unit, int pos) const;
    void DragSelectionTo(TPoint point);
    void Pinch(const TGestureEventInfo& info);
    void Pan(const TGestureEventInfo& info);

    TQuickMemoStrings strings_;
    std::optional<TQuickMemoStrings> undo_;
    int update_depth_ = 0;

    TQuickMemoAccessMode access_mode_ = qmFull;
    TQuickMemoAccessMode edit_mode_ = qmFull;
    TQuickMemoOptions options_ = qmSingleLine;
    TAlignment alignment_ = taLeftJustify;
    TPixel sel_color_{0xFF0080FF};
    TPoint text_margins_{4, 1};
    TMemoLayout layout_;

    // There is a caret exactly while this is set.
    std::optional<TSystemCaret> system_caret_;
    int caret_alpha_ = 0;
    int blink_ms_ = 0;
    // Where a series of vertical moves began.
    std::optional<double> remembered_x_;

    std::optional<TMouseSelection> mouse_selection_;
    TGestureStart gesture_start_;
    TWeakRef<TPopupMenu> context_menu_;
};

// The memo without scrollers, for a single line.
class TQuickEdit : public TQuickCustomMemo {
protected:
    void SetUp() override {
        TQuickCustomMemo::SetUp();
        SetScrollerSize(0);
    }
};

}  // namespace zazodi
