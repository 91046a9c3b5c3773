/*
 * Exercises menu items, shortcuts and hotkeys, partly through posted messages and once with a menu
 * really opened. The fixture's items log their captions when clicked, so the log shows which
 * handlers ran and in what order. Commands travel through the window that PopupListWindow returns,
 * which is why several tests post to it and then pump messages.
 */
#include <gtest/gtest.h>

#include "framework/menus/hotkey.h"
#include "framework/menus/popup_menu.h"
#include "framework/system/text.h"
#include "tests/support/framework/message_pump.h"

namespace zazodi::test {
namespace {

class Menus : public testing::Test {
protected:
    TMenuItem* Add(const std::wstring& caption, TMenuItem* parent = nullptr) {
        auto* const item = Create<TMenuItem>(nullptr);
        item->Caption = caption;
        // The caption is copied, so the log shows the original text even if the item is given a
        // hotkey later.
        item->OnClick = [this, caption](TComponent*) { log += caption + L' '; };
        (parent ? parent : menu->Items())->Add(item);
        return item;
    }

    std::wstring VisibleAfterReduction() {
        menu->Items()->RethinkLines();
        std::wstring captions;
        for (const TMenuItem* item : menu->Items()->Items())
            captions += item->Visible ? item->Caption + L' ' : L"";
        return Trim(captions);
    }

