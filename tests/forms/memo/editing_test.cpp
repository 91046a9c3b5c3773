/*
 * Checks how the memo's text, caret and selection answer to keys, window messages, the mouse, the
 * context menu and calls from code. SetState and State write all three as one string, in which |
 * is the caret and ^ the other end of the selection. A line break in the memo is a single \r. The
 * counter of changes starts from 0 after SetState, so a test can tell an edit from a mere move.
 */
#include "controls/button/quick_btn.h"
#include "tests/forms/memo/memo_fixture.h"
#include "tests/support/forms/menu_script.h"
#include "tests/support/framework/message_pump.h"

namespace zazodi::test {
namespace {

TEST_F(Memo, KeysEditAndMove) {
    // The emoji takes two UTF-16 units, which Backspace and Delete remove together. With a
    // selection, Ctrl+Backspace and Ctrl+Delete remove just that and no word. Ctrl+Right stops at
    // the end of a line before it goes on to the next, and it takes the multiplication sign for a
    // separator, although its code stands among the accented letters.
    const struct {
        const wchar_t* before;
        WORD key;
        TShiftState shift;
        const wchar_t* after;
    } kCases[] = {
        {L"a|c", 'B', {}, L"ab|c"},
        {L"a|bc^d", 'X', ssShift, L"aX|d"},
        {L"a|b", VK_SPACE, {}, L"a |b"},
        {L"a|b", VK_SPACE, ssShift, L"a\u2006|b"},
        {L"a|b", VK_SPACE, ssCtrl, L"a\u2000|b"},
        {L"a|b", VK_RETURN, {}, L"a\r|b"},
        {L"a|b", VK_TAB, ssCtrl, L"a\t|b"},
        {L"ab|c", VK_BACK, {}, L"a|c"},
        {L"|ab", VK_BACK, {}, L"|ab"},
        {L"a^bc|d", VK_BACK, ssCtrl, L"a|d"},
        {L"one two, |x", VK_BACK, ssCtrl, L"one |x"},
        {L"a\U0001F600|b", VK_BACK, {}, L"a|b"},
        {L"a|\U0001F600b", VK_DELETE, {}, L"a|b"},
        {L"ab|", VK_DELETE, {}, L"ab|"},
        {L"o|ne two", VK_DELETE, ssCtrl, L"o| two"},
        {L"^on|e two", VK_DELETE, ssCtrl, L"|e two"},
        {L"a^b|c", VK_LEFT, {}, L"a|bc"},
        {L"ab|c", VK_LEFT, ssShift, L"a|b^c"},
        {L"a|b^c", VK_RIGHT, ssShift, L"ab|c"},
        {L"he|llo, world", VK_RIGHT, ssCtrl, L"hello, |world"},
        {L"hello| big world", VK_RIGHT, ssCtrl, L"hello |big world"},
        {L"|d\u00E9j\u00E0\u00D7vu", VK_RIGHT, ssCtrl, L"d\u00E9j\u00E0\u00D7|vu"},
        {L"a |b.\rc", VK_RIGHT, ssCtrl, L"a b.|\rc"},
        {L"a|\rb c", VK_RIGHT, ssCtrl, L"a\r|b c"},
        {L"one t2o\r|x", VK_LEFT, {ssCtrl, ssShift}, L"one |t2o\r^x"},
        {L"a\rb|c\rd", VK_HOME, {}, L"a\r|bc\rd"},
        {L"a\rb|c\rd", VK_END, ssShift, L"a\rb^c|\rd"},
        {L"00|0\r000", VK_DOWN, ssShift, L"00^0\r00|0"},
        {L"0\r000|", VK_UP, {}, L"0|\r000"},
        {L"00|0", VK_UP, {}, L"00|0"},
        {L"a|b\rc", 'A', ssCtrl, L"^ab\rc|"},
    };
    for (const auto& [before, key, shift, after] : kCases) {
        SetState(before);
        const std::wstring text = memo->Text();
        PressKey(key, shift);
        EXPECT_EQ(State(), after) << before << " key " << key;
        EXPECT_EQ(changes, memo->Text() != text ? 1 : 0) << before;
        EXPECT_EQ(memo->CanUndo(), changes > 0) << before;
    }
}

TEST_F(Memo, VerticalMovesRememberTheirColumn) {
    SetState(L"0000|0\r0\r00000");
    // Column 4 does not fit the middle line, where the caret stops behind the only character, but
    // it returns on the third line.
    PressKey(VK_DOWN);
    PressKey(VK_DOWN);
    EXPECT_EQ(State(), L"00000\r0\r0000|0");
    PressKey(VK_UP);
    // A sideways move sets a new column: Up left the caret behind the single 0, Left brings it to
    // column 0, and the next Up keeps to that.
    PressKey(VK_LEFT);
    PressKey(VK_UP);
    EXPECT_EQ(State(), L"|00000\r0\r00000");

    SetState(L"|" + NumberedLines(30));
    PressKey(VK_NEXT);
    // Each numbered line takes 7 characters with its break, so the caret moves by 7 times the
    // lines in a page.
    EXPECT_EQ(memo->Strings().Caret, 7 * (kBounds.Height() / LineHeight()));
    PressKey(VK_PRIOR);
    EXPECT_EQ(memo->Strings().Caret, 0);
}

TEST_F(Memo, AssignedTextIsNormalizedAndTheCaretStaysInIt) {
    SetState(L"a ^long text|");
    // Typing gives the memo something to undo, which assigning a text must drop. It leaves "a x"
    // with the caret at 3, and the caret keeps that index in the texts assigned below.
    TypeText(L"x");
    memo->SetText(L"a\r\nb");
    EXPECT_EQ(State(), L"a\rb|");
    EXPECT_FALSE(memo->CanUndo());
    memo->SetText(L"a\nb\r\rc");
    EXPECT_EQ(State(), L"a\rb|\r\rc");

    memo->SetOptions(qmSingleLine);
    EXPECT_EQ(memo->Text(), L"a b  c");
    memo->SetText(L"a\r\nb");
    EXPECT_EQ(State(), L"a b|");

    changes = 0;
    // Two characters are typed, yet the change is reported once, when the update ends.
    memo->BeginUpdate();
    TypeText(L"cd");
    EXPECT_EQ(changes, 0);
    memo->EndUpdate();
    EXPECT_EQ(changes, 1);
}

TEST_F(Memo, MaxLengthLimitsTypingAndPasting) {
    memo->MaxLength = 3;
    SetState(L"a|bcd");
    TypeText(L"x");
    EXPECT_EQ(State(), L"a|bc");
    memo->Select(1, 2);
    // Replacing a selected character needs no room, so typing works at the limit.
    TypeText(L"x");
    EXPECT_EQ(State(), L"ax|c");
    // The insertion makes five units, and a cut after 3 would split the emoji's two, so the text
    // is cut behind the x and the c goes too.
    memo->InsertText(L"\U0001F600");
    EXPECT_EQ(State(), L"ax|");
    memo->MaxLength = 0;
    memo->SetText(L"abc");
    EXPECT_EQ(memo->Text(), L"a");
}

TEST_F(Memo, CutPasteAndUndoByShortcut) {
    SetState(L"a^b\rc|d");
    PressKey('X', ssCtrl);
    EXPECT_EQ(State(), L"a|d");
    // Breaks are \r inside but \r\n on the clipboard, and pasting turns them back.
    EXPECT_EQ(Clipboard().AsText(), L"b\r\nc");
    PressKey('Z', ssCtrl);
    EXPECT_EQ(State(), L"a^b\rc|d");
    PressKey(VK_END);
    PressKey('V', ssCtrl);
    EXPECT_EQ(State(), L"ab\rcdb\rc|");

    TypeText(L"123");
    // Undo takes back one character and holds a single step, so the second press undoes the undo
    // and the 3 returns.
    PressKey('Z', ssCtrl);
    EXPECT_EQ(State(), L"ab\rcdb\rc12|");
    PressKey('Z', ssCtrl);
    EXPECT_EQ(State(), L"ab\rcdb\rc123|");
}

TEST_F(Memo, EditingMessagesObeyTheModeAndThePassword) {
    const auto app_command = [](int command) { return TMessage{WM_APPCOMMAND, 0, MAKELPARAM(0, command)}; };
    const struct {
        TQuickMemoAccessMode mode;
        TQuickMemoOptions options;
        TMessage message;
        const wchar_t* text;
        const wchar_t* clipboard;
    } kCases[] = {
        {qmFull, {}, {WM_CUT}, L"ac", L"b"},
        {qmFull, {}, {WM_COPY}, L"abc", L"b"},
        {qmFull, {}, {WM_CLEAR}, L"ac", L"old"},
        {qmFull, {}, app_command(APPCOMMAND_PASTE), L"aoldc", L"old"},
        {qmFull, {}, app_command(APPCOMMAND_CUT), L"ac", L"b"},
        {qmFull, qmPassword, {WM_CUT}, L"abc", L"old"},
        {qmFull, qmPassword, app_command(APPCOMMAND_COPY), L"abc", L"old"},
        {qmReadOnly, {}, {WM_CUT}, L"abc", L"b"},
        {qmReadOnly, qmPassword, {WM_CUT}, L"abc", L"old"},
        {qmReadOnly, {}, {WM_PASTE}, L"abc", L"old"},
        {qmReadOnly, {}, {WM_CHAR, 'x'}, L"abc", L"old"},
        {qmViewOnly, {}, {WM_COPY}, L"abc", L"old"},
    };
    for (const auto& entry : kCases) {
        SCOPED_TRACE(&entry - kCases);
        // Full access comes back first, so that the mode of the case before cannot get in the way
        // of setting the state.
        memo->SetAccessMode(qmFull);
        SetState(L"a^b|c");
        memo->SetAccessMode(entry.mode);
        memo->SetOptions(entry.options);
        Clipboard().SetAsText(L"old");
        SendMessageW(memo->Handle(), entry.message.Msg, entry.message.WParam, entry.message.LParam);
        EXPECT_EQ(memo->Text(), entry.text);
        EXPECT_EQ(Clipboard().AsText(), entry.clipboard);
        // Redo is the same swap as undo: after an edit it brings back the text and selection from
        // before, and where the message was refused it has nothing to change.
        SendMessageW(memo->Handle(), WM_APPCOMMAND, 0, MAKELPARAM(0, APPCOMMAND_REDO));
        EXPECT_EQ(State(), L"a^b|c");
    }
}

TEST_F(Memo, TypingPassesTheHandlerAndTheFilterButNoHotKey) {
    auto* const button = window.Add<TQuickBtn>(Bounds(10, 120, 60, 20));
    button->SetCaption(L"&1");
    // The caption makes 1 the button's hot key, but the 1 typed below belongs to the memo.
    button->OnClick = [](TComponent*) { ADD_FAILURE(); };
    memo->SetOptions({qmSingleLine, qmNumerical});
    // The filter sees what the handler makes of a key: o is no digit but passes as 0, while x, /
    // and the delete character are dropped.
    memo->OnKeyPress = [](TComponent*, wchar_t& key) { key = key == L'o' ? L'0' : key; };
    TypeText(L"-1x.o/\x7F");
    PressKey(VK_TAB, ssCtrl);
    PressKey(VK_SPACE);
    EXPECT_EQ(State(), L"-1.0 |");
}

TEST_F(Memo, EscapeReturnAndTabLeaveAsTheOptionsSay) {
    auto* const next = window.Add<TQuickEdit>(Bounds(10, 120, 200, 24));
    next->TabStop = true;
    int exits = 0;
    memo->OnExit = [&](TComponent*) { ++exits; };
    // Return leaves a single-line memo for the next control, or for the form when qmUseTab is set.
    // With qmNoUnfocusOnAccept, OnExit runs although the focus stays; with qmNoUnfocus neither
    // happens.
    const struct {
        TQuickMemoOptions options;
        WORD key;
        const TWinControl* focused;
        int exits;
        const wchar_t* text;
    } kCases[] = {
        {{}, VK_ESCAPE, window.Form(), 1, L""},
        {qmNoUnfocus, VK_ESCAPE, memo, 0, L""},
        {qmSingleLine, VK_RETURN, next, 1, L""},
        {{qmSingleLine, qmUseTab}, VK_RETURN, window.Form(), 1, L""},
        {{qmSingleLine, qmNoUnfocusOnAccept}, VK_RETURN, memo, 1, L""},
        {{qmSingleLine, qmNoUnfocus}, VK_RETURN, memo, 0, L""},
        {{}, VK_TAB, next, 1, L""},
        {qmUseTab, VK_TAB, memo, 0, L"\t"},
    };
    for (const auto& entry : kCases) {
        SCOPED_TRACE(&entry - kCases);
        memo->SetOptions(entry.options);
        memo->SetFocus();
        exits = 0;
        PressKey(entry.key);
        EXPECT_TRUE(entry.focused->Focused());
        EXPECT_EQ(exits, entry.exits);
        // Both texts are joined, so a character that went to the wrong control shows up.
        EXPECT_EQ(memo->Text() + next->Text(), entry.text);
    }
}

TEST_F(Memo, MouseSelectsCharactersWordsAndLines) {
    SetState(L"|one two three\rfour five\rsix");
    PressMouse(memo, At(5));
    MoveMouse(memo, At(16), ssLeft);
    ReleaseMouse(memo, At(16));
    MoveMouse(memo, At(1));
    EXPECT_EQ(State(), L"one t^wo three\rfo|ur five\rsix");
    ClickMouse(memo, At(1), mbLeft, ssShift);
    EXPECT_EQ(State(), L"o|ne t^wo three\rfour five\rsix");
    ClickMouse(memo, {190, At(0).Y});
    EXPECT_EQ(State(), L"one two three|\rfour five\rsix");

    // A double press selects the word with the space after it, and dragging goes on by whole
    // words. Towards the left the fixed end changes to the far side of the first word, so that
    // word stays selected.
    memo->MouseDown(mbLeft, {ssLeft, ssDouble}, At(5).X, At(5).Y);
    EXPECT_EQ(State(), L"one ^two |three\rfour five\rsix");
    MoveMouse(memo, At(1), ssLeft);
    EXPECT_EQ(State(), L"|one two ^three\rfour five\rsix");
    MoveMouse(memo, At(9), ssLeft);
    ReleaseMouse(memo, At(9));
    EXPECT_EQ(State(), L"one ^two three|\rfour five\rsix");

    // Ctrl selects whole lines in the same way; the point above the memo, at -5, counts as its
    // first line.
    PressMouse(memo, At(16), mbLeft, ssCtrl);
    EXPECT_EQ(State(), L"one two three\r^four five|\rsix");
    MoveMouse(memo, {50, -5}, {ssLeft, ssCtrl});
    ReleaseMouse(memo, At(1));
    EXPECT_EQ(State(), L"|one two three\rfour five^\rsix");
}

TEST_F(Memo, APressThatFocusesKeepsTheSelection) {
    SetState(L"^one| two");
    memo->RemoveFocus();
    ClickMouse(memo, At(5));
    EXPECT_TRUE(memo->Focused());
    EXPECT_EQ(State(), L"^one| two");

    // In this mode the click below does not focus the memo but still selects.
    memo->SetAccessMode(qmReadOnly);
    DoubleClickMouse(memo, At(5));
    EXPECT_FALSE(memo->Focused());
    EXPECT_EQ(State(), L"one ^two|");

    memo->TabStop = true;
    memo->SetAccessMode(qmViewOnly);
    // Asking for full editing does not lift the view-only mode.
    memo->SetEditMode(qmFull);
    ClickMouse(memo, At(1));
    EXPECT_EQ(State(), L"one ^two|");
    EXPECT_FALSE(memo->TabStop);
    EXPECT_EQ(memo->Cursor(), crDefault);
    EXPECT_EQ(memo->GetPopupMenu(), nullptr);
}

// The open menu's items; those that are disabled in brackets.
std::wstring MenuSummary() {
    std::wstring summary;
    for (std::wstring caption : ShownCaptions()) {
        std::erase(caption, L'&');
        const TMenuItem* const item = ShownMenuItem(caption);
        summary += (item && !item->Enabled ? L"(" + caption + L")" : caption) + L",";
    }
    return summary;
}

TEST_F(Memo, ContextMenuOffersWhatCanBeDone) {
    const auto choose = [&](const wchar_t* caption) {
        std::wstring summary;
        TMenuScript script;
        // The script has to be ready beforehand, because the message returns only after the menu
        // has closed.
        script.Then([&] { summary = MenuSummary(); }).Click(caption);
        const TPoint at = memo->ClientToScreen(At(0));
        SendMessageW(memo->Handle(), WM_CONTEXTMENU, 0, MAKELPARAM(at.X, at.Y));
        PumpMessages();
        return summary;
    };
    Clipboard().SetAsText(L"x");
    SetState(L"one|");
    // The choices set up the menus after them: Select all enables Cut, Copy and Clear, the first
    // Edit switches to read-only, and the second makes Paste possible again.
    EXPECT_EQ(choose(L"Select all"),
              L"(Undo),-,(Cut),(Copy),Paste,(Clear),-,Select all,-,Character map,-,Edit,-View,Zoom in,Zoom out,");
    EXPECT_EQ(choose(L"Edit"),
              L"(Undo),-,Cut,Copy,Paste,Clear,-,Select all,-,Character map,-,Edit,-View,Zoom in,Zoom out,");
    EXPECT_EQ(memo->EditMode(), qmReadOnly);
    memo->SetOptions(qmNoZoom);
    EXPECT_EQ(choose(L"Edit"), L"(Undo),-,(Cut),Copy,(Paste),(Clear),-,Select all,-,Edit,");
    memo->SetOptions({qmSingleLine, qmPassword});
    // A password's text may be replaced but not taken out, so Cut and Copy stay off despite the
    // selection.
    EXPECT_EQ(choose(L"Paste"), L"(Undo),-,(Cut),(Copy),Paste,(Clear),-,Select all,-,Character map,");
    EXPECT_EQ(State(), L"x|");

    auto* const own = Create<TPopupMenu>(memo);
    memo->SetPopupMenu(own);
    EXPECT_EQ(memo->GetPopupMenu(), own);
}

TEST_F(Memo, AnyHandlerMayFreeIt) {
    const auto free_sender = [](TComponent* sender, auto&...) { sender->Free(); };
    const std::function<void()> kCases[] = {
        [&] { memo->OnChange = free_sender, PressKey('V', ssCtrl); },
        [&] { memo->OnChange = free_sender, memo->InsertText(L"a"); },
        [&] { memo->OnKeyPress = free_sender, TypeText(L"a"); },
        [&] { memo->OnGetDisplayText = free_sender, TypeText(L"a"); },
        [&] { memo->OnExit = free_sender, PressKey(VK_RETURN); },
        [&] { memo->OnExit = free_sender, memo->SetAccessMode(qmReadOnly); },
        [&] {
            // The focus is taken away first, since OnEnter runs when the press gives it back.
            memo->RemoveFocus(), memo->OnEnter = free_sender, PressMouse(memo, {5, 5});
        },
    };
    Clipboard().SetAsText(L"x");
    memo->Free();
    for (const auto& run : kCases) {
        memo = window.Add<TQuickEdit>(kBounds);
        memo->SetFocus();
        run();
        EXPECT_FALSE(memo) << &run - kCases;
        // A timer that outlived the freed memo could keep the clock from settling.
        EXPECT_TRUE(clock.Settle());
    }
}

}  // namespace
}  // namespace zazodi::test
