/*
 * Drives a combo with mouse, wheel and direct calls, and checks the lines, values, captions and
 * change events that result. The fixture swaps the global menu runner for a scripted one, which
 * notes the menu it is given and posts the command of the wanted entry. That command only arrives
 * when messages are pumped, so a test can act between the choice and its effect. Change events add
 * the new caption to one string, which therefore records both their order and their number.
 */
#include <gtest/gtest.h>

#include "base/scope_exit.h"
#include "controls/core/quick_menu_link.h"
#include "forms/combo/quick_combo.h"
#include "tests/support/controls/test_window.h"
#include "tests/support/forms/menu_script.h"
#include "tests/support/framework/message_pump.h"
#include "tests/support/framework/user_input.h"
#include "tests/support/runtime/manual_clock.h"

namespace zazodi::test {
namespace {

// In place of the menu's windows and loop.
class TScriptedMenus final : public IQuickMenus {
public:
    void Run(TQuickPopupMenu& menu, TMenuItem& root) override {
        // Lets go of the mouse in place of a button release, which Pick() never sends.
        SetCaptureControl(nullptr);
        Shown = &root;
        for (TMenuItem* const entry : root.Items()) {
            if (entry->Caption == Choice)
                menu.PostItemCommand(*entry);
        }
    }
    bool IsMenuWindow(const TControl*) const override { return false; }
    void Close() override {}
    void UpdateStackAlpha() override {}
    bool HandleHostKey(std::intptr_t, std::intptr_t) override { return false; }

    std::wstring Choice;
    // Points into the menu that was run and owns nothing. Null means that no menu has opened since
    // the last reset.
    TMenuItem* Shown = nullptr;
};

class Combo : public testing::Test {
protected:
    static constexpr TPoint kInside{20, 10};

    Combo() {
        combo->OnChange = [this](TComponent*) { changes += combo->Caption(); };
    }

    // Answers the menu's captions, with a star on the default one.
    std::wstring Pick(const std::wstring& caption) {
        // The star marks the value from before the choice: the defaults are set when the menu
        // opens, and the command that arrives in PumpMessages() does not move them. An empty
        // answer means that no menu opened.
        menus.Choice = caption;
        menus.Shown = nullptr;
        PressMouse(combo, kInside);
        PumpMessages();
        std::wstring listed;
        for (int i = 0; menus.Shown && i < menus.Shown->Count(); ++i)
            listed += menus.Shown->Items(i)->Caption + (menus.Shown->Items(i)->Default() ? L"* " : L" ");
        return listed;
    }

    void Wheel(int delta, int times) {
        // The wheel has to be reported as handled even when the value stays as it is.
        for (int i = 0; i < times; ++i)
            EXPECT_TRUE(combo->DoMouseWheel({}, delta, {}));
    }

