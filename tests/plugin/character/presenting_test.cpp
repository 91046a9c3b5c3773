// What the character window sends to the screen: a picture only when it differs from the one there.
#include "tests/plugin/character/plug_fixture.h"
#include "tests/support/forms/layered_recorder.h"

namespace zazodi::test {
namespace {

// A paused song: the phase stands still, two fifths into the first frame.
constexpr double kStill = 0.1;
// Three quarters of the way through the fade of the last frame into the next cycle.
constexpr double kEndOfCycle = 1.9375;
constexpr TPoint kGrip{10, 10};

// Frames whose left differs from their right, so that a mirror image shows.
class TLopsidedSheet {
public:
    TLopsidedSheet() : names_(L"lopsided.txt", kThreeMoves), image_(L"lopsided.png") {
        TDIB image(8 * kFrame.Width, 4 * kFrame.Height);
        for (int y = 0; y < image.Height(); ++y) {
            for (int x = 0; x < image.Width(); ++x)
                *image.Pixels32(x, y) =
                    TPixel::FromRGB(y / kFrame.Height * 60, x / kFrame.Width * 30, x % kFrame.Width * 6, 255);
        }
        image.SavePNGFile(image_.Path());
    }

    std::string Path() const { return ToUtf8(image_.Path()); }

private:
    static constexpr TSize kFrame{40, 60};

    TTempFile names_;
    TTempFile image_;
};

class Presenting : public PlugFixture {
protected:
    Presenting() {
        Plug().GreetingCountdown = -1;
        host.LoadSheet(lopsided.Path());
        host.SetPlaying(true);
        Tick(30);
        Presented();
    }

    void Tick(int count = 1) {
        for (int i = 0; i < count; ++i)
            TickAt(host.Position);
    }

    // Lets the window paint what it was asked to, with no tick.
    void Finish() {
        PumpMessages();
        Window().PaintIfDirty();
    }

    // The character's frames since the last call. The pixels of the last of them are kept in Shown.
    int Presented() {
        int count = 0;
        for (TPresentedFrame& frame : recorder.Frames) {
            if (frame.Window == Window().WindowHandle()) {
                Shown = std::move(frame.Pixels);
                ++count;
            }
        }
        recorder.Frames.clear();
        return count;
    }

