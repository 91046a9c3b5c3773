/*
 * Checks a menu bar that mirrors a menu: how it divides its width, which item is hot, and how
 * mouse and arrows switch between the open menus. Script steps are queued before the click that
 * opens a menu, and results are read after PumpMessages(). The bar is given its mirror menu again
 * whenever a test has changed the items.
 */
#include "forms/menu/new_menu.h"
#include "tests/forms/menu/menu_fixture.h"
#include "tests/support/controls/test_window.h"
#include "tests/support/framework/user_input.h"
#include "tests/support/graphics/contact_sheet.h"

namespace zazodi::test {
namespace {

class MenuBar : public MenuFixture {
protected:
    MenuBar() {
        // The hidden submenu gets no place in the bar but the separator does, so the bar's indexes
        // are 0 for File, 1 for Edit, 2 for the separator and 3 for Help.
        AddSubmenu(L"&File", {L"new"});
        AddSubmenu(L"hidden", {L"no"})->Visible = false;
        AddSubmenu(L"E&dit", {L"undo"});
        Add(L"-");
        AddSubmenu(L"Help", {L"about"});
        bar_->QuickFont()->SetName(L"P_Normal");
        bar_->SetMirrorMenu(menu_.get());
    }

    TPoint Middle(int index) const { return {(bar_->Items()[index].Left + bar_->Items()[index].Right) / 2, 10}; }

    void ExpectOpen(int index, const std::wstring& caption) {
        // The check runs later, while the menu is open, so it holds copies of the arguments. The
        // menu starts at y 19 and thus covers the last pixel row of the 20 high bar.
        script_.Then([=, this] {
            EXPECT_EQ(bar_->HotIndex(), index);
            EXPECT_EQ(ShownCaptions(), TTexts{caption});
            EXPECT_EQ(MenuWindow()->BoundsRect().TopLeft(), bar_->ClientToScreen({bar_->Items()[index].Left, 19}));
        });
    }

    TTestWindow window_{320, 60};
    TNewMenu* bar_ = window_.Add<TNewMenu>(Bounds(10, 20, 300, 20));
};

TEST_F(MenuBar, VisibleItemsShareTheWidth) {
    const auto edges = [&] {
        std::vector<int> result;
        for (const TNewMenuItem& item : bar_->Items())
            result.insert(result.end(), {item.Left, item.Right});
        return result;
    };
    EXPECT_EQ(bar_->Items()[1].Caption, L"EDIT");
    bar_->Arrange(50, 10);
    EXPECT_EQ(edges(), (std::vector{0, 88, 88, 170, 170, 212, 212, 300}));
    bar_->SetWidth(200);
    EXPECT_EQ(edges().back(), 200);

    menu_->Items()->Clear();
    bar_->SetMirrorMenu(menu_.get());
    // With no items there is nothing to hit, so the click must leave no item hot.
    ClickMouse(bar_, {5, 5});
    EXPECT_EQ(bar_->HotIndex(), -1);

    AddSubmenu(L"Only", {L"x"});
    bar_->SetMirrorMenu(menu_.get());
    EXPECT_EQ(edges(), (std::vector{0, 200}));
    // A single item leaves the arrows no other menu to go to, and its own must still be usable
    // afterwards.
    script_.Key(VK_RIGHT).Key(VK_LEFT).Click(L"x");
    ClickMouse(bar_, {5, 5});
    PumpMessages();
    EXPECT_EQ(clicked_, TTexts{L"x"});
}

TEST_F(MenuBar, TheMouseAndTheArrowsSwitchMenus) {
    int presses = 0;
    bar_->OnPopup = [&](auto) { ++presses; };
    MoveMouse(bar_, Middle(0));
    EXPECT_EQ(bar_->HotIndex(), -1);

    ExpectOpen(0, L"new");
    // The second move ends on the separator, which has no menu, so Edit stays open.
    script_.MoveTo(bar_->ClientToScreen(Middle(1))).MoveTo(bar_->ClientToScreen(Middle(2)));
    ExpectOpen(1, L"undo");
    // Right skips the separator, from 1 to 3. Further on, Right wraps from Help to File and Left
    // wraps back.
    script_.Key(VK_RIGHT);
    ExpectOpen(3, L"about");
    script_.Key(VK_DOWN).Key(VK_RIGHT);
    ExpectOpen(0, L"new");
    script_.Key(VK_LEFT).Click(L"about");
    PressMouse(bar_, Middle(0));
    PumpMessages();
    EXPECT_EQ(clicked_, TTexts{L"about"});
    // OnPopup came once for the press, although five menus were shown in turn.
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(bar_->HotIndex(), -1);

    // A second click only closes the menu, and the bar may go while one is open.
    script_.Click(bar_->ClientToScreen(Middle(0)));
    ClickMouse(bar_, Middle(0));
    PumpMessages();
    // The bar is gone after this step, so nothing later in the test may use bar_.
    script_.Then([&] { bar_->Free(); });
    ClickMouse(bar_, Middle(1));
    PumpMessages();
}

TEST_F(MenuBar, APlainMenuIsHighlightedButNotOpened) {
    const auto plain = CreateUnique<TMainMenu>();
    AddMenuItem(AddMenuItem(plain->Items(), -1, L"File"), -1, L"x");
    bar_->SetMirrorMenu(plain.get());
    ClickMouse(bar_, {5, 5});
    // The click makes the item hot at once, and handling the messages clears it again.
    EXPECT_EQ(bar_->HotIndex(), 0);
    PumpMessages();
    EXPECT_EQ(bar_->HotIndex(), -1);
}

TEST_F(MenuBar, TheHotItemIsATab) {
    const auto pixel = [](std::uint32_t color) { return ToPixel(TColor(color)).Opaque(); };
    bar_->SetColor(TColor(0x808080));
    bar_->SetExtraColor(clWhite);
    bar_->SetHotIndex(1);
    const int x = bar_->Items()[1].Left + 10;
    const auto picture = RenderControl(bar_);
    EXPECT_EQ(picture->GetPixel32(0, 10), pixel(0x5C5C5C));
    EXPECT_EQ(picture->GetPixel32(Middle(2).X, 10), pixel(0x5C5C5C));
    EXPECT_EQ(picture->GetPixel32(x, 0), pixel(0x393732));
    EXPECT_EQ(picture->GetPixel32(x, 2), pixel(0x545454));
    EXPECT_EQ(picture->GetPixel32(x, 19), pixel(0x1F1A11));
    EXPECT_EQ(picture->GetPixel32(x - 10, 2), pixel(0x808080));
    bar_->SetStyle(CS_Transparent);
    // In the transparent style the window's background shows at a point where the normal style
    // paints the tab.
    EXPECT_EQ(RenderControl(bar_)->GetPixel32(x, 2), pixel(TTestWindow::kBackground.Value));

    ContactSheet sheet(2);
    for (const int ppi : {96, 192}) {
        if (ppi != 96)
            window_.ScaleTo(ppi);
        // Index 2 is the separator, so it is left out.
        for (const int hot : {0, 1, 3}) {
            for (const TNewMenuStyle style : {CS_Normal, CS_Transparent}) {
                bar_->SetStyle(style);
                bar_->SetHotIndex(hot);
                sheet.Add(style == CS_Normal ? "normal" : "transparent", *RenderControl(bar_, 4));
            }
        }
    }
    sheet.Save("menu_bar.png");
}

}  // namespace
}  // namespace zazodi::test