    TManualClock clock;
    // The order of these members matters. The real runner is read before it is replaced, and the
    // window goes, with its combo, while the scripted runner still exists.
    IQuickMenus* const real_menus = QuickMenus;
    TScriptedMenus menus;
    ScopedValue<IQuickMenus*> scripted{QuickMenus, &menus};
    TTestWindow window;
    TQuickCombo* combo = window.Add<TQuickCombo>(Bounds(10, 10, 120, 30));
    std::wstring changes;
};

TEST_F(Combo, SeparatorsHaveLinesButNoValues) {
    combo->SetItems({L"A", L"-", L"B", L"-More", L"R&B"});
    EXPECT_EQ(combo->Max(), 2);
    for (const auto& [value, line] : {std::pair{-1, 0}, {0, 0}, {1, 2}, {2, 4}, {3, 5}, {99, 5}})
        EXPECT_EQ(combo->ValueToLine(value), line) << value;
    EXPECT_EQ(combo->LineToValue(3), 1);
    combo->SetItemIndex(4);
    EXPECT_EQ(combo->Value(), 2);
    // The ampersand is doubled so that it is drawn and does not mark a shortcut key.
    EXPECT_EQ(combo->Caption(), L"R&&B");
    combo->Items().Delete(4);
    EXPECT_EQ(combo->Caption(), L"B");
    combo->SetItems({L"-"});
    EXPECT_EQ(combo->Caption(), L"");
    // Changes made from code, even a delete that moves the value, raise no event.
    EXPECT_EQ(changes, L"");
}

TEST_F(Combo, OptionsDecideWhatShowsTheValue) {
    combo->OnGetText = [](TComponent*, int value, std::wstring& text) { text += std::to_wstring(value); };
    combo->SetItems({L"a", L"b"});
    combo->SetOption({tbNoText, tbGlyphFromValue}, true);
    combo->SetValue(5);
    // The value is cut to 1 and the glyph follows it, but without text the caption stays as
    // SetItems() left it.
    EXPECT_EQ(combo->Caption(), L"a0");
    EXPECT_EQ(combo->OVIndex(), 1);
}

TEST_F(Combo, OpensItsListOnlyWhenThereIsAChoice) {
    combo->SetItems({L"a\\b"});
    EXPECT_FALSE(combo->Options().Has(tbDownArrow));
    EXPECT_EQ(Pick(L""), L"");
    // No menu ran to let go of the mouse, so the test has to.
    ReleaseMouse(combo, kInside);

    combo->Items().Add(L"-");
    combo->Items().Add(L"c");
    EXPECT_TRUE(combo->Options().Has(tbDownArrow));
    EXPECT_EQ(Pick(L"c"), L"a\\b* - c ");
    EXPECT_EQ(Pick(L"c"), L"a\\b - c* ");
    // Picking c a second time is not a change.
    EXPECT_EQ(changes, L"c");
}

TEST_F(Combo, StaysDownUnderTheRealMenuAndTakesItsChoice) {
    QuickMenus = real_menus;
    combo->SetItems({L"a", L"-Title", L"b"});
    TMenuScript script;
    script.Then([&] { EXPECT_TRUE(combo->Down()); }).Click(L"b");
    PressMouse(combo, kInside);
    EXPECT_TRUE(PumpUntil([&] { return !changes.empty(); }));
    EXPECT_EQ(changes, L"b");
    EXPECT_FALSE(combo->Down());
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(Combo, SortedOrderFollowsEveryChangeAndSkipsSeparators) {
    combo->SetOptions2(tbSorted);
    combo->SetItems({L"b", L"-", L"d", L"c"});
    combo->Items().Add(L"a");
    combo->SetHints({L"0", L"1", L"2", L"3"});
    combo->OnGetItemFlags = [](TComponent*, int line, TCIFlags& flags) {
        flags = line == 3   ? TCIFlags{CIDisabled, CIBreak, CIChecked}
                : line == 2 ? TCIFlags{CIHidden, CICheckable}
                            : flags;
    };
    EXPECT_EQ(Pick(L"a"), L"- a b* c d ");
    // Values count in list order, not in sorted order: b, d, c and a are 0, 1, 2 and 3.
    EXPECT_EQ(combo->Value(), 3);
    const TMenuItem& c = *menus.Shown->Items(3);
    const TMenuItem& d = *menus.Shown->Items(4);
    EXPECT_EQ(c.Hint + d.Hint, L"32");
    EXPECT_TRUE(!c.Enabled && c.Visible && c.Break == mbBarBreak && c.Checked() && !c.AutoCheck);
    EXPECT_TRUE(d.Enabled && !d.Visible && d.Break == mbNone && !d.Checked() && d.AutoCheck);

    // A turn is one step whatever its size. Down from a gives b, c, d and, past the end, a again;
    // up gives d, then c. Hidden and disabled entries are not skipped.
    Wheel(-360, 4);
    Wheel(1, 2);
    EXPECT_EQ(changes,
              L"a"
              L"bcda"
              L"dc");
}

TEST_F(Combo, OtherButtonsStepAndReset) {
    // With no items, neither the wheel nor a button changes anything.
    Wheel(120, 1);
    ClickMouse(combo, kInside, mbX1);
    combo->SetOptions2(tbSorted);
    combo->SetItems({L"b", L"a", L"c"});
    // From b, forward gives c, and back twice gives b and a. The middle button adds nothing while
    // no default is set.
    for (const TMouseButton button : {mbX2, mbX1, mbX1, mbMiddle})
        ClickMouse(combo, kInside, button);
    EXPECT_EQ(changes, L"cba");

    combo->SetDefaultValue(2);
    ClickMouse(combo, kInside, mbMiddle);
    combo->SetValue(0);
    // Alt with the left button resets to the default, c, and neither opens the menu nor keeps the
    // mouse.
    PressMouse(combo, kInside, mbLeft, ssAlt);
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(menus.Shown, nullptr);

    // While another control holds the mouse, the wheel must not step the value, or a b would
    // follow here.
    SetCaptureControl(window.Root());
    Wheel(120, 1);
    SetCaptureControl(nullptr);
    EXPECT_EQ(changes, L"cbacc");
}

TEST_F(Combo, RenamesOnlyALineThatExists) {
    std::function<void()> meanwhile = [] {};
    std::wstring asked;
    bool confirms = false;
    const auto ask = [&](TPoint place, std::wstring& name) {
        EXPECT_EQ(combo->ScreenToClient(place), (TPoint{32, 15}));
        asked += std::exchange(name, L"new");
        // Comes after the last use of the combo in here, since it may free it.
        meanwhile();
        return confirms;
    };
    int accepted = 0;
    combo->OnAcceptEdit = [&](TComponent*, std::wstring& text) { text += std::to_wstring(++accepted); };
    // There is no line to rename yet, so nothing is asked.
    combo->RenameSelected(ask);
    combo->SetItems({L"-", L"a"});
    combo->RenameSelected(ask);
    confirms = true;
    combo->RenameSelected(ask);
    EXPECT_EQ(asked, L"aa");
    EXPECT_EQ(combo->Items()[1], L"new1");
    EXPECT_EQ(combo->Caption(), L"new1");

    meanwhile = [&] { combo->SetItems({L"b"}); };
    combo->RenameSelected(ask);
    EXPECT_EQ(combo->Caption(), L"b");
    meanwhile = [&] { combo->Free(); };
    combo->RenameSelected(ask);
    EXPECT_EQ(accepted, 2);
}

TEST_F(Combo, AChoiceIsDroppedWithItsCombo) {
    combo->SetItems({L"a", L"b"});
    menus.Choice = L"b";
    // The choice is now posted but not delivered. Freeing the combo must withdraw it, or the pump
    // would hand it to a dead control.
    combo->MouseDown(mbLeft, {}, 1, 1);
    combo->Free();
    PumpMessages();
    EXPECT_EQ(changes, L"");
}

}  // namespace
}  // namespace zazodi::test
