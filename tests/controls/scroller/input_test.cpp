/*
 * Feeds presses, moves, releases, wheel turns and keys to a scroller and checks where its value
 * ends up. The expected numbers follow from the fixture's two pixels per unit, or from one unit
 * per pixel in a relative drag. What remains afterwards matters as much: no mouse capture, no
 * pressed knob or arrow and no running relative drag, even when a handler frees the scroller
 * halfway.
 */
#include "controls/cursors/glyph_cursors.h"
#include "controls/value/relative_drag.h"
#include "framework/menus/popup_menu.h"
#include "tests/controls/scroller/scroller_fixture.h"
#include "tests/support/framework/message_pump.h"
#include "tests/support/framework/user_input.h"

namespace zazodi::test {
namespace {

using Span = std::pair<double, double>;

class ScrollerInput : public ScrollerFixture {
protected:
    void Drag(TPoint from, TPoint to, TMouseButton button = mbLeft, TShiftState held = {}) {
        PressMouse(scroller, from, button, held);
        MoveMouse(scroller, to, held);
        ReleaseMouse(scroller, to, button, held);
    }
};

TEST_F(ScrollerInput, DragsMoveTheKnob) {
    // At position 20 the knob covers 40 to 62. Sliding keeps the grip, so 20 pixels from 42 add 10
    // and give 30. A drag without a grip centres the knob on the cursor: (61 - 11) / 2 = 25 and
    // (171 - 11) / 2 = 80. With ssAlt each pixel is one unit, so 7 pixels make 27, and under
    // nbReversed 5 pixels take 5 off.
    const struct {
        TNumBarOptions options;
        TShiftState held;
        int from, to;
        double expected;
    } cases[] = {
        {nbSlideKnob, {}, 42, 62, 30},   {nbSlideKnob, ssCtrl, 42, 61, 25},   {{}, {}, 42, 61, 25},
        {nbSlideKnob, {}, 150, 171, 80}, {nbSlideKnobOnly, {}, 150, 170, 30}, {nbEndless, {}, 42, 300, 100},
        {nbReversed, {}, 44, 49, 15},    {{}, ssAlt, 150, 157, 27},           {nbIncrementalScroll, {}, 150, 171, 80},
    };
    for (const auto& c : cases) {
        scroller->SetOptions(c.options + nbHideArrows);
        scroller->SetPosition(20);
        Drag({c.from, 8}, {c.to, 8}, mbLeft, c.held);
        EXPECT_EQ(scroller->Position(), c.expected) << c.options.Bits();
        EXPECT_FALSE(GetCapture() || scroller->Knob()->Down() || IsRelativeDragRunning());
    }
    EXPECT_EQ(releases, std::ssize(cases));
}

TEST_F(ScrollerInput, TheRightButtonDragsBothLinkedScrollersUnlessThereIsAMenu) {
    TQuickScroller* const other = AddScroller(10);
    other->MoveSpeed = 2;
    // Sideways movement drives the scroller itself, vertical movement the linked one: 5 pixels at
    // a MoveSpeed of 2 make 10.
    scroller->LinkedScroller = other;
    Drag({100, 8}, {130, 13}, mbRight);
    EXPECT_EQ(scroller->Position(), 30);
    EXPECT_EQ(other->Position(), 10);
    EXPECT_EQ(CursorPos(), scroller->ClientToScreen({100, 8}));
    // The link has to end with the linked scroller, as the next drag again moves 5 pixels down.
    other->Free();
    Drag({100, 8}, {110, 13}, mbMiddle);
    EXPECT_EQ(scroller->Position(), 40);

    scroller->SetPopupMenu(Create<TPopupMenu>(scroller));
    PressMouse(scroller, {10, 8}, mbRight);
    EXPECT_FALSE(IsRelativeDragRunning());
}

TEST_F(ScrollerInput, ASelectionIsDrawnStretchedAndZoomed) {
    // This width leaves two pixels per unit and two over, so x = 121 means 60 and x = 41 means 20.
    // The selection from 20 to 60 then covers pixels 40 to 122.
    scroller->SetWidth(202);
    Include(nbCanSelect);
    scroller->SetSelMin(4);
    Drag({121, 8}, {41, 8}, mbLeft, ssCtrl);
    EXPECT_EQ(Selection(), Span(20, 40));
    EXPECT_EQ(scroller->Knob()->BoundsRect(), (TRect{40, 0, 122, 17}));

    MoveMouse(scroller, {115, 8});
    EXPECT_EQ(scroller->Knob()->Cursor(), crZoneRight);
    Drag({115, 8}, {135, 8});
    EXPECT_EQ(Selection(), Span(20, 50));
    Drag({80, 8}, {100, 8});
    EXPECT_EQ(Selection(), Span(30, 50));
    // The left edge is pulled past the right one, which stays at 80, and stops SelMin short of it
    // at 76.
    Drag({59, 8}, {200, 8});
    EXPECT_EQ(Selection(), Span(76, 4)) << "grabbed just outside the knob";

    scroller->MoveSpeed = 0.25;
    // Moving up zooms around the centre, 78: the length grows from 4 to 16, so the start is 78 - 8
    // = 70.
    Drag({100, 8}, {100, 0}, mbMiddle);
    EXPECT_EQ(Selection(), Span(70, 16));
    ClickMouse(scroller, {21, 8}, mbRight, ssCtrl);
    EXPECT_EQ(Selection(), Span(8, 4));
}

TEST_F(ScrollerInput, ArrowsStepAndRepeatWhoeverPressesThem) {
    ClickMouse(scroller, {100, 8}, mbX2);
    EXPECT_EQ(scroller->Position(), 0) << "there are no arrows yet";
    ShowArrows();
    // The side buttons step back or forward wherever they are pressed; Shift on the track steps
    // towards the side that was pressed.
    const struct {
        TMouseButton button;
        TShiftState held;
        int x;
        double expected;
    } cases[] = {{mbLeft, {}, 5, 49}, {mbLeft, {}, 215, 51},     {mbX1, {}, 215, 49},
                 {mbX2, {}, 110, 51}, {mbLeft, ssShift, 40, 49}, {mbLeft, ssShift, 180, 51}};
    for (const auto& c : cases) {
        scroller->SetPosition(50);
        // y = 40 lies below the scroller, so the release comes from outside and must still lift
        // the arrow.
        Drag({c.x, 8}, {c.x, 40}, c.button, c.held);
        EXPECT_EQ(scroller->Position(), c.expected) << c.x;
        EXPECT_FALSE(GetCapture() || scroller->Arrow(0)->Down() || scroller->Arrow(1)->Down());
    }
    EXPECT_EQ(releases, std::ssize(cases));

    PressMouse(scroller, {5, 8});
    ASSERT_TRUE(PumpUntil([&] { return scroller->Position() <= 47; }));
    SetCapture(window.Form()->Handle());
    EXPECT_FALSE(scroller->Arrow(0)->Down());
    ReleaseCapture();
}

TEST_F(ScrollerInput, TheWheelAndTheKeysStep) {
    scroller->SetPosition(50);
    EXPECT_TRUE(scroller->DoMouseWheel({}, -240, {}));
    EXPECT_EQ(scroller->Position(), 56);
    scroller->SetLineSize(-7);
    scroller->DoMouseWheel(ssDouble, -240, {});
    EXPECT_EQ(scroller->Position(), 49);

    scroller->TabStop = true;
    ClickMouse(scroller, {108, 8});
    ASSERT_TRUE(scroller->Focused());
    releases = 0;
    // VK_UP does nothing on a horizontal scroller and reports no release, hence 7 releases for 8
    // keys.
    for (const auto& [key, expected] : {std::pair{VK_RIGHT, 56},
                                        {VK_UP, 56},
                                        {VK_PRIOR, 46},
                                        {VK_END, 100},
                                        {VK_LEFT, 93},
                                        {VK_HOME, 0},
                                        {VK_NEXT, 10},
                                        {VK_INSERT, 50}}) {
        PressKey(static_cast<WORD>(key));
        EXPECT_EQ(scroller->Position(), expected) << key;
    }
    EXPECT_EQ(releases, 7);
    // No key-up follows, so the loss of focus has to report the release.
    scroller->Perform(WM_KEYDOWN, VK_LEFT);
    SetFocus(nullptr);
    EXPECT_EQ(releases, 8);
}

TEST_F(ScrollerInput, NothingLeavesADragBehind) {
    PressMouse(scroller, {100, 8}, mbMiddle);
    SetCapture(window.Form()->Handle());
    EXPECT_FALSE(IsRelativeDragRunning() || scroller->Knob()->Down());
    ReleaseCapture();

    for (const auto event : {&TQuickScroller::OnChange, &TQuickScroller::OnRelease}) {
        for (const TMouseButton button : {mbLeft, mbMiddle, mbX2}) {
            const TWeakRef<TQuickScroller> doomed = AddScroller(10);
            doomed->SetOptions({});
            doomed.get()->*event = [](TComponent* sender) { sender->Free(); };
            PressMouse(doomed, {100, 8}, button);
            // The scroller may be gone by now, so the root gets the rest: {170, 18} there is {120,
            // 8} in a scroller placed at {50, 10}.
            MoveMouse(window.Root(), {170, 18});
            ReleaseMouse(window.Root(), {170, 18}, button);
            EXPECT_FALSE(doomed || IsRelativeDragRunning() || GetCapture()) << button;
        }
    }

    // Taking the mouse over from the knob is a change of capture, and so a MouseUp.
    const TWeakRef<TQuickScroller> doomed = AddScroller(10);
    doomed->OnMouseUp = [](TComponent* sender, auto...) { sender->Free(); };
    PressMouse(doomed, {5, 8}, mbLeft, ssAlt);
    EXPECT_FALSE(doomed || IsRelativeDragRunning() || GetCapture());
}

}  // namespace
}  // namespace zazodi::test
