// The host calls back into the instance, or destroys it, at the worst moments.
#include "controls/button/quick_btn.h"
#include "framework/forms/screen.h"
#include "plugin/host_link/plug_helper.h"
#include "runtime/windows/windows_tools.h"
#include "tests/plugin/character/plug_fixture.h"
#include "tests/support/forms/menu_script.h"

namespace zazodi::test {
namespace {

// The test host runs AfterCall when the plug-in has called it, and the tests use this hook to
// destroy or disturb the instance from within. A round is StartAfresh, then one scenario, then
// ExpectGone or checks on the instance that lived on.
class Lifetime : public PlugFixture {
protected:
    using TScenario = std::pair<const char*, std::function<void()>>;

    // Everything that makes the plug-in call the host.
    std::vector<TScenario> Scenarios() {
        // The lambdas look up Editor() and Window() when they run, not when they are listed, so
        // they act on the instance that StartAfresh has just made.
        return {
            {"tick", [&] { clock.Tick(); }},
            {"load", [&] { host.LoadSheet(small_sheet.Path()); }},
            {"restore",
             [&] {
                 host.LoadState(StateBytes(2, {1, 1, 1, 1, 1, 700, 500}, 9, {0, 0, 0, 0}, "elsewhere"));
             }},
            {"save", [&] { SaveWithOwnSheet(); }},
            {"box",
             [&] {
                 ClickMouse(Editor().MirrorBox, {12, 12});
             }},
            {"slider",
             [&] {
                 TurnWheel(Editor().SpeedWheel, {20, 90}, WHEEL_DELTA);
             }},
            {"reflection",
             [&] {
                 TurnWheel(Editor().ReflectAWheel, {20, 90}, WHEEL_DELTA);
             }},
            {"combo",
             [&] {
                 TurnWheel(Editor().AnimSel, {12, 12}, WHEEL_DELTA);
             }},
            {"extra button",
             [&] {
                 PressMouse(&Window(), {10, 10}, mbX1);
             }},
            {"double click",
             [&] {
                 SendMessageW(Window().Handle(), WM_LBUTTONDBLCLK, MK_LBUTTON, PointToLParam({9, 9}));
             }},
            {"drag", [&] { Drag(); }},
            {"menu entries", [&] { FillWheelMenu(); }},
        };
    }

    void SaveWithOwnSheet() {
        {
            // Loading is mere preparation: with the hook off, its calls to the host are neither
            // counted nor fatal. The hook is back at the end of the block, before the save.
            const ScopedValue quiet(host.AfterCall, nullptr);
            host.LoadSheet(small_sheet.Path());
        }
        host.SaveState();
    }

    void Drag() {
        {
            // Without a completed press there is no drag, so just the move is exposed to the hook.
            const ScopedValue quiet(host.AfterCall, nullptr);
            PressMouse(&Window(), {10, 10});
        }
        MoveMouse(&Window(), {30, 30}, ssLeft);
    }

    void FillWheelMenu() {
        SynthResModule->WheelMenu->PopupComponent = Editor().SpeedWheel;
        SynthResModule->WheelMenu->DoPopup();
    }

    void StartAfresh() {
        // The hook goes first, or the calls made while creating and showing would set it off.
        host.AfterCall = nullptr;
        ASSERT_TRUE(host.Create());
        host.SetParam(kParamX, 800);
        host.ShowEditor(main_window.Handle());
        // Leaves 5 of the greeting's 20 ticks, which the test of the open dialog counts on.
        clock.Tick(15);
    }

    void DestroyNow() {
        host.Destroy();
        host.TakeLog();
        // This runs while the plug-in is still on the call stack, so its windows must be gone at
        // once, not after the next message. FindWindowW may return null, for which IsWindowVisible
        // is false.
        EXPECT_FALSE(IsWindowVisible(FindWindowW(nullptr, L"OSDForm")));
        EXPECT_EQ(GetWindow(main_window.Handle(), GW_CHILD), nullptr);
    }

