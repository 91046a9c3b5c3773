/*
 * Sends mouse, touch, keyboard and direct value changes to a button and checks its down state, its
 * clicks and the mouse capture. A table of scripted gestures covers the ordinary presses under
 * different options. The other tests each take a special course, such as a lost capture, disabling
 * in the middle of a press, or a handler that frees the button while it is still handling the
 * event.
 */
#include "controls/button/check_box.h"
#include "tests/controls/button/button_fixture.h"
#include "tests/support/controls/scripted_touch.h"
#include "tests/support/framework/user_input.h"

namespace zazodi::test {
namespace {

using ButtonInput = ButtonFixture;

TEST_F(ButtonInput, PressesDragsAndReleases) {
    struct Case {
        TTransBtnOptions options;
        bool toggles;
        // Press, drag Out, drag In, Release, lose the Capture.
        std::string_view steps;
        // After each step.
        std::string_view down;
        // A running total, not the clicks of each step: "0112" means one click at each of the two
        // releases.
        std::string_view clicks;
    };
    // Take the toggling "PRPOR" with "11011" and "01111". The first press and release turn the
    // button on with one click. The second press shows it up, dragging out puts it back to on, and
    // the release outside neither changes it nor clicks. With tbDirectClick the click comes at the
    // press, so dragging out no longer takes anything back.
    const Case cases[] = {
        {{}, false, "PR", "10", "01"},
        {{}, false, "POR", "100", "000"},
        {{}, false, "POIR", "1010", "0001"},
        {{}, false, "PC", "10", "00"},
        {{}, true, "PRPR", "1100", "0112"},
        {{}, true, "PRPOR", "11011", "01111"},
        {{}, true, "PC", "10", "00"},
        {tbDirectClick, false, "PR", "10", "11"},
        {tbDirectClick, true, "POR", "111", "111"},
        {tbNoLostFocus, false, "POR", "110", "000"},
        {{tbNoRelease, tbDirectClick}, true, "PRPR", "1111", "1111"},
        {tbOnOver, false, "PR", "11", "01"},
    };
    for (const Case& c : cases) {
        // One button serves all cases, and the one before may have left it down. The click count
        // is cleared after the setters, so nothing they do is counted.
        button->SetDown(false);
        button->SetOptions(c.options);
        button->SetStayDown(c.toggles);
        clicks = 0;
        std::string down, counts;
        // Follows the drags, so that a release after O happens outside the button.
        TPoint at = kInside;
        MoveMouse(button, at);
        for (const char step : c.steps) {
            if (step == 'P')
                PressMouse(button, at);
            else if (step == 'R')
                ReleaseMouse(button, at);
            else if (step == 'C')
                ReleaseCapture();
            else
                MoveMouse(button, at = step == 'O' ? kOutside : kInside, ssLeft);
            down += std::to_string(button->Value());
            counts += std::to_string(clicks);
        }
        SCOPED_TRACE(&c - cases);
        EXPECT_EQ(down, c.down);
        EXPECT_EQ(counts, c.clicks);
        EXPECT_EQ(GetCapture(), nullptr);
    }
}

TEST_F(ButtonInput, APressEndsWhenAnotherWindowOfOursTakesTheMouse) {
    button->SetStayDown(false);
    PressMouse(button, kInside);
    SetCapture(window.Form()->Handle());
    EXPECT_FALSE(button->Down());
    ReleaseCapture();
    // Coming back over the button must not revive the press that was ended.
    MoveMouse(button, kInside);
    EXPECT_FALSE(button->Down());
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonInput, DisablingEndsThePressAndTheCapture) {
    button->SetFXType(FX_Blend);
    PressMouse(button, kInside);
    // Brings the FX to the top first. No tick follows the disabling, so the 0 below means that it
    // jumps there instead of fading.
    clock.Settle();
    button->SetEnabled(false);
    EXPECT_FALSE(button->Down());
    EXPECT_EQ(button->FXProgress(), 0);
    EXPECT_EQ(GetCapture(), nullptr);

    button->SetEnabled(true);
    MoveMouse(button, {21, 11});
    EXPECT_FALSE(button->Down());
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonInput, ValueMirrorsDownAndRewritesTheCaption) {
    // The handler appends, which makes the caption a log of the values: "10" is a 1 followed by a
    // 0, and the 7 never got through as such.
    button->OnGetText = [](TComponent*, int value, std::wstring& text) { text += std::to_wstring(value); };
    button->SetValue(7);
    EXPECT_TRUE(button->Down());
    EXPECT_EQ(clicks, 0);
    button->UpdateValue(1, true);
    button->ResetToDefault();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->Caption(), L"10");
}

TEST_F(ButtonInput, Accelerators) {
    const auto type = [&](wchar_t key, LPARAM data = 0) { return window.Form()->Perform(CM_DIALOGCHAR, key, data); };
    button->SetCaption(L"&Go");
    EXPECT_EQ(type(L'g'), 0);
    // The letter marked in the caption is taken only once this is set, even though it is a
    // different key.
    button->AccelKey = VK_ESCAPE;
    EXPECT_EQ(type(L'g'), 1);
    EXPECT_TRUE(button->Down());
    // Windows sets bit 30 when the key was already down, so holding a key does not click again.
    EXPECT_EQ(type(L'g', 1 << 30), 0);
    EXPECT_EQ(type(L'o'), 0);
    button->SetStayDown(false);
    EXPECT_EQ(type(VK_ESCAPE), 1);
    EXPECT_TRUE(button->Down());
    button->SetEnabled(false);
    EXPECT_EQ(type(VK_ESCAPE), 0);
    EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonInput, AFingerClicksOnceAndFlashes) {
    button->ControlStyle.Include(csTouch);
    button->SetStayDown(false);
    button->SetFXType(FX_Color);
    button->FXWhen = FX_OnOver;
    TScriptedTouch touch(window.Root());
    touch.Down(1, button, {20, 10}).Send();
    EXPECT_TRUE(button->Down());
    touch.Up(1, button, {20, 10}).Send();
    // The mouse messages that Windows makes of the same touch.
    button->MouseDown(mbLeft, {ssLeft, ssTouch}, 20, 10);
    EXPECT_FALSE(button->Down());
    button->MouseUp(mbLeft, ssTouch, 20, 10);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->Hover());

