/*
 * Sends scripted touch batches to a window with two touch boxes and compares what the boxes'
 * handlers are told with short log strings. Contacts are queued on touch_, Send delivers the batch
 * and hands back the log, and the engine's contact list shows what is still tracked afterwards.
 * Further tests cover handlers that throw, send touches themselves or free their control. The last
 * two replace system functions for a while, to watch touch hit testing without real hardware.
 */
#include "controls/touch/touch_engine.h"

#include "controls/core/control_input.h"
#include "tests/controls/core/probes.h"
#include "tests/support/controls/scripted_touch.h"

namespace zazodi::test {
namespace {

class Touch : public WindowTest {
protected:
    // Each DoTouch is logged as the control's name and, per contact, its ID, v for down, ^ for up, * for the first.
    TBox* AddTouchBox(char name, const TRect& bounds) {
        TBox* const box = Add(bounds);
        box->ControlStyle.Include(csTouch);
        // The handler uses log_ and last_ when a touch arrives, not before. That matters because
        // a_ and b_ are initialised through this method while those two members, declared after
        // them, are not yet constructed.
        box->OnTouch = [this, name](auto) {
            log_ += name;
            for (int i = 0; i < TouchEngine->GroupCount(); ++i) {
                last_ = TouchEngine->GetContact(i);
                log_ += std::to_string(last_.ID) +
                        (last_.IsDown() ? "v"
                         : last_.IsUp() ? "^"
                                        : "") +
                        (last_.IsFirstOnTouchControl() ? "*" : "");
            }
            log_ += ' ';
        };
        return box;
    }

    std::string Send() {
        touch_.Send();
        // Emptying the log here means that each answer covers one batch.
        return std::exchange(log_, {});
    }

