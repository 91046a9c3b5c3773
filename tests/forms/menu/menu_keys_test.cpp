/*
 * Checks how the keyboard works an open popup menu: moving through items, levels and columns,
 * choosing by letter, asking for help, and steering by a host's codes. Each test builds its items,
 * queues keys with the selection they should lead to, and lets Popup() play them. Most steps
 * depend on the selection left by the one before, so their order matters.
 */
#include "framework/forms/application.h"
#include "tests/forms/menu/menu_fixture.h"

namespace zazodi::test {
namespace {

class MenuKeys : public MenuFixture {
protected:
    void Press(std::initializer_list<std::pair<WPARAM, const wchar_t*>> keys_and_selections) {
        for (const auto& [key, selection] : keys_and_selections) {
            script_.Key(key);
            ExpectSelected(selection);
        }
    }
};

TEST_F(MenuKeys, TheSelectionWrapsAndSkipsWhatCannotBeChosen) {
    AddAll({L"-Title", L"a", L"b", L"-", L"c", L"off", L"hidden", L"d", L"e"});
    menu_->Items()->Items(5)->Enabled = false;
    menu_->Items()->Items(6)->Visible = false;
    // With nothing selected, Left, Right and Return must do nothing; if Return closed the menu,
    // the rest of the script could not run.
    ExpectSelected(L"").Key(VK_LEFT).Key(VK_RIGHT).Key(VK_RETURN);
    // The title, the separator, the disabled and the hidden item are passed over: Up from d lands
    // on c. Page Up from c runs past the top and comes round to e.
    Press({{VK_UP, L"e"},
           {VK_DOWN, L"a"},
           {VK_NEXT, L"d"},
           {VK_UP, L"c"},
           {VK_PRIOR, L"e"},
           {VK_HOME, L"a"},
           {VK_LEFT, L"a"},
           {VK_END, L"e"}});
    script_.Key(VK_RETURN);
    EXPECT_EQ(Popup(), TTexts{L"e"});
}

TEST_F(MenuKeys, ArrowsAndEscapeWalkTheLevels) {
    // The inner call runs first, so "sub" holds x and then "deep", which holds z.
    AddSubmenu(L"deep", {L"z"}, AddSubmenu(L"sub", {L"x"}));
    Add(L"inert")->Flags = qmfNoClick;
    script_.Key(VK_UP).Key(VK_RETURN).Key(VK_DOWN).Key(VK_RIGHT);
    ExpectSelected(L"", 2).Key(VK_RIGHT).Key(VK_LEFT);
    ExpectSelected(L"sub").Key(VK_RETURN).Key(VK_END).Key(VK_RIGHT).Key(VK_DOWN);
    // F3 steps back one level, from three windows to two, as Left does after it.
    ExpectSelected(L"z", 3).Key(VK_F3);
    ExpectSelected(L"deep", 2).Key(VK_LEFT).Key(VK_ESCAPE);
    EXPECT_EQ(Popup(), TTexts{});

    // Pressing Alt leaves both windows open; only its release closes the whole menu.
    script_.Key(VK_DOWN).Key(VK_RIGHT).Key(VK_MENU, WM_SYSKEYDOWN);
    ExpectSelected(L"", 2).Key(VK_MENU, WM_SYSKEYUP);
    EXPECT_EQ(Popup(), TTexts{});
}

TEST_F(MenuKeys, LeftAndRightCrossColumnsAtTheSameHeight) {
    AddAll({L"a1", L"a2", L"a3", L"b1", L"b2", L"c1", L"c2", L"c3"});
    menu_->Items()->Items(3)->Break = mbBreak;
    menu_->Items()->Items(5)->Break = mbBarBreak;
    // Items 3 and 5 start new columns. Column b has only two rows, so Right from a3 lands on b2,
    // and the next step keeps that second row and reaches c2.
    Press(
        {{VK_END, L"c3"}, {VK_RIGHT, L"a3"}, {VK_RIGHT, L"b2"}, {VK_RIGHT, L"c2"}, {VK_HOME, L"a1"}, {VK_LEFT, L"c1"}});
    script_.Close();
    Popup();
}

TEST_F(MenuKeys, MarkedLettersComeBeforeInitialsAndOnlyASingleMatchIsExecuted) {
    AddAll({L"", L"save", L"Clo&se", L"tea", L"Toast", L"&milk", L"X&m", L"7 up", L"quit", L"q&z"});
    Add(L"Quiet")->Visible = false;
    // With this flag the "&" marks no letter, so B finds nothing and Xm stays selected. C finds
    // nothing either, because "Clo&se" answers only to its marked S.
    Add(L"R&B")->Flags = qmfNormalCaption;
    Press({{'T', L"tea"}, {'T', L"Toast"}, {'T', L"tea"}, {'M', L"milk"}, {'M', L"Xm"}, {'B', L"Xm"}, {'C', L"Xm"}});
    // The marked S in "Clo&se" wins over the initial of "save", and as the only match it is
    // executed.
    script_.Key('S');
    EXPECT_EQ(Popup(), TTexts{L"Close"});
    // Q has a single match because "q&z" is marked at z and "Quiet" is hidden.
    for (const auto& [key, caption] :
         {std::pair<WPARAM, const wchar_t*>{VK_NUMPAD7, L"7 up"}, {'Q', L"quit"}, {'R', L"RB"}}) {
        script_.Key(key);
        EXPECT_EQ(Popup(), TTexts{caption});
    }
}

TEST_F(MenuKeys, TheHostNavigatesByCodes) {
    AddAll({L"a", L"b"});
    AddSubmenu(L"sub", {L"x"});
    EXPECT_EQ(QuickMenuHostKey(0, 1), 0);
    script_.Then([] {
        const struct {
            int code, value, answer, windows;
            const wchar_t* selected;
        } requests[] = {{0, 5, 1, 1, L"a"},  {1, 1, 1, 1, L"b"},    {7, -3, 1, 1, L"a"},  {3, 0, 1, 1, L"a"},
                        {10, 0, 1, 1, L"a"}, {5, 1, 0, 1, L"a"},    {14, -1, 1, 1, L"a"}, {41, 1, 1, 1, L"b"},
                        {40, 1, 1, 1, L"a"}, {13, 1, 1, 1, L"sub"}, {43, 1, 1, 2, L""},   {42, 1, 1, 1, L"sub"},
                        {10, 1, 1, 2, L""},  {11, 1, 1, 1, L"sub"}, {14, 1, 1, 1, L"a"},  {10, 1, 1, 0, L""}};
        // Each row starts from the selection the previous one left. Code 10 with value 1 opens the
        // submenu on "sub" but executes "a" in the last row, which closes the menu and leaves 0
        // windows. Code 5 is answered with 0 and changes nothing.
        for (const auto& [code, value, answer, windows, selected] : requests) {
            EXPECT_EQ(QuickMenuHostKey(code, value), answer) << code;
            EXPECT_EQ(MenuWindowCount(), windows) << code;
            EXPECT_EQ(HoveredCaption(), selected) << code;
        }
    });
    EXPECT_EQ(Popup(), TTexts{L"a"});
}

TEST_F(MenuKeys, HelpComesFromTheNearestItemThatHasAny) {
    constexpr UINT kHelpKey = 0x4D;
    std::vector<int> asked;
    // The handler refers to a local list, so the application's own one has to be back when the
    // test ends.
    const ScopedValue help(Application->OnHelp, [&](TComponent*, int context) { asked.push_back(context); });
    TMenuItem* const sub = AddSubmenu(L"sub", {L"x", L"y"});
    menu_->HelpContext = 1, sub->HelpContext = 2, sub->Items(1)->HelpContext = 3;
    // With nothing selected the menu's 1 is used. S opens the submenu, where x has no context and
    // takes the 2 of "sub", while y has its own 3.
    script_.Key(0, kHelpKey).Key('S').Key(VK_DOWN).Key(0, kHelpKey).Key(VK_DOWN).Key(0, kHelpKey).Close();
    Popup();
    EXPECT_EQ(asked, (std::vector{1, 2, 3}));
}

}  // namespace
}  // namespace zazodi::test
