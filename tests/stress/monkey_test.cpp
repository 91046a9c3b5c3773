// A user who clicks, drags and types at random, and a host that does not wait for a pause.
#include "tests/stress/sheets.h"
#include "tests/stress/stage.h"

namespace zazodi::test {
namespace {

// Down and Up are mouse_event flags. Number goes along as the event's data, which tells the two X
// buttons apart and stays 0 for the others.
struct TButton {
    DWORD Down;
    DWORD Up;
    int Number = 0;
};

constexpr TButton kLeft{MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP};
constexpr TButton kRight{MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP};
constexpr TButton kMiddle{MOUSEEVENTF_MIDDLEDOWN, MOUSEEVENTF_MIDDLEUP};
constexpr TButton kBack{MOUSEEVENTF_XDOWN, MOUSEEVENTF_XUP, XBUTTON1};
constexpr TButton kForward{MOUSEEVENTF_XDOWN, MOUSEEVENTF_XUP, XBUTTON2};

class Monkey : public testing::Test {
protected:
    // Somewhere in the editor, on the character, or in a menu.
    TPoint AnySpot() {
        std::vector<HWND> windows = WindowsOf(library.Module());
        // Two more entries for the editor weight the draw towards it. If its handle is null, the
        // filter below drops both.
        windows.insert(windows.end(), 2, stage.Plug()->EditorHandle);
        std::erase_if(windows, std::not_fn(IsWindowVisible));
        if (dice.OneIn(8))
            return stage.InEditor(dice.Pick({kMoveCombo, kSpeedSlider}));
        // The test for an empty list comes first, so that Below is not asked to choose among no
        // windows.
        const TRect area =
            WindowBounds(windows.empty() || dice.OneIn(20) ? GetDesktopWindow() : windows[dice.Below(windows.size())]);
        return {dice.Between(area.Left, area.Right), dice.Between(area.Top, area.Bottom)};
    }

    // Four of the nine entries are the left button, two the right, and the other three have one
    // each.
    TButton AnyButton() { return dice.Pick({kLeft, kLeft, kLeft, kLeft, kRight, kRight, kMiddle, kBack, kForward}); }

    void Click() {
        PointAt(AnySpot());
        const TButton button = AnyButton();
        // Down and up travel in one event, so a click leaves nothing held. One entry in four makes
        // it a double click.
        for (int clicks = dice.Pick({1, 1, 1, 2}); clicks > 0; --clicks)
            SendMouse(button.Down | button.Up, button.Number);
    }

    // Leaves the button down, so that later calls of Move become a drag, until LetGo or a click
    // with the same button releases it.
    void Press() {
        PointAt(AnySpot());
        const TButton button = AnyButton();
        SendMouse(button.Down, button.Number);
    }

    void Move() { mouse_event(MOUSEEVENTF_MOVE, dice.Between(-40, 40), dice.Between(-40, 40), 0, 0); }

    void TurnWheel() {
        // One notch is 120. The 7 is a fraction of a notch, and the last two are the limits of the
        // signed 16 bits in which a wheel message carries its delta.
        SendMouse(dice.Pick({MOUSEEVENTF_WHEEL, MOUSEEVENTF_HWHEEL}), dice.Pick({120, -120, 7, 32767, -32768}));
    }

    void Type() {
        // The virtual key codes of letters equal their ASCII capitals, so a number between 'A' and
        // 'Z' is a key as it stands.
        Tap(dice.Pick({VK_UP, VK_DOWN, VK_LEFT, VK_RIGHT, VK_HOME, VK_END, VK_PRIOR, VK_NEXT, VK_RETURN, VK_ESCAPE,
                       VK_SPACE, VK_TAB, VK_BACK, VK_APPS, VK_F4, dice.Between(VK_F1, VK_F12),
                       dice.Between('A', 'Z')}));
    }

    // The key stays down until LetGo, which turns the keys and clicks in between into shortcuts.
    void HoldModifier() { SendKey(dice.Pick({VK_SHIFT, VK_CONTROL, VK_MENU}), true); }

