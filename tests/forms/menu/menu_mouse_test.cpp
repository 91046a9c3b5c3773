/*
 * Drives popup menus with scripted mouse input: resting, cutting corners, borders, button
 * releases, double clicks, clicks outside, dragging and the wheel. A target is a caption, a screen
 * point, or a function that is called when its step is played, since item positions exist only
 * while the menu is open. Checks are queued between the moves for the same reason. PendingItem()
 * shows which item is waiting for the submenu delay, so tests can look at a hover before it takes
 * effect.
 */
#include "forms/menu/menu_loop.h"
#include "tests/forms/menu/menu_fixture.h"
#include "tests/support/controls/test_window.h"
#include "tests/support/framework/user_input.h"

namespace zazodi::test {
namespace {

using MenuMouse = MenuFixture;

// Moves the item's client rectangle to screen coordinates. It needs an open menu, so it is called
// from steps and not while the script is being written.
TRect OnScreen(const std::wstring& caption) {
    return MenuWindow()->ItemRect(ShownMenuItem(caption)).Moved(MenuWindow()->ClientOrigin());
}

TEST_F(MenuMouse, RestingOpensASubmenuAndClosesItsSibling) {
    TMenuItem* const sub = AddSubmenu(L"sub", {L"x"});
    TMenuItem* const plain = Add(L"plain");
    script_.MoveTo(L"sub").Then([=] { EXPECT_EQ(OpenMenuStack()->PendingItem(), sub); });
    // An item without children becomes pending as well, because resting on it is what closes its
    // sibling's submenu.
    script_.MoveTo(L"plain").Then([=] { EXPECT_EQ(OpenMenuStack()->PendingItem(), plain); });
    script_.Key(VK_SHIFT).Then([] {
        EXPECT_EQ(OpenMenuStack()->PendingItem(), nullptr);
        // Shortened only now: the steps above need a delay long enough to see the item still
        // pending.
        SubmenuDelay = 10;
    });
    script_.MoveTo(L"sub").Until([] { return MenuWindowCount() == 2; });
    script_.MoveTo(L"plain").Until([] { return MenuWindowCount() == 1; });
    script_.MoveTo(L"sub").Until([] { return MenuWindowCount() == 2; }).Click(L"x");
    EXPECT_EQ(Popup(), TTexts{L"x"});
}

TEST_F(MenuMouse, CuttingACornerOnTheWayToASubmenuKeepsIt) {
    AddSubmenu(L"sub", {L"x", L"y"});
    Add(L"plain");
    // The pointer crosses "plain" on its way to "y". On arrival the first level must select "sub"
    // again, and the pending change to "plain" must be dropped.
    script_.Click(L"sub").MoveTo(L"plain").MoveTo(L"y").Then([] {
        EXPECT_EQ(HoveredCaption(0), L"sub");
        EXPECT_EQ(OpenMenuStack()->PendingItem(), nullptr);
    });
    // A repeated move does not take the selection; the border takes it away, and a click there runs nothing.
    script_.Key(VK_UP).MoveTo(L"y");
    // The right and bottom edges lie just outside the window, so one pixel less is its last pixel,
    // on the border.
    ExpectSelected(L"x", 2).Click([] { return MenuWindow()->BoundsRect().BottomRight() - TPoint{1, 1}; });
    ExpectSelected(L"", 2).Then([] { EXPECT_EQ(HoveredCaption(0), L"sub"); }).Close();
    EXPECT_EQ(Popup(), TTexts{});
}

TEST_F(MenuMouse, TheBorderAndTheFootOfAColumnTakeTheSelectionAway) {
    AddAll({L"a", L"b", L"c"});
    TMenuItem* const sub = AddSubmenu(L"sub", {L"x"});
    // Puts "sub" alone in a second column, which leaves empty room beneath it beside "b" and "c".
    sub->Break = mbBreak;
    TTexts selected;
    menu_->OnSelectItem = [&](auto, TMenuItem* item) { selected.push_back(item ? item->Caption : L"none"); };
    const auto below_sub = [] {
        const TRect item = OnScreen(L"sub");
        return TPoint{(item.Left + item.Right) / 2, item.Bottom + item.Height() / 2};
    };
    const auto left_of_a = [] {
        return TPoint{MenuWindow()->Left(), (OnScreen(L"a").Top + OnScreen(L"a").Bottom) / 2};
    };
    script_.Then([] { ASSERT_EQ(MenuWindow()->ItemLayout().ColumnCount(), 2); });
    script_.MoveTo(L"sub").Then([=] { EXPECT_EQ(OpenMenuStack()->PendingItem(), sub); }).MoveTo(below_sub);
    // Losing the selection must also cancel the submenu that was about to open.
    ExpectSelected(L"").Then([] { EXPECT_EQ(OpenMenuStack()->PendingItem(), nullptr); });
    script_.MoveTo(L"a").MoveTo(left_of_a);
    ExpectSelected(L"").Key(VK_DOWN);
    ExpectSelected(L"a").Close();
    EXPECT_EQ(Popup(), TTexts{});
    // Each loss of the selection is reported once as a null item. The last "none" comes from
    // closing the menu.
    EXPECT_EQ(selected, (TTexts{L"sub", L"none", L"a", L"none", L"a", L"none"}));
}

TEST_F(MenuMouse, TheReleaseOfTheOpeningButtonIsAClickOnlyAfterAJourney) {
    AddAll({L"a", L"b", L"c"});
    const TPoint near_by = kAt + TPoint{8, 8};
    // The menu opens under the cursor while the right button is held, so the journey starts here.
    SetCursorPos(kAt.X, kAt.Y);
    const ScopedHeldKeys held(ssRight);
    // Releasing the right button after a move of 8 by 8 pixels runs nothing, and neither does a
    // left release outside that had no press before it. The menu stays open with "a" selected.
    script_.MoveTo(near_by).Mouse(WM_RBUTTONUP, near_by).Mouse(WM_LBUTTONUP, kOutside);
    ExpectSelected(L"a").Mouse(WM_LBUTTONDOWN, L"b").Mouse(WM_LBUTTONUP, kOutside);
    EXPECT_EQ(Popup(), TTexts{});

    const ScopedHeldKeys held_again(ssRight);
    // "c" is the third row, far enough from the start for the release to count as a click.
    script_.MoveTo(L"c").Mouse(WM_RBUTTONUP, L"c");
    EXPECT_EQ(Popup(), TTexts{L"c"});
}

TEST_F(MenuMouse, FlagsAndDoubleClicksDecideWhatRunsAndWhatCloses) {
    Add(L"stay")->Flags = qmfNoClose;
    Add(L"inert")->Flags = qmfNoClick;
    Add(L"off")->Enabled = false;
    AddSubmenu(L"sub", {L"x", L"y"})->Items(1)->SetDefault(true);

    // "inert" and "off" run nothing and leave the menu open for the clicks that follow. "stay" is
    // listed twice, so its first run did not close the menu.
    script_.Click(L"inert").Click(L"off").Click(L"stay", WM_RBUTTONDOWN).Click(L"stay");
    EXPECT_EQ(Popup(), (TTexts{L"stay", L"stay"}));
    // The double click follows a press that already ran the item, and must not add a second
    // "stay".
    script_.Click(L"stay", WM_RBUTTONDOWN).Mouse(WM_RBUTTONDBLCLK, L"stay");
    EXPECT_EQ(Popup(), TTexts{L"stay"});
    // A double click on a submenu's item runs its default child, here "y".
    script_.Click(L"sub").Mouse(WM_LBUTTONDBLCLK, L"sub");
    EXPECT_EQ(Popup(), TTexts{L"y"});
    // The default child has no window yet.
    script_.Mouse(WM_LBUTTONDBLCLK, L"sub");
    EXPECT_EQ(Popup(), TTexts{L"y"});
}

TEST_F(MenuMouse, AClickOutsideIsPassedOnUnlessItIsEatenOrHitsTheOpener) {
    TTestWindow window;
    auto* const opener = window.Add<TPlainPanel>(Bounds(0, 0, 40, 40));
    auto* const other = window.Add<TPlainPanel>(Bounds(50, 0, 40, 40));
    std::vector<TPoint> presses;
    // Both panels share one handler, so presses shows whether a click arrived, and where in its
    // panel.
    opener->OnMouseDown = other->OnMouseDown = [&](auto, auto, auto, int x, int y) { presses.push_back({x, y}); };
    Add(L"a");
    // By default a press on another control is passed on and one on the opener is not.
    // poClickAnyOutside passes on the latter too, and poEatClicks swallows the former.
    const struct {
        TQuickPopupOptions options;
        TControl* target;
        UINT press;
        bool passed_on;
    } cases[] = {{{}, other, WM_LBUTTONDOWN, true},
                 {{}, other, WM_MBUTTONDOWN, true},
                 {{}, opener, WM_RBUTTONDOWN, false},
                 {poClickAnyOutside, opener, WM_RBUTTONDOWN, true},
                 {poEatClicks, other, WM_LBUTTONDOWN, false}};
    for (const auto& [options, target, press, passed_on] : cases) {
        menu_->SetOptions(options);
        script_.Mouse(press, target->ClientToScreen({5, 7}));
        Popup({800, 600}, opener);
        // A press that was passed on has no release after it, so the panel could keep the capture
        // into the next case.
        ReleaseCapture();
        // passed_on serves as the element count: true expects one point and false an empty list.
        // The exchange also empties presses for the next case.
        EXPECT_EQ(std::exchange(presses, {}), std::vector(passed_on, TPoint{5, 7})) << options.Bits() << ' ' << press;
    }
}

TEST_F(MenuMouse, AnItemIsDraggedOutAfterEightPixels) {
    TQuickMenuItem* const item = Add(L"drag me");
    item->Flags = qmfDraggable;
    TRect rect;
    // Captures rect by reference, because the first step of the script fills it in only after
    // these functions are made.
    const auto spot = [&](int x) { return [&rect, x] { return rect.TopLeft() + TPoint{x, 3}; }; };
    script_.Then([&] { rect = MenuWindow()->ItemRect(item).Moved(MenuWindow()->ClientOrigin()); });
    // The press is at 5, so 13 is exactly eight pixels away and 14 is nine.
    script_.MoveTo(spot(5)).Mouse(WM_LBUTTONDOWN, spot(5)).MoveTo(spot(13)).MoveTo(spot(14));
    EXPECT_EQ(Popup(), TTexts{L"drag me"});
    EXPECT_TRUE(menu_->ItemDragged);
    // One more than the offset (14, 3), so the drag began with the move to 14 and not with the one
    // to 13.
    EXPECT_EQ(menu_->DragHotSpot, (TPoint{15, 4}));
    EXPECT_EQ(menu_->DragImage->GetBoundsRect().Size(), rect.Size());
    EXPECT_EQ(menu_->DragImage->GetPixel32(rect.Width() - 1, 0), ToPixel(QuickMenuProp->SelColor).Opaque());
    ASSERT_NE(menu_->DragWindow.get(), nullptr);
    EXPECT_FALSE(static_cast<TControl*>(menu_->DragWindow.get())->Visible());
    EXPECT_TRUE(clock_.Settle());

    script_.Close();
    Popup();
    // A later run without a drag must reset the flag.
    EXPECT_FALSE(menu_->ItemDragged);
}

TEST_F(MenuMouse, TheWheelMovesTheSelectionAndTheCursorWithIt) {
    AddAll({L"a", L"b", L"c"});
    const auto turn = [&](int notches) {
        // The wheel is turned with the pointer outside the menu, so the selection cannot come from
        // hovering.
        script_.Mouse(WM_MOUSEWHEEL, kOutside, MAKEWPARAM(0, notches * WHEEL_DELTA));
    };
    SetCursorPos(kOutside.X, kOutside.Y);
    turn(-3), turn(-1), turn(-1), turn(1);
    ExpectSelected(L"b").Then([&] {
        const TRect item = OnScreen(L"b");
        EXPECT_EQ(CursorPos(), (TPoint{item.Left + item.Width() * 3 / 4, (item.Top + item.Bottom) / 2}));
        // With the options cleared, the next turn no longer moves the selection, which stays on
        // "b".
        menu_->SetOptions({});
    });
    turn(1);
    ExpectSelected(L"b").Close();
    Popup();
}

}  // namespace
}  // namespace zazodi::test