    UniqueComponent<TPopupMenu> menu = CreateUnique<TPopupMenu>();
    std::wstring log;
};

TEST(ShortCuts, GoToTextAndBack) {
    const std::pair<TShortCut, const wchar_t*> cases[] = {{scCtrl | 'Z', L"Ctrl+Z"},
                                                          {scCtrl | VK_DELETE, L"Ctrl+Del"},
                                                          {scCtrl | VK_UP, L"Ctrl+Up"},
                                                          {scShift | scCtrl | scAlt | VK_F12, L"Shift+Ctrl+Alt+F12"},
                                                          {0, L""}};
    for (const auto& [shortcut, text] : cases) {
        EXPECT_EQ(ShortCutToText(shortcut), text);
        // Reading ignores case, so the lower-case text must lead back to the same shortcut.
        EXPECT_EQ(TextToShortCut(LowerCase(text)), shortcut);
    }
    EXPECT_EQ(TextToShortCut(L"Ctrl+"), 0);
    EXPECT_EQ(TextToShortCut(L"Ctrl+Nothing"), 0);
}

TEST(Hotkeys, ADoubledAmpersandMarksNothing) {
    EXPECT_TRUE(IsAccel(L'R', L"a&&b &reset"));
    // Neither a doubled ampersand nor one at the very end marks a letter, and a caption without a
    // mark doesn't answer to 0.
    EXPECT_FALSE(IsAccel(L'b', L"a&&b") || IsAccel(L'&', L"a&&b&") || IsAccel(0, L"plain"));
}

TEST_F(Menus, APostedCommandClicksUnlessTheItemHasGone) {
    TMenuItem* const item = Add(L"a");
    item->AutoCheck = true;
    PostMessageW(PopupListWindow(), WM_COMMAND, item->Command(), 0);
    PumpMessages();
    EXPECT_TRUE(item->Checked());

    PostMessageW(PopupListWindow(), WM_COMMAND, item->Command(), 0);
    // The command is still in the queue when its item is deleted. It must be dropped and not reach
    // the item added next, so the log below has only one "a".
    menu->Items()->Delete(0);
    TMenuItem* const successor = Add(L"b");
    PostMessageW(PopupListWindow(), WM_COMMAND, Add(L"c")->Command(), 0);
    // This replaces the logging handler, so b leaves no trace in the log, and it frees the menu
    // while one of its items is being clicked.
    successor->OnClick = [&](TComponent*) { menu.reset(); };
    const HWND window = PopupListWindow();
    PostMessageW(window, WM_COMMAND, successor->Command(), 0);
    PumpMessages();
    EXPECT_EQ(log, L"a c ");
    EXPECT_FALSE(menu || IsWindow(window)) << "the last menu takes the window with it";
}

TEST_F(Menus, RadioItemsAndTheDefaultExcludeTheirSiblings) {
    TMenuItem* const items[] = {Add(L"a"), Add(L"b"), Add(L"other group")};
    items[2]->GroupIndex = 1;
    for (TMenuItem* item : items) {
        item->RadioItem = true;
        item->SetChecked(true);
        item->SetDefault(true);
    }
    // Checks exclude each other within a GroupIndex, so b displaces a and the third item isn't
    // affected. The default mark ignores groups, so only the last item keeps it.
    EXPECT_TRUE(!items[0]->Checked() && items[1]->Checked() && items[2]->Checked());
    EXPECT_TRUE(!items[0]->Default() && !items[1]->Default() && items[2]->Default());
    EXPECT_THROW(items[0]->Add(items[1]), EInvalidOperation);
}

TEST_F(Menus, NeedlessLinesHideAndComeBack) {
    // The indexes used below are 0 "-", 1 "a", 2 "-", 3 "b", 4 "-View", 5 "c", 6 "-". Lines at
    // either end have nothing to separate and are hidden.
    for (const std::wstring& caption : SplitText(L"- a - b -View c -", L' '))
        Add(caption);
    const auto show = [&](int index, bool visible) { menu->Items()->Items(index)->Visible = visible; };
    EXPECT_EQ(VisibleAfterReduction(), L"a - b -View c");
    show(3, false);
    EXPECT_EQ(VisibleAfterReduction(), L"a -View c");
    show(1, false);
    EXPECT_EQ(VisibleAfterReduction(), L"-View c");
    show(1, true);
    show(3, true);
    show(5, false);
    EXPECT_EQ(VisibleAfterReduction(), L"a - b");
    show(2, false);
    EXPECT_EQ(VisibleAfterReduction(), L"a b") << "a line that its owner hid stays hidden";
    show(0, true);
    menu->AutoLineReduction = maManual;
    // In manual mode the line at the top stays, although nothing comes before it.
    EXPECT_EQ(VisibleAfterReduction(), L"- a b");
}

TEST_F(Menus, AShortCutRunsTheHandlersOnTheWayFirst) {
    TMenuItem* const submenu = Add(L"edit");
    TMenuItem* const paste = Add(L"paste", submenu);
    paste->ShortCut = scCtrl | 'V';
    paste->Enabled = false;
    // The item starts out disabled, so the shortcut works only if OnPopup runs before the item is
    // judged.
    menu->OnPopup = [&](TComponent*) { paste->Enabled = true; };
    EXPECT_FALSE(menu->IsShortCut('V') || menu->IsShortCut(0));
    EXPECT_TRUE(menu->IsShortCut(scCtrl | 'V'));
    submenu->Visible = false;
    // The item itself is still visible and enabled, but a hidden parent puts its shortcut out of
    // reach and no handler is logged.
    EXPECT_FALSE(menu->IsShortCut(scCtrl | 'V'));
    menu->OnPopup = [&](TComponent*) { menu.reset(); };
    // The menu frees itself during the call, which must then answer false without touching its
    // items.
    EXPECT_FALSE(menu->IsShortCut(scCtrl | 'V'));
    EXPECT_EQ(log, L"edit paste ");
}

TEST_F(Menus, TheSystemMenuOpensAndAnswersAnAssignedHotkey) {
    Add(L"&Save");
    Add(L"-");
    Add(L"Send")->ShortCut = VK_F2;
    wchar_t text[32];
    GetMenuStringW(menu->GetHandle(), 2, text, std::size(text), MF_BYPOSITION);
    // S is already taken by "&Save", so the next letter of "Send" is marked. The shortcut's text
    // follows after a tab.
    EXPECT_STREQ(text, L"S&end\tF2");

    // The character is posted before the menu opens and waits in the queue until the menu's own
    // loop reads it as a choice. Without it Popup would wait for a user.
    menu->OnPopup = [](TComponent*) { PostMessageW(PopupListWindow(), WM_CHAR, 'e', 0); };
    menu->Popup(10, 10);
    EXPECT_TRUE(PumpUntil([&] { return log == L"Send "; }));
}

}  // namespace
}  // namespace zazodi::test