    TLopsidedSheet lopsided;
    TLayeredRecorder recorder;
    std::vector<TPixel> Shown;
};

TEST_F(Presenting, ACharacterThatStandsStillPresentsNothing) {
    for (const bool playing : {true, false}) {
        host.SetPlaying(playing);
        host.Position = playing ? kStill : 0;
        Tick();
        Presented();
        Tick(100);
        EXPECT_EQ(Presented(), 0) << playing;
    }
}

TEST_F(Presenting, EveryChangeOfThePicturePresentsItAtOnce) {
    enum TWay { kAtOnce, kByTheTick };
    struct TChange {
        const char* what;
        std::function<void()> make;
        TWay way;
        bool looks_the_same = false;
    };
    const TSheetFiles other_sheet, wider_sheet(kThreeMoves, {8 * 50, 4 * 60});
    const TSheetFiles dense_sheet(kThreeMoves, {8 * 80, 4 * 120}, 192);
    const TSheetFiles flatter_sheet(kThreeMoves, {8 * 40, 4 * 30});
    const TChange changes[] = {
        {"a move", [&] { host.SetParam(kParamMove, 3); }, kByTheTick},
        {"the next frame", [&] { host.Position = kStill + 0.25; }, kByTheTick},
        {"a fade into the next frame", [&] { host.Position = kStill + 0.35; }, kByTheTick},
        {"more motion blending", [&] { host.SetParam(kParamBlend, 256); }, kByTheTick},
        {"a fade into the next cycle", [&] { host.Position = kEndOfCycle; }, kByTheTick},
        {"the mirror", [&] { host.SetParam(kParamMirror, 1); }, kByTheTick},
        {"the red flash", [&] { host.ShowEditor(main_window.Handle()); }, kByTheTick},
        {"a new place", [&] { host.SetParam(kParamX, 700); }, kByTheTick, true},
        {"the reflection slider", [&] { Editor().ReflectAWheel->UpdateValue(192, true); }, kAtOnce},
        {"a drag", [&] { PressMouse(&Window(), kGrip); }, kAtOnce},
        {"its dangle", [&] { host.Position += 0.5; }, kByTheTick},
        {"the drop", [&] { ReleaseMouse(&Window(), kGrip); }, kAtOnce},
        {"a new sheet", [&] { host.LoadSheet(other_sheet.Path()); }, kAtOnce},
        {"one of another size", [&] { host.LoadSheet(wider_sheet.Path()); }, kAtOnce},
        {"one reduced for the screen's density", [&] { host.LoadSheet(dense_sheet.Path()); }, kAtOnce},
        {"the sheet loaded again in place",
         [&] { const_cast<TSpriteSheet&>(Plug().Sheet()).LoadSheet(flatter_sheet.FileName()); }, kByTheTick},
        {"the window options", [&] { Editor().OnDesktopBox->SetDownAndClick(false, true); }, kAtOnce, true},
        // As Windows does to the windows that a minimised host owns, once it is restored.
        {"the window hidden and shown by Windows",
         [&] {
             ShowWindow(Window().WindowHandle(), SW_HIDE);
             ShowWindow(Window().WindowHandle(), SW_SHOWNOACTIVATE);
         },
         kAtOnce, true},
        {"a state restored with the same values", [&] { host.LoadState(host.SaveState()); }, kAtOnce},
    };

    host.Position = kStill;
    for (const TChange& change : changes) {
        Tick(30);
        Presented();
        const std::vector<TPixel> before = Shown;
        change.make();
        change.way == kAtOnce ? Finish() : Tick();
        EXPECT_GE(Presented(), 1) << change.what;
        EXPECT_EQ(Shown == before, change.looks_the_same) << change.what;
        Tick(30);
        Presented();
        Tick(10);
        EXPECT_EQ(Presented(), 0) << "after " << change.what;
    }
}

TEST_F(Presenting, TheFlashPresentsEachStepOfItsFadeAndTheLast) {
    host.ShowEditor(main_window.Handle());
    Tick(13);
    EXPECT_GT(Window().Flash, 0);
    EXPECT_EQ(Presented(), 13);
    const std::vector<TPixel> tinted = Shown;
    Tick();
    EXPECT_EQ(Window().Flash, 0);
    EXPECT_EQ(Presented(), 1);
    EXPECT_NE(Shown, tinted);
    Tick(10);
    EXPECT_EQ(Presented(), 0);
}

// A song that plays but stands still picks a row on every tick. In Freestyle that also draws the move that the last
// frame fades into, which may change while the row shown stays.
TEST_F(Presenting, AFreestyleHeldInItsLastFadePresentsEachNewMoveToCome) {
    host.SetParam(kParamBlend, 256);
    host.SetParam(kParamMove, kFreestyle);
    host.Position = kEndOfCycle;
    Tick();
    Presented();
    std::pair before{Window().ShownRow, Window().RandomMove};
    int only_the_move_to_come = 0;
    for (int i = 0; i < 100; ++i) {
        Tick();
        const std::pair now{Window().ShownRow, Window().RandomMove};
        EXPECT_EQ(Presented(), now != before ? 1 : 0) << i;
        only_the_move_to_come += now.first == before.first && now.second != before.second;
        before = now;
    }
    EXPECT_GT(only_the_move_to_come, 0);
}

TEST_F(Presenting, ADanceWithFullBlendingPresentsEveryTick) {
    host.SetParam(kParamBlend, 256);
    for (int i = 1; i <= 200; ++i) {
        host.Position = kStill + i * 0.03;
        Tick();
        EXPECT_EQ(Presented(), 1) << i;
    }
}

TEST_F(Presenting, TransitionsPresentEveryStep) {
    for (const int visible : {0, 1}) {
        host.SetParam(kParamVisible, visible);
        int steps = 0;
        do {
            Tick();
            EXPECT_GE(Presented(), Window().Visible() ? 1 : 0) << visible << " " << steps;
        } while (Window().Animating() && ++steps < 100);
        EXPECT_GE(steps, 10) << visible;
        EXPECT_EQ(IsWindowVisible(Window().WindowHandle()), visible);
        Tick(10);
        EXPECT_EQ(Presented(), 0) << visible;
    }
}

}  // namespace
}  // namespace zazodi::test
