/*
 * Drives a wheel with mouse, pen, touch and gesture input and checks what it reports. A drag is
 * relative: the cursor is hidden at the press, movement adds to the value, and the cursor returns
 * at the end. The tests compare the recorded changes and releases, and look at the cursor and the
 * mouse capture to see that a drag has been closed. From a value of 500, one pixel of mouse drag
 * is worth two.
 */
#include "controls/cursors/glyph_cursors.h"
#include "controls/value/relative_drag.h"
#include "tests/controls/wheel/wheel_fixture.h"
#include "tests/support/controls/scripted_touch.h"
#include "tests/support/framework/message_pump.h"
#include "tests/support/framework/user_input.h"

namespace zazodi::test {
namespace {

using WheelInput = WheelFixture;
using Values = std::vector<int>;

// ShowCursor returns its display counter, and the cursor is hidden while that is below zero. The
// two calls cancel out, so the check leaves the counter as it was.
bool CursorHidden() {
    ShowCursor(TRUE);
    return ShowCursor(FALSE) < 0;
}

TEST_F(WheelInput, ADragHidesTheCursorAndPutsItBack) {
    PressMouse(wheel, kMiddle);
    EXPECT_TRUE(CursorHidden());
    EXPECT_TRUE(wheel->Pressed() && wheel->FXOn());
    MoveMouse(wheel, {20, 38}, ssLeft);
    // Ctrl slows the drag to a quarter: ten pixels give 5 instead of 20.
    MoveMouse(wheel, {20, 28}, {ssLeft, ssCtrl});
    // Turning the mouse wheel during a drag must not change the value, so no third entry appears
    // in changes.
    wheel->DoMouseWheel({}, 120, {});
    EXPECT_EQ(releases, 0);
    ReleaseMouse(wheel, {20, 28});
    EXPECT_EQ(changes, (Values{520, 525}));
    EXPECT_EQ(releases, 1);
    EXPECT_FALSE(CursorHidden() || wheel->Pressed());
    EXPECT_EQ(CursorPos(), wheel->ClientToScreen(kMiddle));

    // A click that changes nothing reports no release unless wwNeedRelease asks for it.
    ClickMouse(wheel, kMiddle);
    EXPECT_EQ(releases, 1);
    wheel->SetOptions(wwNeedRelease);
    ClickMouse(wheel, kMiddle);
    EXPECT_EQ(releases, 2);
}

TEST_F(WheelInput, ShiftAtThePressIgnoresPauses) {
    wheel->SetPauseValues({510});
    for (const auto& [held, expected] : {std::pair{TShiftState{}, 510}, {ssShift, 530}}) {
        wheel->SetValue(500);
        PressMouse(wheel, kMiddle, mbLeft, held);
        // Fifteen pixels would lead to 530, but the pause at 510 holds the value. Shift counts
        // from the press, so the move does not have to carry it.
        MoveMouse(wheel, {20, 33}, ssLeft);
        ReleaseMouse(wheel, {20, 33});
        EXPECT_EQ(wheel->Value(), expected);
    }
}

TEST_F(WheelInput, TheCursorWrapsBeforeTheEdgeOfTheScreen) {
    const TPoint near_top = wheel->ScreenToClient({150, 22});
    PressMouse(wheel, kMiddle);
    MoveMouse(wheel, near_top, ssLeft);
    // The cursor has been moved to the other end of the screen so that the drag can go on upwards.
    ASSERT_EQ(CursorPos(), (TPoint{150, GetSystemMetrics(SM_CYSCREEN) - 42}));
    MoveMouse(wheel, wheel->ScreenToClient(CursorPos() - TPoint{0, 5}), ssLeft);
    // The jump itself must not count as movement: the value reflects the way to near_top and the
    // five pixels after the jump.
    EXPECT_EQ(wheel->Value(), 500 + 2 * (kMiddle.Y - near_top.Y + 5));
}

TEST_F(WheelInput, TheOtherAxisMovesTheLinkedWheel) {
    TProbeWheel* const other = AddWheel();
    other->SetLeft(0);
    wheel->LinkedWheel = other;
    wheel->Orientation = trHorizontal;
    PressMouse(wheel, kMiddle);
    MoveMouse(wheel, {23, 38}, ssLeft);
    // Three pixels to the right turn this wheel by 6, while the ten pixels upwards go to the
    // linked one as 20.
    EXPECT_EQ(wheel->Value(), 506);
    EXPECT_EQ(other->Value(), 20);
    // The linked wheel may disappear during a drag. The vertical part of the next move then has no
    // receiver, and the horizontal pixel still counts.
    other->Free();
    MoveMouse(wheel, {24, 30}, ssLeft);
    EXPECT_EQ(wheel->Value(), 508);
}

TEST_F(WheelInput, APenIsFasterAndGetsFinerToTheSide) {
    // MouseDown is called directly to pass ssPen, so the cursor position and the capture have to
    // be set up by hand.
    SetCursorPos(wheel->ClientToScreen(kMiddle).X, wheel->ClientToScreen(kMiddle).Y);
    wheel->SetMouseCapture(true);
    wheel->MouseDown(mbLeft, ssPen, kMiddle.X, kMiddle.Y);
    MoveMouse(wheel, {20, 38}, ssLeft);
    MoveMouse(wheel, {132, 28}, ssLeft);
    // A pen gives 6 per pixel, three times the mouse. At 112 pixels to the side this is halved, so
    // the next ten pixels add 30.
    EXPECT_EQ(changes, (Values{560, 590}));
    ReleaseMouse(wheel, {132, 28});
    // After a pen drag the cursor stays at the point of release instead of returning to the press.
    EXPECT_EQ(CursorPos(), wheel->ClientToScreen({132, 28}));
}

TEST_F(WheelInput, HoweverTheMouseIsLostTheDragEndsOnce) {
    TWinControl* const root = window.Root();
    TProbeWheel* const sibling = AddWheel();
    sibling->SetLeft(0);
    // Ways to lose the capture in mid-drag, from a plain release to the loss of the window or the
    // parent. The wheel has to close the drag itself, as no button-up message reaches it.
    const std::pair<const char*, std::function<void()>> losses[] = {
        {"to nobody", ReleaseCapture},
        {"to another window", [&] { SetCapture(window.Form()->Handle()); }},
        {"to a sibling", [&] { sibling->SetMouseCapture(true); }},
        {"to the parent", [&] { root->SetMouseCapture(true); }},
        {"cancelled", [&] { SendMessageW(root->Handle(), WM_CANCELMODE, 0, 0); }},
        {"with the window", [&] { root->RecreateWnd(); }},
        {"with the parent", [&] { wheel->SetParent(nullptr); }},
    };
    int mouse_ups = 0;
    wheel->OnMouseUp = [&](auto...) { ++mouse_ups; };
    for (const auto& [name, lose] : losses) {
        // The left button starts a drag and mbX2 a page step; both hide the cursor and must bring
        // it back.
        for (const TMouseButton button : {mbLeft, mbX2}) {
            SCOPED_TRACE(name);
            // The last entry takes the wheel out of its parent, so it is put back before each
            // round.
            wheel->SetParent(root);
            mouse_ups = 0;
            PressMouse(wheel, kMiddle, button);
            ASSERT_TRUE(CursorHidden());
            lose();
            EXPECT_FALSE(CursorHidden() || wheel->Pressed());
            EXPECT_EQ(mouse_ups, 1);
            // Some entries hand the capture to another control, which would still hold it in the
            // next round.
            ReleaseCapture();
            wheel->MouseUp(button, {}, 0, 0);
        }
    }
}

TEST_F(WheelInput, NothingLeavesADragBehind) {
    // With a drag already running the wheel must refuse to start its own. That EndRelativeDrag
    // succeeds afterwards shows that the click did not end the first one.
    ASSERT_TRUE(BeginRelativeDrag(nullptr, {50, 50}, {}));
    ClickMouse(wheel, kMiddle);
    EXPECT_FALSE(wheel->Pressed()) << "another drag was running";
    EXPECT_TRUE(EndRelativeDrag());
    wheel->Free();

    for (const auto event : {&TProbeWheel::OnChange, &TProbeWheel::OnRelease}) {
        // A weak reference, because the handler frees the wheel during the move or the release.
        const TWeakRef<TProbeWheel> doomed = AddWheel();
        doomed.get()->*event = [](TComponent* sender) { sender->Free(); };
        // The input goes to the parent, which outlives the wheel, so that no message is sent
        // through a freed control.
        PressMouse(window.Root(), {120, 150});
        MoveMouse(window.Root(), {120, 140}, ssLeft);
        ReleaseMouse(window.Root(), {120, 140});
        EXPECT_FALSE(doomed || CursorHidden());
        EXPECT_TRUE(clock.Idle());
    }
}

TEST_F(WheelInput, MiddleButtonAndAltReset) {
    wheel->SetDefaultValue(7);
    int mouse_ups = 0;
    wheel->OnMouseUp = [&](auto...) { ++mouse_ups; };
    for (const auto& [button, held] : {std::pair{mbMiddle, TShiftState{}}, {mbLeft, ssAlt}}) {
        wheel->SetValue(500);
        PressMouse(wheel, kMiddle, button, held);
        EXPECT_EQ(wheel->Value(), 7);
        // A reset is complete at the press: no drag starts and the capture is let go. The release
        // and the mouse-up are reported without a ReleaseMouse.
        EXPECT_FALSE(wheel->Pressed() || GetCapture());
    }
    EXPECT_EQ(releases, 2);
    EXPECT_EQ(mouse_ups, 2);
}

TEST_F(WheelInput, TheRightButtonJumpsAndThenDragsAtFullSpeed) {
    // The probe's hit result makes the press set a value, here 48, and then lets a drag continue
    // from it.
    wheel->Hit = {vhSetValue, vhContinueDrag};
    PressMouse(wheel, kMiddle, mbRight);
    EXPECT_EQ(releases, 1);
    MoveMouse(wheel, {20, 38}, ssRight);
    ReleaseMouse(wheel, {20, 38}, mbRight);
    // Ten pixels add the full 20, although the right button is among SlowMotionKeys. That set must
    // be unchanged once the drag is over.
    EXPECT_EQ(changes, (Values{48, 68}));
    EXPECT_EQ(wheel->SlowMotionKeys, (TShiftState{ssCtrl, ssRight}));
    EXPECT_FALSE(GetCapture());
}

TEST_F(WheelInput, PageZonesStepAndRepeat) {
    wheel->SetOptions(wwIncMode);
    wheel->SetCursor(crHandPoint);
    // The zones take 12 of the 96 rows at either end and grow by one per pixel towards the edge,
    // from 1 on row 11 to 12 on row 0.
    for (const auto& [y, zone] : {std::pair{0, 12}, {11, 1}, {12, 0}, {83, 0}, {84, -1}, {95, -12}})
        EXPECT_EQ(wheel->GetPageZone(y), zone) << y;
    MoveMouse(wheel, {20, 90});
    EXPECT_EQ(wheel->Cursor(), crZoneDown);
    MoveMouse(wheel, kMiddle);
    EXPECT_EQ(wheel->Cursor(), crHandPoint);

    MoveMouse(wheel, {20, 11});
    PressMouse(wheel, {20, 11});
    EXPECT_EQ(changes, Values{502});
    EXPECT_EQ(wheel->GetPageZone(31), 1) << "a held press keeps going in the whole third";
    // The press itself makes the first step of 2; the further ones come from the message loop
    // while the button is held.
    ASSERT_TRUE(PumpUntil([&] { return wheel->Value() >= 506; }));
    ReleaseMouse(wheel, {20, 11});
    EXPECT_EQ(releases, 1);

    wheel->SetMax(32);
    EXPECT_EQ(wheel->GetRepeatDelay(TProbeWheel::rdFirst), 240);
    EXPECT_EQ(wheel->GetRepeatDelay(TProbeWheel::rdRepeat), 60);
}

TEST_F(WheelInput, PageStepsAccelerateAndStopAtTheirTarget) {
    PressMouse(wheel, kMiddle, mbX1, ssShift);
    EXPECT_TRUE(CursorHidden());
    int interval = 30;
    // The press has already stepped to 498. This call steps to 496 and halves the interval, so the
    // repeat speeds up.
    wheel->PageStep(interval);
    EXPECT_EQ(interval, 15);
    interval = 4;
    wheel->PageStep(interval);
    EXPECT_EQ(interval, 8) << "2 ms, doubled twice along with the step";
    // The step is 8 by now and would lead from 488 to 480; the target cuts it short at 487.
    wheel->PressValue = 487;
    wheel->PageStep(interval);
    EXPECT_EQ(changes, (Values{498, 496, 488, 487}));
    ReleaseMouse(wheel, kMiddle, mbX1);
    EXPECT_FALSE(CursorHidden());
}

TEST_F(WheelInput, ADelayedChangeIsReportedWhenTheDragRests) {
    wheel->SetOptions(wwDelayedChange);
    wheel->SyncPosition();
    wheel->MoveBy(1, {});
    EXPECT_EQ(releases, 0);
    // The release is not reported by MoveBy but arrives later through the message loop.
    EXPECT_TRUE(PumpUntil([&] { return releases == 1; }));
}

TEST_F(WheelInput, AFingerDragsAndGetsFinerToTheSide) {
    wheel->ControlStyle.Include(csTouch);
    TScriptedTouch touch(window.Root());
    touch.Down(1, wheel, {20, 48}).Send();
    touch.Move(1, wheel, {20, 38}).Send();
    touch.Move(1, wheel, {232, 28}).Send();
    touch.Up(1, wheel, {232, 28}).Send();
    // A finger gives 4 per pixel. With the finger 212 pixels to the side this is halved, so the
    // same ten pixels add 20.
    EXPECT_EQ(changes, (Values{540, 560}));
    EXPECT_EQ(releases, 1);
    EXPECT_FALSE(wheel->Pressed());

    wheel->Orientation = trHorizontal;
    touch.Down(2, wheel, {20, 48}).Send();
    touch.Move(2, wheel, {120, 48}).Send();
    touch.Up(2, wheel, {120, 48}).Send();
    // On the horizontal axis 100 pixels add 400 to the 560 left by the first finger.
    EXPECT_EQ(wheel->Value(), 960);
}

TEST_F(WheelInput, GesturesTurnAndReset) {
    wheel->SetDefaultValue(7);
    // The begin events set the reference and change nothing. The zoom from 100 to 130 adds 30, the
    // rotation from 3 down to 0.5 lowers the value by 64, and the tap restores the default. A
    // release follows each finished gesture.
    for (const TGestureEventInfo& info : std::initializer_list<TGestureEventInfo>{
             {igiZoom, {}, gfBegin, 0, 100, {}},
             {igiZoom, {}, gfEnd, 0, 130, {}},
             {igiRotate, {}, gfBegin, 3, 0, {}},
             {igiRotate, {}, gfEnd, 0.5, 0, {}},
             {igiTwoFingerTap, {}, {}, 0, 0, {}},
         }) {
        bool handled = false;
        wheel->DoGesture(info, handled);
        EXPECT_TRUE(handled);
    }
    EXPECT_EQ(changes, (Values{530, 466, 7}));
    EXPECT_EQ(releases, 3);
}

}  // namespace
}  // namespace zazodi::test