    void ExpectGone() {
        EXPECT_EQ(host.Plug(), nullptr);
        // Messages are pumped before and after the clock settles, so that late messages and ticks
        // get their chance to reach the dead instance. The empty log then shows that none of them
        // led to a call to the host.
        PumpMessages();
        EXPECT_TRUE(clock.Settle());
        PumpMessages();
        EXPECT_EQ(host.TakeLog(), TLog{});
        EXPECT_TRUE(PlugHelper->Instances.Empty() && PlugHelper->OpenEditors.Empty() && SpriteSheetCache.Empty());
        EXPECT_EQ(Screen->Forms().size(), 0u);
        EXPECT_EQ(GetCapture(), nullptr);
    }

    TSheetFiles small_sheet{"One\nDrag\n", {8 * 30, 2 * 30}};
};

TEST_F(Lifetime, SurvivesBeingDestroyedInsideEveryCallOfTheHost) {
    for (const auto& [name, scenario] : Scenarios()) {
        // Destroys the instance in the first call to the host, then a fresh one in the second, and
        // so on. A scenario with 3 calls takes 4 runs: in the last, calls stays at 3, below
        // fatal_call, and the loop ends.
        for (int fatal_call = 1;; ++fatal_call) {
            SCOPED_TRACE(testing::Message() << name << ", call " << fatal_call);
            StartAfresh();
            int calls = 0;
            host.AfterCall = [&] { ++calls == fatal_call ? DestroyNow() : void(); };
            scenario();
            if (calls < fatal_call) {
                // A scenario that does not call the host at all would prove nothing.
                EXPECT_GT(calls, 0);
                host.AfterCall = nullptr;
                break;
            }
            ExpectGone();
        }
    }
}

TEST_F(Lifetime, SurvivesEverySlotInsideEveryCallOfTheHost) {
    const TSheetFiles other_sheet("A\nB\nC\nD\nE\nDrag\n", {8 * 50, 6 * 70});
    for (const auto& [name, scenario] : Scenarios()) {
        SCOPED_TRACE(name);
        StartAfresh();
        bool inside = false;
        host.AfterCall = [&] {
            // The slots below call the host themselves; without this guard the hook would enter
            // itself again and again.
            if (inside)
                return;
            const ScopedValue entered(inside, true);
            host.ShowEditor(nullptr);
            host.LoadSheet(other_sheet.Path());
            host.PlayNote(64);
            host.LoadState(host.SaveState());
            host.Name(TNameSection::Note, 64);
            host.ShowEditor(main_window.Handle());
        };
        scenario();
        host.AfterCall = nullptr;
        TickAt(1);
        // Whatever was loaded in between, the window, the editor and the sheet must agree in the
        // end, and the cache must have let go of the sheets that were replaced.
        EXPECT_EQ(Window().ContentRect().Size(), Plug().Sheet().FrameRect(0, 0).Size());
        EXPECT_EQ(Editor().AnimSel->Max(), Plug().Sheet().NumMoves());
        EXPECT_FALSE(Plug().Restoring);
        EXPECT_EQ(SpriteSheetCache.Count(), 1);
    }
}

TEST_F(Lifetime, IsDestroyedUnderItsMenus) {
    for (int opener = 0; opener < 3; ++opener) {
        StartAfresh();
        TMenuScript script;
        script.Then([&] { DestroyNow(); });
        // Fetched in each round, since StartAfresh replaces the controls.
        TControl* const controls[] = {&Window(), Editor().SpeedWheel, Editor().AnimSel};
        if (opener < 2)
            ClickMouse(controls[opener], {12, 12}, mbRight);
        else
            PressMouse(controls[opener], {12, 12});
        // The menu items are shared and outlive the instance, so a click on them now must find
        // nothing to act on.
        SynthResModule->VisibleMenu->Click();
        SynthResModule->ViewSettingsMenu->Click();
        SynthResModule->ResetMenu->Click();
        ExpectGone();
    }
}

TEST_F(Lifetime, IsDestroyedUnderAnErrorBox) {
    // 803 pixels do not divide into 8 equal frames, and the second file is no picture at all. Both
    // bring up an error box, and the instance is destroyed while that is open.
    const TSheetFiles crooked(kThreeMoves, {803, 240});
    const TTempFile damaged(L"damaged.png", "not a picture");
    for (const std::wstring& file : {crooked.FileName(), damaged.Path()}) {
        StartAfresh();
        TMessageBoxCatcher catcher;
        catcher.OnBox = [&] { DestroyNow(); };
        host.LoadState(StateBytes(2, {1, 0, 1, 0, 0, 700, 500}, 9, {1, 1, 1, 1}, ToUtf8(file)));
        ExpectGone();
    }
}

// Presses a button of the file dialog as soon as that shows. It starts on the current sheet.
void AnswerOpenDialog(TSynthEditorForm& editor, int button, const std::function<void()>& before) {
    // A timer procedure is a plain function and cannot capture, so it finds the answer through a
    // static.
    static std::function<void(HWND)> answer;
    answer = [&](HWND dialog) {
        before();
        PostMessageW(dialog, WM_COMMAND, button, 0);
    };
    // The click below does not return until the dialog closes, so the answer has to come from a
    // timer, whose messages the dialog's own loop delivers. The timer ends itself on finding the
    // dialog, so the answer is given once.
    const UINT_PTR watcher = SetTimer(nullptr, 0, 20, [](HWND, UINT, UINT_PTR timer, DWORD) {
        if (const HWND dialog = FindWindowW(L"#32770", nullptr); IsWindowVisible(dialog)) {
            KillTimer(nullptr, timer);
            answer(dialog);
        }
    });
    ClickMouse(editor.OpenBtn, {12, 12});
    // Needed if the dialog never showed; otherwise the timer is gone already and the call changes
    // nothing.
    KillTimer(nullptr, watcher);
}

TEST_F(Lifetime, TheOpenDialogLoadsOnlyWhenConfirmedForALivingInstance) {
    StartAfresh();
    host.TakeLog();
    AnswerOpenDialog(Editor(), IDCANCEL, [] {});
    EXPECT_EQ(Plug().GreetingCountdown, 5);
    // The host loads another sheet while the dialog is open. Confirming brings back the sheet that
    // the dialog started on, so the path is empty again, and the countdown stands at its full 20.
    AnswerOpenDialog(Editor(), IDOK, [&] { host.LoadSheet(small_sheet.Path()); });
    EXPECT_EQ(Plug().GreetingCountdown, 20);
    EXPECT_EQ(host.SheetPath(), "");
    AnswerOpenDialog(Editor(), IDOK, [&] { DestroyNow(); });
    ExpectGone();
}

TEST_F(Lifetime, OutlivesTheHostsWindow) {
    // The temporary window dies at the end of this statement and takes the editor, its child, with
    // it. Parameters, ticks and hiding must then cope without that window.
    host.ShowEditor(TForeignWindow(Bounds(10, 300, 600, 250)).Handle());
    host.SetParam(kParamSpeed, 50);
    clock.Tick(3);
    host.ShowEditor(nullptr);
    const HWND editor = host.ShowEditor(main_window.Handle());
    EXPECT_TRUE(IsWindowVisible(editor) && GetParent(editor) == main_window.Handle());
}

TEST_F(Lifetime, AFailedCreationIsShownAndLeavesNothingBehind) {
    DestroyNow();
    for (int failing_call = 1; failing_call <= 5; ++failing_call) {
        TMessageBoxCatcher catcher;
        // The lambda keeps its own countdown, hence mutable, and throws in the host call numbered
        // failing_call. Creation must catch this, show one box and undo what it had done so far.
        host.AfterCall = [calls_left = failing_call]() mutable {
            if (--calls_left == 0)
                throw std::bad_alloc();
        };
        EXPECT_FALSE(host.Create());
        EXPECT_EQ(catcher.Boxes.size(), 1u);
        host.TakeLog();
        ExpectGone();
    }
}

}  // namespace
}  // namespace zazodi::test
