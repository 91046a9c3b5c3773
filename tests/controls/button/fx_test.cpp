/*
 * Drives the button's FX with a manual clock and checks when its progress moves step by step, when
 * it jumps and when it comes to rest. A state change such as SetDown, SetHover or StartBlink goes
 * in, then FXProgress and the clock's Idle are read back. The fixture sets FancyAnimations to 2,
 * and some tests lower it to see what stops.
 */
#include "tests/controls/button/button_fixture.h"

namespace zazodi::test {
namespace {

class ButtonFX : public ButtonFixture {
protected:
    ButtonFX() { button->SetFXType(FX_Blend); }

    // Signed change over one single tick that comes ms later, so a falling FX gives a negative
    // number.
    int ProgressIn(int ms) {
        const int before = button->FXProgress();
        clock.TickAfter(ms);
        return button->FXProgress() - before;
    }

    // Whether the FX moves towards on rather than jumping there. It is turned off again and settles.
    bool Animates(TCustomQuickBtn& target, void (TCustomQuickBtn::*turn)(bool)) {
        (target.*turn)(true);
        // Has to be read before the FX is turned off, which may put the button on the clock again.
        const bool ticking = !clock.Idle();
        EXPECT_EQ(target.FXProgress() == kFullFX, !ticking);
        (target.*turn)(false);
        // Without this, the rest of the fall would still keep the clock busy in the next call.
        clock.Settle();
        return ticking;
    }
};

TEST_F(ButtonFX, MovesAtItsSpeedsAndLeavesTheClock) {
    button->SetDown(true);
    EXPECT_EQ(ProgressIn(20), 20 * 85);
    // A release starts from the top although the attack had not got there.
    button->SetDown(false);
    EXPECT_EQ(button->FXProgress(), kFullFX);
    // 191 ms at 64 per ms take 12224 off the full 12288, which leaves 64.
    EXPECT_EQ(ProgressIn(191), -191 * 64);
    EXPECT_FALSE(clock.Idle());
    // 16 ms could take 1024, but the fall is cut at the 64 that were left.
    EXPECT_EQ(ProgressIn(16), -64);
    EXPECT_TRUE(clock.Idle());
}

TEST_F(ButtonFX, JumpsWhenNobodyWouldSeeOrWantIt) {
    const auto animates = [&] { return Animates(*button, &TCustomQuickBtn::SetDown); };
    EXPECT_TRUE(animates());
    button->Hide();
    EXPECT_FALSE(animates());
    button->SetOption(tbHiddenAnim, true);
    EXPECT_TRUE(animates());
    // tbHiddenAnim is still set here: it lifts the condition of being visible, not this one.
    FancyAnimations = 0;
    EXPECT_FALSE(animates());
    button->FlashFX(true);
    EXPECT_EQ(button->FXProgress(), 0);
}

TEST_F(ButtonFX, WaitsForItsParentsWindowAndNeverMakesIt) {
    // On a panel of a form, neither of which has its window yet. Unseen animation is allowed.
    const auto form = CreateUnique<TForm>();
    auto* const panel = Create<TPlainPanel>(form.get());
    panel->SetParent(form.get());
    auto* const unseen = Create<TQuickBtn>(form.get());
    unseen->SetParent(panel);
    unseen->SetFXType(FX_Blend);
    unseen->FXWhen = FX_OnOver;
    unseen->SetOption(tbHiddenAnim, true);
    const auto hover_animates = [&] { return Animates(*unseen, &TCustomQuickBtn::SetHover); };

    // HandleAllocated asks without creating a window, so the check cannot cause what it looks for.
    const auto unmade = [&] { return !panel->HandleAllocated() && !form->HandleAllocated(); };
    SetCapture(window.Form()->Handle());
    unseen->SetHover(true);
    EXPECT_FALSE(unseen->Hover()) << "another window holds the mouse";
    ReleaseCapture();
    EXPECT_TRUE(unmade());
    EXPECT_FALSE(hover_animates());
    EXPECT_TRUE(unmade());

    panel->HandleNeeded();
    EXPECT_TRUE(hover_animates());
    SetCapture(panel->Handle());
    unseen->SetHover(true);
    EXPECT_TRUE(unseen->Hover()) << "the parent holds the mouse";
    ReleaseCapture();
}

TEST_F(ButtonFX, BlinksWhileItsConditionHolds) {
    button->FXWhen = FX_OnOver;
    button->FXBlink = FX_BlinkOnOver;
    button->SetHover(true);
    for (const int expected : {kFullFX, 0, kFullFX}) {
        clock.TickAfter(200);
        EXPECT_EQ(button->FXProgress(), expected);
    }
    button->SetHover(false);
    // A blink that went on after the pointer left would never settle.
    EXPECT_TRUE(clock.Settle());
    EXPECT_EQ(button->FXProgress(), 0);
}

TEST_F(ButtonFX, HighVisibilityKeepsTheOnLook) {
    // No progress is -1, so a clock that does not settle fails the comparison.
    const auto settled = [&] { return clock.Settle() ? button->FXProgress() : -1; };
    HighVisibilityOn = true;
    button->FXWhen = FX_OnOver;
    button->SetDown(true);
    button->SetHover(true);
    button->SetHover(false);
    EXPECT_EQ(settled(), kFullFX);
    button->SetDown(false);
    EXPECT_EQ(settled(), 0);
    button->SetHighVisibility(HV_Always);
    EXPECT_EQ(settled(), kFullFX);
}

TEST_F(ButtonFX, TheArrowBouncesOnlyAtTheHighestLevel) {
    // With no FX of the button itself, only the arrow can keep the clock busy.
    button->SetFXType(FX_None);
    button->SetOption(tbDownArrow, true);
    button->SetDown(true);
    // 1 % is left after 650 ms, and 1 / 4096 after 1174.
    clock.Advance(1150);
    EXPECT_FALSE(clock.Idle());
    clock.Advance(32);
    EXPECT_TRUE(clock.Idle());
    FancyAnimations = 1;
    button->StartBlink();
    EXPECT_TRUE(clock.Idle());
}

}  // namespace
}  // namespace zazodi::test
