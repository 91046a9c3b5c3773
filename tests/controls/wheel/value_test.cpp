/*
 * Drives a wheel by code, by pixel moves, by mouse wheel notches and by clock ticks, and compares
 * its value, shown position and reported events. Several tests run a table of cases on one wheel,
 * so a row starts from what the row before left and has to set all that it depends on. The value
 * changes at once, while the shown position and the glow may follow with the clock, so the
 * animation tests tick or settle it before they compare.
 */
#include <cmath>

#include "tests/controls/wheel/wheel_fixture.h"

namespace zazodi::test {
namespace {

using WheelValue = WheelFixture;
using Values = std::vector<int>;

// Wrapping counts max - min + 1 values: 2 + 7 = 9 in 0..4, and 9 mod 5 is 4. Without wrapping the
// sum stops at an end, even where it would overflow an int. With min above max the value stays.
TEST_F(WheelValue, IncrementWrapsOrStops) {
    const struct {
        int min, max, from, delta;
        bool wrap;
        int expected;
    } cases[] = {
        {0, 4, 4, 1, true, 0},    {0, 4, 0, -1, true, 4},      {0, 4, 2, 7, true, 4},
        {-3, 1, 0, -14, true, 1}, {0, 4, 3, 5, false, 4},      {0, 4, 3, MinInt, false, 0},
        {5, 4, 4, 1, true, 4},    {0, 4, 3, MaxInt, false, 4}, {MinInt, MaxInt, MaxInt, 1, true, MinInt},
    };
    for (const auto& c : cases) {
        wheel->SetMin(c.min);
        wheel->SetMax(c.max);
        wheel->SetValue(c.from);
        changes.clear();
        wheel->Increment(c.delta, c.wrap);
        EXPECT_EQ(wheel->Value(), c.expected) << c.from << " + " << c.delta;
        EXPECT_EQ(changes, c.expected == c.from ? Values{} : Values{c.expected});
    }
}

TEST_F(WheelValue, CodeIsSilentAndAResetNeedsADefault) {
    wheel->SetValue(2000);
    wheel->ResetToDefault();
    EXPECT_EQ(wheel->Value(), 1000);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(releases, 0);

    // Once there is a default, the reset is reported and released like a user's action. It also
    // counts as a pause value, though none was set.
    wheel->SetDefaultValue(7);
    wheel->SetOptions(wwPause);
    wheel->ResetToDefault();
    EXPECT_EQ(changes, Values{7});
    EXPECT_EQ(releases, 1);
    EXPECT_TRUE(wheel->IsAtPauseValue());
}

// A pixel is worth 2 here. The 71 pixels from 40 are spent as 5 to reach 50, 20 held there, 25 to
// reach 100, 20 held again, and 1 to arrive at 102.
TEST_F(WheelValue, ADetentHoldsForTwentyPixelsButIsLeftAtOnce) {
    wheel->SetPauseValues({50, 100});
    const struct {
        int from;
        Values moves, expected;
    } cases[] = {
        {40, {5, 20, 1}, {50, 50, 52}},    {50, {-1}, {48}},  {50, {1, -2, -19, -1}, {52, 50, 50, 48}},
        {60, {-5, -20, -1}, {50, 50, 48}}, {40, {71}, {102}},
    };
    for (const auto& c : cases) {
        wheel->SetValue(c.from);
        wheel->SyncPosition();
        Values seen;
        for (const int move : c.moves) {
            wheel->MoveBy(move, {});
            seen.push_back(wheel->Value());
        }
        EXPECT_EQ(seen, c.expected) << "from " << c.from;
    }
}

TEST_F(WheelValue, AnEndlessWheelWrapsEvenOverTheDefaultRange) {
    TProbeWheel* const wide = AddWheel();
    wide->SetValue(65536);
    EXPECT_EQ(wide->DisplayPos(), 1);
    wide->SetOptions(wwEndless);
    wide->WheelStep(8);
    // The step adds 16: 65552 wraps over the 65537 values of 0..65536 to 15. The 10 pixels below
    // take 20 away, and -5 wraps to 65532.
    EXPECT_EQ(wide->Value(), 15);
    wide->SyncPosition();
    wide->MoveBy(-10, {});
    EXPECT_EQ(wide->Value(), 65532);
}

TEST_F(WheelValue, DegenerateSettingsLeaveTheValueAlone) {
    wheel->SetOptions(wwEndless);
    wheel->JumpToPause(1);
    wheel->SlowMotionDiv = 0;
    wheel->MoveBy(3, {});
    wheel->SlowMotionDiv = 4;
    wheel->SetMin(501);
    wheel->SetMax(500);
    wheel->MoveBy(3, {});
    wheel->WheelStep(8);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(wheel->InvRange(), 0);
}

// A notch moves 16, with Ctrl 8 and with Shift 32, whatever the size of delta: 360 moves no
// further than 120. A pause on the way ends the step early, as 505 does from 500. Alt goes to the
// next pause, or to the end of the range if there is none, or round if endless.
TEST_F(WheelValue, NotchesStopAtPausesAndAltJumpsBetweenThem) {
    wheel->SetPauseValues({300, 505, 510});
    const struct {
        int from, delta;
        TShiftState shift;
        TWheelOptions options;
        int expected;
    } cases[] = {
        {100, 360, {}, {}, 116},           {100, -1, ssCtrl, {}, 92},          {100, 120, ssShift, {}, 132},
        {500, 120, {}, {}, 505},           {520, -120, {}, {}, 510},           {510, 120, {}, {}, 526},
        {300, 120, ssAlt, {}, 505},        {510, 120, ssAlt, {}, 1000},        {300, -120, ssAlt, {}, 0},
        {510, 120, ssAlt, wwEndless, 300}, {300, -120, ssAlt, wwEndless, 510},
    };
    for (const auto& c : cases) {
        wheel->SetOptions(c.options);
        wheel->SetValue(c.from);
        EXPECT_TRUE(wheel->DoMouseWheel(c.shift, c.delta, {}));
        EXPECT_EQ(wheel->Value(), c.expected) << "from " << c.from;
    }
    EXPECT_EQ(releases, std::ssize(cases));

    wheel->Orientation = trHorizontal;
    wheel->SetValue(100);
    wheel->DoMouseWheel({}, 120, {});
    EXPECT_EQ(wheel->Value(), 84);
}

TEST_F(WheelValue, TheDisplayFollowsGraduallyAndTheShortWayRound) {
    wheel->Load([] {});
    wheel->SetValue(1000);
    EXPECT_EQ(wheel->DisplayPos(), 0.5);
    clock.Tick(2);
    EXPECT_NEAR(wheel->DisplayPos(), 1 - 0.5 * std::pow(1 - AnimSmoothingCoef, 2), 1e-6);
    ASSERT_TRUE(clock.Settle());
    EXPECT_EQ(wheel->DisplayPos(), 1);

    wheel->SyncPosition();
    wheel->MoveBy(-50, {});
    EXPECT_DOUBLE_EQ(wheel->DisplayPos(), 0.9) << "a mouse drag shows at once";

    wheel->SetMax(9);
    wheel->SetOptions({wwSmoothing, wwEndless});
    wheel->SetValue(9);
    ASSERT_TRUE(clock.Settle());
    wheel->Increment(1, true);
    clock.Tick();
    // Endless, the ten values 0..9 share the circle, so 9 is shown at 0.9. The way to 0 leads up
    // through 1, not back down.
    EXPECT_GT(wheel->DisplayPos(), 0.9);
    ASSERT_TRUE(clock.Settle());
    EXPECT_EQ(wheel->DisplayPos(), 0);

    wheel->Hide();
    wheel->SetValue(5);
    EXPECT_EQ(wheel->DisplayPos(), 0.5);
}

TEST_F(WheelValue, TheFXFadesAndBlinks) {
    wheel->SetFXTarget(true);
    // The first step is taken at once, without a tick. Fading out is three times slower than
    // fading in, hence 900 against 300.
    EXPECT_NEAR(wheel->FXLevel(), 1 - std::pow(0.01, 16.0 / 300), 1e-6);
    ASSERT_TRUE(clock.Settle());
    EXPECT_EQ(wheel->FXLevel(), 1);
    wheel->SetFXTarget(false);
    EXPECT_NEAR(wheel->FXLevel(), std::pow(0.01, 16.0 / 900), 1e-6);
    ASSERT_TRUE(clock.Settle());

    wheel->FXBlink = FX_BlinkOnPress;
    wheel->SetFXTarget(true);
    clock.Advance(300);
    EXPECT_FALSE(wheel->FXOn());
    EXPECT_GT(wheel->FXLevel(), 0.5);
    ASSERT_TRUE(clock.Settle());
    EXPECT_EQ(wheel->FXLevel(), 0);

    wheel->FXWhen = FX_OnOver;
    wheel->FXBlink = FX_BlinkOnOver;
    wheel->Perform(CM_MOUSEENTER);
    EXPECT_FALSE(clock.Settle(5000));
    wheel->Perform(CM_MOUSELEAVE);
    EXPECT_TRUE(clock.Settle());

    wheel->SetOptions(wwShowDisabled);
    wheel->Perform(CM_MOUSEENTER);
    EXPECT_EQ(wheel->FXLevel(), 0);
}

// Ticks include both ends, pauses leave them out: 192 / 6 = 32 gives -64 to 64. On an endless
// wheel the ends are one place, which pauses once, at the minimum.
TEST_F(WheelValue, TheRulerGivesPauses) {
    wheel->SetMin(-96);
    wheel->SetMax(96);
    const struct {
        int big, small;
        TWheelOptions options;
        int ticks;
        Values pauses;
    } cases[] = {
        {6, 0, wwRulerPauses, 7, {-64, -32, 0, 32, 64}},
        {2, 2, wwRulerPauses, 5, {0}},
        {2, 2, {wwRulerPauses, wwRulerPauses_Small}, 5, {-48, 0, 48}},
        {0, 4, wwRulerPauses, 5, {}},
        {1, 4, {wwRulerPauses, wwEndless}, 5, {-96}},
        {0, 0, wwRulerPauses, 0, {}},
    };
    for (const auto& c : cases) {
        wheel->SetOptions(c.options);
        wheel->SetRulerBigSteps(c.big);
        wheel->SetRulerSmallSteps(c.small);
        EXPECT_EQ(std::ssize(wheel->RulerTicks()), c.ticks);
        EXPECT_EQ(wheel->PauseValues(), c.pauses) << c.big << " x " << c.small;
    }

    wheel->SetMin(86);
    wheel->SetRulerBigSteps(3);
    // A tick sits on a whole value: 10 / 3 is rounded to 3, so the position is 3 / 10 and not a
    // third.
    EXPECT_FLOAT_EQ(wheel->RulerTicks()[1].Position, 0.3f);
}

TEST_F(WheelValue, TheRailFollowsTheParentsColour) {
    wheel->VectorOptions = vwAutoRailColor;
    window.Root()->SetColor(clWhite);
    EXPECT_EQ(wheel->RailColor().WithAlpha(0), TColor(0xF8F8F8));
}

TEST_F(WheelValue, HotSidesScale) {
    wheel->SetHotSideX(3);
    wheel->SetHotSideY(5);
    window.ScaleTo(192);
    // 192 doubles everything: 40 x 96 becomes 80 x 192, and the hot sides of 3 and 5 add 6 and 10
    // on either side.
    EXPECT_EQ(wheel->ClientRect(), (TRect{-6, -10, 86, 202}));
}

}  // namespace
}  // namespace zazodi::test
