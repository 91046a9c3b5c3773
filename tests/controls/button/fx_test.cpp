#include "tests/controls/button/button_fixture.h"

namespace zazodi::test {
namespace {

class ButtonFX : public ButtonFixture {
protected:
    ButtonFX() { button->SetFXType(FX_Blend); }

    int ProgressIn(int ms) {
        const int before = button->FXProgress();
        clock.TickAfter(ms);
        return button->FXProgress() - before;
    }
};

TEST_F(ButtonFX, MovesAtItsSpeedsAndLeavesTheClock) {
    button->SetDown(true);
    EXPECT_EQ(ProgressIn(20), 20 * 85);
    // A release starts from the top although the attack had not got there.
    button->SetDown(false);
    EXPECT_EQ(button->FXProgress(), kFullFX);
    EXPECT_EQ(ProgressIn(191), -191 * 64);
    EXPECT_FALSE(clock.Idle());
    EXPECT_EQ(ProgressIn(16), -64);
    EXPECT_TRUE(clock.Idle());
}

TEST_F(ButtonFX, JumpsWhenNobodyWouldSeeOrWantIt) {
    const auto animates = [&] {
        button->SetDown(true);
        const bool ticking = !clock.Idle();
        EXPECT_EQ(button->FXProgress() == kFullFX, !ticking);
        button->SetDown(false);
        clock.Settle();
        return ticking;
    };
    EXPECT_TRUE(animates());
    button->Hide();
    EXPECT_FALSE(animates());
    button->SetOption(tbHiddenAnim, true);
    EXPECT_TRUE(animates());
    FancyAnimations = 0;
    EXPECT_FALSE(animates());
    button->FlashFX(true);
    EXPECT_EQ(button->FXProgress(), 0);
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
    EXPECT_TRUE(clock.Settle());
    EXPECT_EQ(button->FXProgress(), 0);
}

TEST_F(ButtonFX, HighVisibilityKeepsTheOnLook) {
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
