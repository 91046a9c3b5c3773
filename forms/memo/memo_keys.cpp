// TQuickCustomMemo: keys and editing messages.
#include <algorithm>

#include "forms/memo/quick_memo.h"

namespace zazodi {
namespace {

constexpr wchar_t kDeleteCharacter = 127;
constexpr wchar_t kEnQuad = 0x2000;
constexpr wchar_t kSixPerEmSpace = 0x2006;

bool IsNumerical(wchar_t c) {
    // The plain space passes, but the tab and the two special spaces of HandleEditKey do not.
    return std::wstring_view(L" +,-.0123456789").find(c) != std::wstring_view::npos;
}

// 0 when an application command stands for no editing message.
UINT EditMessageOf(const TMessage& app_command) {
    switch (GET_APPCOMMAND_LPARAM(app_command.LParam)) {
    case APPCOMMAND_UNDO:
    case APPCOMMAND_REDO:
        return WM_UNDO;
    case APPCOMMAND_COPY:
        return WM_COPY;
    case APPCOMMAND_CUT:
        return WM_CUT;
    case APPCOMMAND_PASTE:
        return WM_PASTE;
    default:
        return 0;
    }
}

}  // namespace

// --- Editing messages

void TQuickCustomMemo::Dispatch(TMessage& message) {
    // An application command without a counterpart becomes 0, which RunEditCommand refuses, so it
    // reaches the base class like any other message.
    if (RunEditCommand(message.Msg == WM_APPCOMMAND ? EditMessageOf(message) : message.Msg))
        message.Result = 1;
    else
        TVectorPanel::Dispatch(message);
}

bool TQuickCustomMemo::RunEditCommand(UINT command) {
    switch (command) {
    case WM_CUT:
        // Without editing, a cut still copies and leaves the text as it is.
        Editing() ? CutOrClear(/*copy=*/true) : CopySelection();
        return true;
    case WM_COPY:
        CopySelection();
        return true;
    case WM_PASTE:
        PasteFromClipboard();
        return true;
    case WM_CLEAR:
        CutOrClear(/*copy=*/false);
        return true;
    case WM_UNDO:
        Undo();
        return true;
    default:
        return false;
    }
}

// --- Dialog keys

void TQuickCustomMemo::WMGetDlgCode(TMessage& message) {
    // Characters too, or a typed letter would press the button that has it as its hot key. Escape is the dialog's.
    const bool types = Editing() && message.WParam != VK_ESCAPE;
    message.Result = DLGC_WANTARROWS | (types ? DLGC_WANTCHARS : 0) | (options_.Has(qmUseTab) ? DLGC_WANTTAB : 0);
}

void TQuickCustomMemo::CMDialogKey(TMessage& message) {
    // Return accepts only in a single-line memo; in others it goes to the base class here and
    // breaks the line in HandleEditKey.
    const bool accepts = message.CharCode() == VK_RETURN && options_.Has(qmSingleLine);
    if (!Focused() || options_.Has(qmNoUnfocus) || !(accepts || message.CharCode() == VK_ESCAPE))
        return TVectorPanel::CMDialogKey(message);
    accepts ? Accept() : RemoveFocus();
    message.Result = 1;
}

void TQuickCustomMemo::Accept() {
    if (options_.Has(qmNoUnfocusOnAccept))
        return DoExit();
    // Handled like a press of the Tab key, before the memo gives up the focus itself.
    Perform(CN_KEYDOWN, VK_TAB);
    RemoveFocus();
}

// --- Typing and moving

void TQuickCustomMemo::KeyPress(wchar_t& key) {
    // The base class may run a handler that destroys the memo, and Destroying() is still asked
    // after that.
    const TKeepAlive keep(this);
    TVectorPanel::KeyPress(key);
    // Blanks and control characters are left out because KeyDown deals with them; a space would
    // otherwise be typed twice. A handler that sets the key to 0 stops the typing as well.
    if (key > L' ' && key != kDeleteCharacter && !Destroying())
        Type(key);
}

void TQuickCustomMemo::Type(wchar_t c) {
    if (!options_.Has(qmNumerical) || IsNumerical(c))
        InsertChar(c);
}

void TQuickCustomMemo::KeyDown(WORD& key, TShiftState shift) {
    const TKeepAlive keep(this);
    TVectorPanel::KeyDown(key, shift);
    // The key is set to 0 only if one of the two has used it. With Alt held neither is asked, and
    // a key already cleared by a handler matches none of their cases.
    if (!shift.Has(ssAlt) && !Destroying() && (HandleEditKey(key, shift) || HandleMoveKey(key, shift)))
        key = 0;
}

bool TQuickCustomMemo::HandleEditKey(WORD key, TShiftState shift) {
    const bool ctrl = shift.Has(ssCtrl);
    const int caret = strings_.Caret;
    switch (key) {
    case VK_BACK:
        DeleteUpTo(ctrl ? PreviousWordStart(Text(), caret) : PreviousCharacter(Text(), caret));
        return true;
    case VK_DELETE:
        DeleteUpTo(ctrl ? NextWordEnd(Text(), caret) : NextCharacter(Text(), caret));
        return true;
    case VK_TAB:
        // Shift+Tab types nothing, but still counts as handled.
        if (!shift.Has(ssShift))
            Type(L'\t');
        return true;
    case VK_RETURN:
        if (!options_.Has(qmSingleLine))
            InsertChar(L'\r');
        return true;
    case VK_SPACE:
        // Ctrl wins over Shift when both are held.
        Type(ctrl ? kEnQuad : shift.Has(ssShift) ? kSixPerEmSpace : L' ');
        return true;
    default:
        return false;
    }
}

// A selection is deleted instead.
void TQuickCustomMemo::DeleteUpTo(int pos) {
    // The target may lie on either side: with the caret at 5, going to 2 gives 2 to 5, and going
    // to 8 gives 5 to 8.
    const TTextRange from_caret{std::min(pos, strings_.Caret), std::max(pos, strings_.Caret)};
    Replace(strings_.HasSelection() ? strings_.Selection() : from_caret, {});
}

bool TQuickCustomMemo::HandleMoveKey(WORD key, TShiftState shift) {
    const bool ctrl = shift.Has(ssCtrl);
    const bool extend = shift.Has(ssShift);
    const int caret = strings_.Caret;
    // At least one line, so that the page keys still move in a view lower than a line. A view 100
    // high with lines of 30 gives 3.
    const int page = std::max(1, GetInnerViewRect().Height() / layout_.Params().LineHeight);
    switch (key) {
    case VK_LEFT:
        MoveCaret(ctrl ? PreviousWordStart(Text(), caret) : PreviousCharacter(Text(), caret), extend);
        return true;
    case VK_RIGHT:
        MoveCaret(ctrl ? NextWordStart(Text(), caret) : NextCharacter(Text(), caret), extend);
        return true;
    case VK_HOME:
        MoveCaret(LineAround(Text(), caret).Start, extend);
        return true;
    case VK_END:
        MoveCaret(LineAround(Text(), caret).End, extend);
        return true;
    case VK_UP:
    case VK_DOWN:
        MoveCaretByLines(key == VK_UP ? -1 : 1, extend);
        return true;
    case VK_PRIOR:
    case VK_NEXT:
        MoveCaretByLines(key == VK_PRIOR ? -page : page, extend);
        return true;
    default:
        return false;
    }
}

void TQuickCustomMemo::MoveCaret(int pos, bool extend) {
    // Without extending, both ends are the same and the selection is empty.
    Select(extend ? strings_.Anchor() : pos, pos);
}

void TQuickCustomMemo::MoveCaretByLines(int lines, bool extend) {
    const TPointF from = layout_.PointOf(strings_.Caret);
    // The column from which a run of such moves began, so that passing through a short line does
    // not lose it.
    const double x = remembered_x_.value_or(from.X);
    MoveCaret(layout_.PositionAt({x, from.Y + (lines + 0.5) * layout_.Params().LineHeight}), extend);
    // Set only after the move, since CaretMoved clears it.
    remembered_x_ = x;
}

}  // namespace zazodi