    void LetGo() {
        for (const auto& [key, button] : {std::pair{VK_LBUTTON, kLeft},
                                          {VK_RBUTTON, kRight},
                                          {VK_MBUTTON, kMiddle},
                                          {VK_XBUTTON1, kBack},
                                          {VK_XBUTTON2, kForward}}) {
            // A negative answer has the top bit set, which means down at this moment. Only what is
            // held gets an up event.
            if (GetAsyncKeyState(key) < 0)
                SendMouse(button.Up, button.Number);
        }
        for (const int key : {VK_SHIFT, VK_CONTROL, VK_MENU}) {
            if (GetAsyncKeyState(key) < 0)
                SendKey(key, false);
        }
    }

    // Does what a host may do at any time, even from inside a menu's loop, since StepUntil calls
    // Act from whichever loop is running.
    void Interfere() {
        const std::function<void()> deeds[] = {
            [&] { stage.Recreate(); },
            [&] { stage.ShowEditor(nullptr); },
            [&] { stage.EditorFrame.reset(); },
            [&] { stage.LoadSheet(sheets.Any(dice)); },
            [&] { stage.LoadState(stage.SaveState()); },
            [&] { stage.LoadState(first_state); },
            [&] { stage.PlayNote(dice.Between(44, 64)); },
            [&] { stage.Plug()->HandleRequest(TPlugRequest::NavigateMenu, dice.Wild(0, 100), dice.Wild(-2, 2)); },
        };
        deeds[dice.Below(std::size(deeds))]();
        // Three of the deeds may leave no editor, and the acts that follow need one to aim at.
        stage.OpenEditor();
    }

    void Act() {
        // The dialog is the system's, and can rename and delete files.
        if (const HWND dialog = OpenDialog()) {
            LetGo();
            // Posted and not sent, so that this step returns before the dialog deals with the
            // answer. The cast to void gives both arms the same type.
            dice.OneIn(2) ? Interfere() : void(PostMessageW(dialog, WM_COMMAND, dice.Pick({IDOK, IDCANCEL}), 0));
        } else if (dice.OneIn(20)) {
            Interfere();
        } else {
            (this->*dice.Pick({&Monkey::Click, &Monkey::Click, &Monkey::Click, &Monkey::Press, &Monkey::Move,
                               &Monkey::Move, &Monkey::TurnWheel, &Monkey::Type, &Monkey::Type, &Monkey::HoldModifier,
                               &Monkey::LetGo, &Monkey::LetGo}))();
        }
    }

    TDice dice;
    TSoundSheets sheets;
    // The order of these members matters: the stage needs the library, and first_state is saved
    // from the new instance before anything has touched it. They go in reverse, the stage before
    // its library.
    host::TPlugLibrary library;
    TStage stage{library};
    const std::vector<std::uint8_t> first_state = stage.SaveState();
};

TEST_F(Monkey, BreaksNothing) {
    stage.OpenEditor();
    int acts_left = Rounds(300, 10'000);
    StepUntil([&] {
        constexpr int kStepsToCalmDown = 10;
        // With 300 rounds the counter runs from 299 down to 0, which makes 300 acts. An open
        // dialog prolongs the acting beyond that, as only Act answers it.
        if (--acts_left >= 0 || OpenDialog()) {
            Act();
            return false;
        }
        // Each calm step closes at most what one Escape closes, so nested menus take several.
        // Without a dialog the counter goes from -1 to -11, where the step answers true.
        LetGo();
        Tap(VK_ESCAPE);
        return acts_left < -kStepsToCalmDown;
    });
    // Guards against a run that proves nothing: the random input must have changed parameters and
    // opened menus.
    EXPECT_GT(stage.ParamChanges, 0);
    EXPECT_GT(stage.MenuIdles, 0);

    // Whatever happened before, loading the first state must bring back the same bytes when saved.
    stage.LoadState(first_state);
    stage.AwaitCharacter();
    EXPECT_EQ(stage.SaveState(), first_state);
}

}  // namespace
}  // namespace zazodi::test