    TScriptedTouch touch_{root_};
    TBox* const a_ = AddTouchBox('a', Bounds(10, 10, 50, 50));
    TBox* const b_ = AddTouchBox('b', Bounds(100, 10, 50, 50));
    std::string log_;
    TTouchContact last_;
};

TEST_F(Touch, DeliversEachControlsContactsTogetherAndOnlyWhenTheyChange) {
    // Contacts 1 and 3 share box a and arrive in one call, with the star on contact 1. Contact 4
    // starts on the root, which is no touch control, so three contacts are tracked.
    touch_.Down(1, a_, {5, 5}).Down(2, b_, {5, 5}).Down(3, a_, {9, 9}).Down(4, root_, {80, 80});
    EXPECT_EQ(Send(), "b2v* a1v*3v ");
    EXPECT_EQ(TouchEngine->Contacts().Count(), 3);

    // Nothing has moved except contact 4, and that one stays ignored even over box a, because it
    // went down elsewhere.
    touch_.Move(1, a_, {5, 5}).Move(2, b_, {5, 5}).Move(3, a_, {9, 9}).Move(4, a_, {1, 1});
    EXPECT_EQ(Send(), "");
    // A contact belongs to the control it went down on: box a hears of contact 3 although it is
    // now over box b, and contact 1 is listed along with it, unmoved.
    touch_.Move(3, b_, {9, 9});
    EXPECT_EQ(Send(), "a1*3 ");
    touch_.Up(2, b_, {5, 5});
    EXPECT_EQ(Send(), "b2^* ");
    touch_.Up(1, a_, {5, 5}).Up(3, a_, {5, 5});
    EXPECT_EQ(Send(), "a1^*3^ ");

    EXPECT_TRUE(TouchEngine->Contacts().Empty());
    EXPECT_EQ(TouchEngine->GroupCount(), 0);
    // One handle for each of the five batches, including the one that reached no handler.
    EXPECT_EQ(touch_.HandlesClosed(), 5);
}

TEST_F(Touch, EventsOfOneFingerInABatchArriveOneByOne) {
    // The Up ends the first contact, so the same ID can start afresh on box b within the batch.
    touch_.Down(1, a_, {5, 5}).Move(1, a_, {6, 6}).Up(1, a_, {6, 6}).Down(1, b_, {1, 1});
    EXPECT_EQ(Send(), "a1v* a1* a1^* b1v* ");
}

TEST_F(Touch, KeepsFractionsSizeAndStart) {
    MainMetrics.SetPPI(96, 192);
    // Windows passes touch positions in hundredths of a pixel, so two decimals survive the trip.
    touch_.Add(1, a_, {3.45, 7.8}, TOUCHEVENTF_DOWN, {12, 14}).Send();
    EXPECT_NEAR(last_.X, 3.45, 1e-4);
    EXPECT_NEAR(last_.Y, 7.8, 1e-4);
    EXPECT_NEAR(last_.CY, 14, 1e-4);

    touch_.Move(1, a_, {13.45, -12.2}).Send();
    float dx = 0, dy = 0;
    // The contact moved by 10 and -20 pixels; under the metrics set above the total move comes out
    // as half of that on both axes.
    EXPECT_TRUE(last_.GetTotalMove(dx, dy));
    EXPECT_NEAR(dx, 5, 1e-4);
    EXPECT_NEAR(dy, -10, 1e-4);
    // The move was sent without a contact size, which is reported as -1.
    EXPECT_EQ(last_.CX, -1);
}

TEST_F(Touch, AHoveringContactIsReportedAndForgotten) {
    // In range but not down: the log shows neither v nor ^, and the contact is not kept after the
    // call.
    touch_.Add(1, a_, {5, 5}, TOUCHEVENTF_INRANGE);
    EXPECT_EQ(Send(), "a1 ");
    EXPECT_TRUE(TouchEngine->Contacts().Empty());
}

TEST_F(Touch, ContactsDoNotOutliveTheirControl) {
    TPane* const pane = Add<TPane>(Bounds(10, 70, 30, 30));
    pane->ControlStyle.Include(csTouch);
    TScriptedTouch(pane).Down(1, pane, {5, 5}).Send();
    touch_.Down(2, a_, {5, 5}).Send();
    ASSERT_EQ(TouchEngine->Contacts().Count(), 2);

    pane->Free();
    a_->OnTouch = [&](auto) { a_->Free(); };
    // Contact 1 went with its pane. Contact 2 makes box a free itself in the middle of the batch,
    // and contact 3 must still reach box b, which leaves it as the one contact tracked.
    touch_.Move(1, root_, {1, 1}).Move(2, root_, {2, 2}).Down(3, b_, {5, 5}).Send();
    EXPECT_EQ(TouchEngine->Contacts().Count(), 1);

    root_->Free();
    EXPECT_EQ(TouchEngine->CurrentWindow(), nullptr);
    EXPECT_TRUE(TouchEngine->Contacts().Empty());
}

TEST_F(Touch, AFailingOrReenteringHandlerDisturbsNobodyElse) {
    b_->OnTouch = [](auto) { throw Exception(L"no touch"); };
    touch_.Down(1, a_, {5, 5}).Down(2, b_, {5, 5});
    // Box b's exception neither leaves Send nor keeps box a from its call. Contact 2 stays
    // tracked, as the move further down still reaches box b.
    EXPECT_EQ(Send(), "a1v* ");

    int calls = 0;
    b_->OnTouch = [&](auto) {
        if (++calls == 1)
            touch_.Up(1, a_, {5, 5}).Send();
    };
    touch_.Move(2, b_, {6, 6});
    EXPECT_EQ(Send(), "a1^* ");
    EXPECT_EQ(calls, 1);
}

TEST_F(Touch, OnlyItsOwnMouseEventsPassATouchControl) {
    EXPECT_TRUE(IsTouchGeneratedMouse(a_, {ssLeft, ssTouch}));
    EXPECT_FALSE(IsTouchGeneratedMouse(a_, TouchShiftState()));
    EXPECT_FALSE(IsTouchGeneratedMouse(root_, {ssLeft, ssTouch}));
}

TEST_F(Touch, HitTestingPicksTheNearestTargetAndTheLastOfEquals) {
    // The score is the horizontal distance to a rectangle's left edge; the answer is that rectangle's top.
    const ScopedValue evaluate(os::EvaluateProximityToRect, [](const RECT* rect, auto* input, auto* result) -> BOOL {
        *result = {static_cast<UINT16>(std::abs(input->point.x - rect->left)), {rect->left, rect->top}};
        return TRUE;
    });
    const ScopedValue pack(os::PackTouchHitTestingProximityEvaluation,
                           [](auto*, auto* best) -> LRESULT { return best->adjustedPoint.y; });
    const auto top_of_nearest = [&](int x) {
        TOUCH_HIT_TESTING_INPUT input{.point = ToPOINT(root_->ClientToScreen({x, 0}))};
        // The rectangles are in screen coordinates; taking off the root's origin turns the answer
        // into a top within the root.
        return root_->Perform(WM_TOUCHHITTESTING, 0, reinterpret_cast<LPARAM>(&input)) - root_->ClientOrigin().Y;
    };
    TBox* const twin = Add(Bounds(100, 70, 20, 20));

    EXPECT_EQ(top_of_nearest(0), 10);
    // Box b and twin both start at 100, a distance of 10 from 90, and twin was added last. Once
    // disabled, it leaves the choice to box b.
    EXPECT_EQ(top_of_nearest(90), 70);
    twin->SetEnabled(false);
    EXPECT_EQ(top_of_nearest(90), 10);
    root_->SetQuickFlag(qfTouchTarget, true);
    EXPECT_EQ(top_of_nearest(0), 0);
}

TEST_F(Touch, WindowsAreRegisteredForHitTestingByVersion) {
    // Being static, it needs no capture, so the lambda can still convert to a plain function
    // pointer.
    static int registered;
    const ScopedValue recorder(os::RegisterTouchHitTestingWindow, [](HWND, ULONG) -> BOOL { return ++registered; });
    // The first element spells out the pair because the list's type is deduced from it. Of the
    // three versions, 6.2 alone registers its windows.
    for (const auto& [version, wanted] : {std::pair{TWindowsVersion{6, 1}, false}, {{6, 2}, true}, {{10, 0}, false}}) {
        const ScopedValue pretend(WindowsVersion, version);
        registered = 0;
        Add<TPane>(Bounds(0, 0, 5, 5));
        EXPECT_EQ(registered > 0, wanted);
    }
}

}  // namespace
}  // namespace zazodi::test
