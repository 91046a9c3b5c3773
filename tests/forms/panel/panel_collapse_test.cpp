/*
 * Checks the caption band of a panel, how the panel collapses to it and expands again, and which
 * mouse and key input it takes. The three aliases put tests on one fixture under separate suite
 * names. Most numbers follow from a panel of 300 by 200 and the height given to GiveCaption.
 * FancyAnimations decides whether collapsing jumps, at 0 or 1, or glides, at 2; gliding tests then
 * move the fixture's clock by hand.
 */
#include <cmath>

#include "tests/forms/panel/sample_panel.h"

namespace zazodi::test {
namespace {

using PanelCaption = PanelTest;
using PanelCollapse = PanelTest;
using PanelInput = PanelTest;

TEST_F(PanelCaption, FollowsTextFontOptionsAndWidth) {
    // Without a caption there is no band.
    EXPECT_EQ(panel->CaptionRect(), TRect{});

    panel->SetCaption(L"R&D");
    EXPECT_EQ(panel->CaptionRect().Height(), panel->QuickFont()->GetControlHeight(1.3f) + 2);

    GiveCaption(18, sbAutoPadding);
    panel->SetTextLeft(7);
    const int text = panel->QuickFont()->TextExtent(L"Filter").Width;
    // The band starts one pixel outside the panel, so a height of 18 gives a rectangle of 20 that
    // ends at 19, and the automatic padding keeps the children below that.
    EXPECT_EQ(panel->CaptionRect(), Bounds(-1, -1, text + 7 + 13, 20));
    EXPECT_EQ(panel->Padding().Top, 19);
    // Touch may use the whole width, although the band is just as wide as its text needs.
    EXPECT_EQ(panel->TouchTargetRect(), (TRect{-1, -1, 300, 19}));

    panel->ScrollOptions.Include(sbFullCaption);
    panel->SetWidth(250);
    EXPECT_EQ(panel->CaptionRect(), (TRect{-1, -1, 251, 19}));
    EXPECT_EQ(StalePixels(), 0);
}

TEST_F(PanelCollapse, JumpsWithoutAnimationsAndPutsEverythingBack) {
    FancyAnimations = 1;
    GiveCaption(20, {sbCollapsible, sbAutoPadding});
    const TControl* const child = AddChild(Bounds(5, 25, 50, 50));
    TControl* const docked = AddChild(Bounds(0, 0, 40, 40));
    docked->SetAlign(alRight);

    panel->SetCollapsed(true);
    EXPECT_EQ(panel->Height(), 20);
    EXPECT_EQ(panel->CaptionRect().Right, 301);
    // Children slide down by the caption's height, 25 + 20.
    EXPECT_EQ(child->Top(), 45);
    // The panel loses 180 in height and its children move down 20. The negative padding makes up
    // for both, 180 + 20, so the aligned child is not squeezed.
    EXPECT_EQ(panel->Padding().Bottom, -200);
    EXPECT_EQ(StalePixels(), 0);

    panel->SetCollapsed(false);
    EXPECT_EQ(panel->Height(), 200);
    EXPECT_EQ(child->Top(), 25);
    EXPECT_EQ(docked->BoundsRect(), (TRect{260, 21, 300, 200}));

    panel->ScrollOptions.Include(sbCollapseNoMoveChildren);
    panel->SetCollapsed(true);
    EXPECT_EQ(child->Top(), 25);
}

TEST_F(PanelCollapse, GlidesAndCanTurnRoundHalfWay) {
    FancyAnimations = 2;
    GiveCaption(20, sbCollapsible);
    const TControl* const child = AddChild(Bounds(5, 25, 50, 50));

    panel->SetCollapsed(true);
    // The first step is taken at once, so the formula below has to start from this progress and
    // not from 0.
    const double first = panel->CollapseProgress();
    clock.Tick(3);
    // The distance left shrinks to a hundredth in 300 ms. Three ticks of 16 ms leave 0.01^0.16,
    // about 48% of it.
    const double progress = 1 - (1 - first) * std::pow(0.01, 48.0 / 300);
    EXPECT_NEAR(panel->CollapseProgress(), progress, 1e-5);
    EXPECT_EQ(panel->Height(), 200 - Round(180 * progress));
    EXPECT_EQ(child->Top(), 25 + Round(20 * progress));
    EXPECT_EQ(StalePixels(), 0);

    panel->SetCollapsed(false);
    clock.Tick();
    // Expanding starts from the progress reached and is quicker: a tick of 16 ms out of 200 leaves
    // about 69%.
    EXPECT_NEAR(panel->CollapseProgress(), progress * std::pow(0.01, 16.0 / 200), 1e-5);
    ASSERT_TRUE(clock.Settle());
    EXPECT_EQ(panel->Height(), 200);
    EXPECT_EQ(child->Top(), 25);
    EXPECT_EQ(StalePixels(), 0);

    // The panel is freed during its own animation, so the clock must settle without it; panel must
    // not be used after this.
    panel->OnResize = [](TComponent* sender) { sender->Free(); };
    panel->SetCollapsed(true);
    EXPECT_TRUE(clock.Settle());
}

TEST_F(PanelCollapse, TakesTheFocusOutAndGivesItToTheFirstTabStop) {
    GiveCaption(20, sbCollapsible);
    // This child comes first but is no tab stop, so expanding has to pass it over.
    AddChild(Bounds(5, 25, 50, 50));
    TWinControl* const stop = AddChild(Bounds(65, 25, 50, 50));
    stop->TabStop = true;
    stop->SetFocus();
    panel->SetCollapsed(true);
    EXPECT_EQ(window.Form()->ActiveControl(), nullptr);
    panel->SetCollapsed(false);
    EXPECT_EQ(window.Form()->ActiveControl(), stop);
}

TEST_F(PanelCollapse, AutomaticHeightFollowsTheChildrenEvenWhileCollapsed) {
    FancyAnimations = 0;
    GiveCaption(20, sbCollapsible);
    panel->SetVMax(500);
    panel->SetAutoSize(true);
    EXPECT_EQ(panel->Height(), 200) << "a scroller is no content";
    TControl* const child = AddChild(Bounds(5, 25, 50, 50));
    // The height follows the lowest child, 25 + 50; the width stays.
    EXPECT_EQ(panel->BoundsRect().Size(), (TSize{300, 75}));
    panel->SetCollapsed(true);
    // While collapsed the new height is merely remembered; expanding then gives 25 + 90 = 115.
    child->SetHeight(90);
    EXPECT_EQ(panel->Height(), 20);
    panel->SetCollapsed(false);
    EXPECT_EQ(panel->Height(), 115);
}

TEST_F(PanelCollapse, ALayoutMayStartCollapsedAndBeScaled) {
    FancyAnimations = 0;
    const TControl* const child = AddChild(Bounds(5, 25, 50, 50));
    TWinControl* const outsider = window.Add<TPlainPanel>(Bounds(0, 0, 5, 5));
    panel->Load([&] {
        GiveCaption(20, sbCollapsible);
        panel->SetCollapsed(true);
        // During loading the wish to collapse is noted but not carried out, so the layout is still
        // read at its full height.
        EXPECT_EQ(panel->Height(), 200);
    });
    EXPECT_EQ(panel->Height(), 20);

    // Scaling a collapsed panel must not move the focus elsewhere.
    outsider->SetFocus();
    window.ScaleTo(192);
    EXPECT_EQ(window.Form()->ActiveControl(), outsider);
    // Sizes double, but the overlap of one pixel does not: 2 * 300 + 1 and 2 * 20 + 1.
    EXPECT_EQ(panel->CaptionRect(), (TRect{-1, -1, 601, 41}));
    EXPECT_EQ(panel->Height(), 40);
    panel->SetCollapsed(false);
    EXPECT_EQ(panel->Height(), 400);
    // Twice 25: the shift made for collapsing has been taken back completely.
    EXPECT_EQ(child->Top(), 50);
}

TEST_F(PanelInput, TheArrowCollapsesAndTheWholeBandExpands) {
    FancyAnimations = 0;
    GiveCaption(20, sbCollapsible);
    int presses = 0;
    panel->OnMouseDown = [&](auto&&...) { ++presses; };
    // Both points are one pixel off the arrow, a square of 20 that begins at x = 280 and ends with
    // y = 19.
    for (const TPoint beside : {TPoint{279, 5}, TPoint{290, 20}})
        ClickMouse(panel, beside);
    ClickMouse(panel, {290, 5}, mbRight);
    EXPECT_FALSE(panel->Collapsed());

    ClickMouse(panel, {280, 19});
    EXPECT_TRUE(panel->Collapsed());
    // The two misses and the right click reach the handler; the click on the arrow does not.
    EXPECT_EQ(presses, 3);
    ClickMouse(panel, {100, 5});
    EXPECT_FALSE(panel->Collapsed());

    panel->ScrollOptions.Include(sbCollapseArrowOnly);
    panel->SetCollapsed(true);
    ClickMouse(panel, {100, 5});
    EXPECT_TRUE(panel->Collapsed());
}

TEST_F(PanelInput, HoverCursorsGiveWayToThePanelsOwn) {
    GiveCaption(20, {sbCollapsible, sbFormSizer});
    panel->SetCursor(crCross);
    // The grip is a square of 15 in the corner, from 300 - 15 = 285 and 200 - 15 = 185, so x = 284
    // already shows the panel's own cursor.
    const std::pair<TPoint, TCursor> path[] = {{{290, 5}, 207}, {{285, 185}, crSizeNWSE}, {{284, 185}, crCross}};
    for (const auto& [pos, cursor] : path) {
        MoveMouse(panel, pos);
        EXPECT_EQ(panel->Cursor(), cursor);
    }
}

TEST_F(PanelInput, TheGripSizesTheVectorForm) {
    TVectorForm* const form = ShowVectorForm(Bounds(400, 100, 300, 200));
    auto* const filling = Add<TVectorPanel>(form, {});
    filling->SetAlign(alClient);
    filling->ScrollOptions.Include(sbFormSizer);
    Drag(filling, {filling->Width() - 5, filling->Height() - 5}, {40, 30});
    EXPECT_EQ(form->BoundsRect(), Bounds(400, 100, 340, 230));
    // Letting go must end the drag and release the mouse.
    EXPECT_FALSE(form->Dragging());
    EXPECT_EQ(GetCaptureControl(), nullptr);
}

// Records the keys it receives. The odd result 7 for Tab lets the test see that the answer travels
// back through the panel.
class TKeyTaker : public TPlainPanel {
public:
    std::vector<WPARAM> Keys;

protected:
    void CNKeyDown(TMessage& message) override {
        Keys.push_back(message.WParam);
        message.Result = message.WParam == VK_TAB ? 7 : 0;
    }
};

TEST_F(PanelInput, ForwardsKeysAndRefusesTheFocus) {
    auto* const parent = window.Add<TKeyTaker>(Bounds(0, 0, 320, 220));
    panel->SetParent(parent);
    // Sent before forwarding is switched on, so this key must not appear in the list.
    panel->Perform(CN_KEYDOWN, 'A');
    panel->ScrollOptions.Include(sbForwardKeys);
    EXPECT_EQ(panel->Perform(CN_KEYDOWN, VK_TAB), 7);
    EXPECT_EQ(panel->Perform(CN_KEYDOWN, 'B'), 0);
    EXPECT_EQ(parent->Keys, (std::vector<WPARAM>{VK_TAB, 'B'}));

    panel->SetFocus();
    EXPECT_FALSE(panel->Focused());
    EXPECT_EQ(window.Form()->ActiveControl(), nullptr);
}

}  // namespace
}  // namespace zazodi::test
