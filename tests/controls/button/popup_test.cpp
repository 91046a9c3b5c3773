/*
 * Tests how a button opens a popup menu: where it appears, what changes while it is open and what
 * is put back after it closes. The recording menu overrides the call that would show it, notes the
 * screen point and runs a callback, so a test can look at the button while its popup call is still
 * in progress. The points are turned back into button coordinates before they are compared.
 */
#include "controls/menu/quick_popup_menu.h"
#include "tests/controls/button/button_fixture.h"
#include "tests/support/framework/user_input.h"

namespace zazodi::test {
namespace {

class TRecordingMenu : public TQuickPopupMenu {
public:
    void Popup(int x, int y) override {
        Points.push_back({x, y});
        if (WhileOpen)
            WhileOpen();
    }

    std::vector<TPoint> Points;
    std::function<void()> WhileOpen;
};

class ButtonPopup : public ButtonFixture {
protected:
    ButtonPopup() {
        button->SetPopupMenu(menu);
        button->SetOption(tbBorder, true);
    }

    TPoint LastPoint() const {
        // {-9, -9} stands for "no popup yet" and matches none of the anchors expected below.
        return menu->Points.empty() ? TPoint{-9, -9} : button->ScreenToClient(menu->Points.back());
    }

    TRecordingMenu* menu = Create<TRecordingMenu>(window.Form());
};

TEST_F(ButtonPopup, OpensAtTheEdgeInsideTheBorder) {
    const struct {
        TPopupAlign align;
        TPopupAlignment alignment;
        TPoint anchor;
    } cases[] = {{Popup_Right, paLeft, {58, 1}},
                 {Popup_Bottom, paLeft, {1, 28}},
                 {Popup_Bottom, paRight, {59, 28}},
                 {Popup_Top, paCenter, {30, 2}},
                 {Popup_Left, paLeft, {1, 28}}};
    for (const auto& c : cases) {
        button->PopupAlign = c.align;
        menu->Alignment = c.alignment;
        PressMouse(button, kInside, mbRight);
        EXPECT_EQ(LastPoint(), c.anchor) << c.align;
        EXPECT_EQ(menu->PopupAlign, c.align);
        // With an explicit edge the button opens the menu itself on the press, and GetPopupMenu
        // then reports none.
        EXPECT_EQ(button->GetPopupMenu(), nullptr);
    }
    button->PopupAlign = Popup_Normal;
    PressMouse(button, kInside, mbRight);
    // The sixth press adds no sixth point: with Popup_Normal the press alone opens nothing, and
    // GetPopupMenu hands out the menu again.
    EXPECT_EQ(menu->Points.size(), std::size(cases));
    EXPECT_EQ(button->GetPopupMenu(), menu);
}

TEST_F(ButtonPopup, ChangesTheLookOnlyWhileOpen) {
    button->SetStyle(FS_Sober);
    button->SetAllCorners(BC_Rounded_Medium);
    button->SetOption({tbFlatCornersOnPopup, tbOwnPopupProp}, true);
    button->SetFXType(FX_Color);
    button->FXWhen = FX_OnOver;
    button->SetColor(TColor(0x203040));
    button->PopupButton = mbLeft;
    TColor seen_by_handler;
    menu->OnOpenWindow = [&](TComponent*, TQuickMenuLevel* level) { seen_by_handler = level->Props.Color; };
    const int usual_width = QuickMenuProp->MinWidth;
    TQuickMenuLevel level, expected;
    expected.Props.SetColorScheme(TColor(0xA0B0C0), clBlack);

    menu->WhileOpen = [&] {
        EXPECT_TRUE(button->Down());
        EXPECT_EQ(button->Corners(), (TBtnCorners{BC_Rounded_Medium, BC_Rounded_Medium, BC_Square, BC_Square}));
        EXPECT_EQ(QuickMenuProp->MinWidth, 58);
        EXPECT_EQ(menu->TrackButton, tbLeftButton);
        clock.Settle();
        EXPECT_EQ(button->FXProgress(), kFullFX);
        // Called here as an opening menu would do it. The button's own step has to recolour the
        // level before the test's handler reads it.
        menu->OnOpenWindow(menu, &level);
    };
    MoveMouse(button, kOutside);
    button->ShowPopupMenu(menu, Popup_Bottom, bpfMatchWidth);
    EXPECT_EQ(LastPoint(), (TPoint{1, 28}));
    EXPECT_EQ(seen_by_handler, expected.Props.Color);

    clock.Settle();
    EXPECT_FALSE(button->Down());
    EXPECT_EQ(button->FXProgress(), 0);
    EXPECT_EQ(button->Corners(), UniformCorners(BC_Rounded_Medium));
    // MinWidth sits in the shared QuickMenuProp, so a leftover 58 would also affect other menus.
    EXPECT_EQ(QuickMenuProp->MinWidth, usual_width);
    EXPECT_EQ(menu->TrackButton, tbRightButton);
    // White reaches the handler unchanged only if the button's recolouring step has been taken out
    // of OnOpenWindow again.
    level.Props.Color = clWhite;
    menu->OnOpenWindow(menu, &level);
    EXPECT_EQ(seen_by_handler, clWhite);
}

TEST_F(ButtonPopup, BeforePopupMovesThePointAndNeedsNoMenu) {
    int calls = 0;
    button->BeforePopup = [&](TComponent*, TPoint& point) { point.Y += 5 * ++calls; };
    MoveMouse(button, kInside);
    button->OpenPopup(true);
    // The first call adds 5 * 1, so the point was {20, 10} before the handler moved it.
    EXPECT_EQ(LastPoint(), (TPoint{20, 15}));

    button->SetPopupMenu(nullptr);
    button->PopupAlign = Popup_Bottom;
    button->OpenPopup(true);
    PressMouse(button, kInside, mbRight);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(menu->Points.size(), 1u);
}

TEST_F(ButtonPopup, ButtonAndMenuMayBeFreedMeanwhile) {
    button->SetOption({tbOwnPopupProp, tbDownArrow}, true);
    button->ApplyDownArrowDefaults();
    menu->WhileOpen = [this] {
        // The closure is stored in the menu and reads the fixture pointer through its capture, so
        // the menu must be freed last.
        button->Free();
        menu->Free();
    };
    button->ShowPopupMenu(menu, Popup_Bottom);
    EXPECT_TRUE(clock.Idle());
}

}  // namespace
}  // namespace zazodi::test