    // A finger leaves no hover, so FX_OnOver alone would show nothing. The flash has to rise to
    // the top and go out by itself, or this loop would not end.
    int peak = 0;
    for (; !clock.Idle(); clock.Tick())
        peak = std::max(peak, button->FXProgress());
    EXPECT_EQ(peak, kFullFX);
    EXPECT_EQ(button->FXProgress(), 0);
}

TEST_F(ButtonInput, PreciseHitsFollowTheFrame) {
    const auto hits = [&](TPoint at) { return button->Perform(CM_HITTEST, 0, PointToLParam(at)); };
    button->SetStyle(FS_Sober);
    button->SetAllCorners(BC_Rounded_Full);
    EXPECT_EQ(hits({1, 1}), HTCLIENT);
    button->SetPreciseHitTest(true);
    // The ends are rounded to half the height, 15. The point {1, 1} is 14 * sqrt(2), about 19.8,
    // away from the arc's centre {15, 15} and so outside, while {1, 15} is only 14 away.
    EXPECT_EQ(hits({1, 1}), HTNOWHERE);
    EXPECT_EQ(hits({1, 15}), HTCLIENT);
}

TEST_F(ButtonInput, AnyHandlerMayFreeTheButton) {
    for (int event = 0; event < 4; ++event) {
        const TWeakRef box = window.Add<TVectorCheckBox>(Bounds(80, 50, 60, 30));
        // The parameter pack lets one lambda fit handlers with different arguments.
        const auto free = [](TComponent* sender, auto&&...) { sender->Free(); };
        box->SetFXType(FX_Blend);
        const std::function<void()> arm[] = {[&] { box->OnMouseDown = free; }, [&] { box->OnGetText = free; },
                                             [&] { box->OnClick = free; }, [&] { box->OnMouseUp = free; }};
        arm[event]();
        ClickMouse(window.Root(), {100, 60});
        EXPECT_FALSE(box) << event;
        // A freed box that stayed on the clock would be ticked after its end.
        EXPECT_TRUE(clock.Idle()) << event;
    }
}

}  // namespace
}  // namespace zazodi::test
