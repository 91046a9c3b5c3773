/*
 * Drives an instance into a chosen situation and runs a given action there, usually its
 * destruction. Each entry of the table pairs a name with a function that works the editor, mouse
 * and menus until the situation holds and then calls the action. That call can come from inside a
 * menu's loop or an open message box. What follows it must therefore use only the stage and the
 * system, since the instance may be gone.
 */
#include "tests/stress/moments.h"

#include "tests/end_to_end/library_fixture.h"
#include "tests/stress/dice.h"
#include "tests/stress/stage.h"

namespace zazodi::test {
namespace {

using TEnd = TMoment::TEnd;

constexpr int kVisibleParam = 2;
constexpr int kTicksToGreeting = 20;
constexpr DWORD kLeftClick = MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_LEFTUP;
constexpr DWORD kRightClick = MOUSEEVENTF_RIGHTDOWN | MOUSEEVENTF_RIGHTUP;

void When(const std::function<bool()>& condition, const TEnd& action) {
    // The comma makes the step answer true once the action has run, so it runs when the condition
    // first holds and not again.
    StepUntil([&] { return condition() && (action(), true); });
}

// A floating text or a menu.
void ExpectAPopup(const TStage& stage) {
    EXPECT_TRUE(std::ranges::any_of(WindowsOf(stage.Library.Module()), [](HWND window) {
        return IsWindowVisible(window) && window != TStage::Character();
    }));
}

TPoint OpenEditorAt(TStage& stage, TPoint spot) {
    stage.OpenEditor();
    PumpMessages();
    return stage.InEditor(spot);
}

void InMenu(TStage& stage, TPoint spot, DWORD click, const TEnd& action) {
    PointAt(spot);
    SendMouse(click);
    // The count is copied before the wait, so the action runs only when the menu has idled since,
    // and is still open.
    When([&, idles = stage.MenuIdles] { return stage.MenuIdles > idles; }, action);
}

void InDrag(TStage& stage, TPoint spot, const TEnd& end) {
    PointAt(spot);
    SendMouse(MOUSEEVENTF_LEFTDOWN);
    When(
        [&, changes = stage.ParamChanges] {
            // Moves up 3 pixels a step until a parameter has changed and the mouse is captured,
            // which proves that a drag is on.
            PointAt(spot = spot + TPoint{0, -3});
            return stage.ParamChanges > changes && GetCapture();
        },
        end);
    // The mouse still moves and lets go after the action. This sends late input to where the
    // instance was, and keeps the button from staying down for the next moment.
    PointAt(spot + TPoint{5, 5});
    SendMouse(MOUSEEVENTF_LEFTUP);
}

void JustCreated(TStage&, const TEnd& end) {
    end();
}

void EditorShown(TStage& stage, const TEnd& end) {
    stage.OpenEditor();
    PumpMessages();
    end();
}

void EditorHiddenAgain(TStage& stage, const TEnd& end) {
    EditorShown(stage, [&] { stage.ShowEditor(nullptr); });
    end();
}

void EditorFrameGone(TStage& stage, const TEnd& end) {
    // The frame goes while the instance still has its editor open. After a tick the editor is
    // opened and hidden once more, and only then does the action run.
    EditorShown(stage, [&] { stage.EditorFrame.reset(); });
    stage.AwaitTicks(1);
    EditorHiddenAgain(stage, end);
}

void AllHostWindowsGone(TStage& stage, const TEnd& end) {
    EditorShown(stage, [&] {
        stage.MainWindow.reset();
        stage.EditorFrame.reset();
    });
    stage.AwaitTicks(1);
    // The editor is told to close only after the windows around it have gone.
    stage.ShowEditor(nullptr);
    end();
}

void ZoomingIn(TStage& stage, const TEnd& end) {
    stage.AwaitTicks(1);
    end();
}

void ErrorBoxUp(TStage& stage, const TEnd& end) {
    const TTempFile damaged(L"damaged.png", "not a picture");
    TMessageBoxCatcher catcher;
    // The action runs while the box is up, that is, within the LoadSheet call below, which then
    // has to return without its instance.
    catcher.OnBox = end;
    stage.LoadSheet(ToUtf8(damaged.Path()));
    EXPECT_EQ(catcher.Boxes.size(), 1u);
}

void ZoomingOut(TStage& stage, const TEnd& end) {
    // The character has to be there first, or there would be nothing to zoom out.
    stage.AwaitCharacter();
    stage.Plug()->AccessParam(kVisibleParam, 0, kParamSet);
    stage.AwaitTicks(2);
    end();
}

void GreetingAfloat(TStage& stage, const TEnd& end) {
    stage.AwaitTicks(kTicksToGreeting);
    ExpectAPopup(stage);
    end();
}

void CharacterMenuOpen(TStage& stage, const TEnd& end) {
    InMenu(stage, stage.AwaitCharacter(), kRightClick, end);
}

void SliderMenuOpen(TStage& stage, const TEnd& end) {
    InMenu(stage, OpenEditorAt(stage, kSpeedSlider), kRightClick, end);
}

void MoveListOpen(TStage& stage, const TEnd& end) {
    InMenu(stage, OpenEditorAt(stage, kMoveCombo), kLeftClick, end);
}

void MenuFading(TStage& stage, const TEnd& end) {
    // Picks an entry with the keyboard, which closes the list. Its window must still be visible
    // when the action runs.
    MoveListOpen(stage, [] {
        Tap(VK_DOWN);
        Tap(VK_RETURN);
    });
    ExpectAPopup(stage);
    end();
}

void CharacterDragged(TStage& stage, const TEnd& end) {
    InDrag(stage, stage.AwaitCharacter(), end);
}

void SliderDragged(TStage& stage, const TEnd& end) {
    InDrag(stage, OpenEditorAt(stage, kSpeedSlider), end);
}

void DialogUp(TStage& stage, const TEnd& end) {
    PointAt(OpenEditorAt(stage, kOpenButton));
    SendMouse(kLeftClick);
    When(OpenDialog, [&] {
        end();
        // The dialog is looked up again after the action, as it has to outlast the instance.
        // Posting its OK button then closes it.
        PostMessageW(OpenDialog(), WM_COMMAND, IDOK, 0);
    });
}

constexpr TMoment kMoments[] = {
    {"just created", JustCreated},
    {"editor shown", EditorShown},
    {"editor hidden again", EditorHiddenAgain},
    {"editor's frame gone", EditorFrameGone},
    {"all the host's windows gone", AllHostWindowsGone},
    {"zooming in", ZoomingIn},
    {"error box up", ErrorBoxUp},
    {"zooming out", ZoomingOut},
    {"greeting afloat", GreetingAfloat},
    {"character's menu open", CharacterMenuOpen},
    {"slider's menu open", SliderMenuOpen},
    {"move list open", MoveListOpen},
    {"menu fading", MenuFading},
    {"character dragged", CharacterDragged},
    {"slider dragged", SliderDragged},
};

}  // namespace

// Kept out of the table, so that neither Moments nor DrawMoments gives it out.
const TMoment kDialogMoment{"dialog up", DialogUp};

std::span<const TMoment> Moments() {
    return kMoments;
}

std::vector<TMoment> DrawMoments(int count) {
    TDice dice;
    std::vector<TMoment> drawn;
    while (std::ssize(drawn) < count) {
        // Adds whole packs of the 15 moments and shuffles only the new one. A draw of 20 takes two
        // packs and cuts the 30 to 20, so each moment comes at least once.
        const auto pack = drawn.insert(drawn.end(), std::begin(kMoments), std::end(kMoments));
        std::shuffle(pack, drawn.end(), std::mt19937_64(dice.Bits()));
    }
    drawn.resize(count);
    return drawn;
}

void DestroyAt(const TMoment& moment, TStage& stage) {
    SCOPED_TRACE(moment.Name);
    moment.Reach(stage, [&] { stage.Destroy(); });
    // Also fails when the moment was never reached, since the instance is then still there.
    EXPECT_EQ(stage.Plug(), nullptr);
}

}  // namespace zazodi::test
