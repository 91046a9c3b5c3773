// The tick, and the window that it drives.
#include <limits>

#include "forms/layered/generic_anim.h"
#include "framework/controls/drop_file_target.h"
#include "tests/plugin/character/plug_fixture.h"

namespace {

std::atomic<int> allocations = 0;
std::atomic<int> releases = 0;

}  // namespace

void* operator new(std::size_t size) {
    ++allocations;
    return std::malloc(size);
}

void operator delete(void* memory) noexcept {
    // Deleting null is legal and frees nothing, so it must not count, or the balance of
    // allocations and releases would drift.
    releases += memory != nullptr;
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    operator delete(memory);
}

namespace zazodi::test {
namespace {

// The tests read what is shown from one pixel of the back buffer: the test sheet codes its row in
// red, 50 a row, and its frame in green, 30 a frame. A red of 75 thus means half row 1 and half
// row 2.
class Dance : public PlugFixture {
protected:
    Dance() { host.SetPlaying(true); }

    // As they are painted, with fractions in a cross-fade.
    double PaintedRow() const { return Window().BackBuffer.GetPixel32(20, 30).R() / 50.0; }
    double PaintedFrame() const { return Window().BackBuffer.GetPixel32(20, 30).G() / 30.0; }
};

TEST_F(Dance, ANewMoveWaitsForTheCycleOnlyWhileSynchronisedOrFreestyle) {
    TickAt(0);
    EXPECT_EQ(Window().ShownRow, 1);
    host.PlayNote(45);
    TickAt(1);
    EXPECT_EQ(Window().ShownRow, 1);
    EXPECT_TRUE(Editor().AnimSel->Value() == 3 && Editor().MirrorBox->Checked()) << "the controls follow at once";
    TickAt(2);
    // At 4 frames a unit, the cycle of 8 frames ends at position 2. Rows count from 0 and a
    // mirrored row r reads -1 - r: move 3 is row 2, hence -3.
    EXPECT_EQ(Window().ShownRow, -3);

    Editor().SyncBox->SetDownAndClick(false, true);
    host.PlayNote(60);
    // 2.5 is inside a cycle: without synchronising, the new row shows at once.
    TickAt(2.5);
    EXPECT_EQ(Window().ShownRow, 0);
    host.PlayNote(59);
    TickAt(3);
    EXPECT_EQ(Window().ShownRow, 0);
    // The random row is drawn ahead, so it can be read before the cycle ends at 4 and compared
    // with what is shown then.
    const int announced = Window().RandomMove;
    TickAt(4);
    EXPECT_EQ(Window().ShownRow, announced);

    host.SetPlaying(false);
    host.SetParam(kParamMirror, 1);
    TickAt(4);
    EXPECT_EQ(Window().ShownRow, -1);
    // What the host itself sets or plays must not be echoed back to it as a change.
    EXPECT_EQ(host.TakeLog(), TLog{});
}

TEST_F(Dance, TheLastFrameFadesIntoTheNextMove) {
    host.SetParam(kParamBlend, 256);
    TickAt(0);
    host.SetParam(kParamMove, 3);
    TickAt(6.5 / 4);
    EXPECT_NEAR(PaintedRow(), 1, 0.05);
    EXPECT_NEAR(PaintedFrame(), 6.5, 0.1);
    // At 6.5 two frames of the same row were mixed. Now the last frame is mixed with frame 0 of
    // the new move: the frame reads (7 + 0) / 2 = 3.5 and the row (1 + 2) / 2 = 1.5.
    TickAt(7.5 / 4);
    EXPECT_NEAR(PaintedRow(), 1.5, 0.05);
    EXPECT_NEAR(PaintedFrame(), 3.5, 0.1);
}

TEST_F(Dance, WildValuesAreKeptButDoNoHarm) {
    for (const int value : {MinInt, MaxInt}) {
        for (int index = 0; index < kParamCount; ++index) {
            host.SetParam(index, value);
            EXPECT_EQ(host.Param(index), value);
        }
        for (const double position : {-1e9, std::numeric_limits<double>::quiet_NaN(), 0.0})
            TickAt(position);
        // The host gets its own number back, while the window works with clamped ones: 8192 either
        // way for the place, 0 to 3 for the move.
        EXPECT_EQ(Window().ContentRect().Bottom, value < 0 ? -8192 : 8192);
        EXPECT_EQ(Window().Move, value < 0 ? 0 : 3);
    }
}

TEST_F(Dance, EveryNameSelectsItsOwnRowAndIsCutBetweenCharacters) {
    std::string long_name;
    for (int i = 0; i < 100; ++i)
        long_name += "😀";
    const TSheetFiles sheet("-\n-Title\n" + long_name + "\nDrag\n");
    host.LoadSheet(sheet.Path());
    // Four rows give three moves, as the drag row cannot be selected.
    EXPECT_EQ(Editor().AnimSel->Max(), 3);
    EXPECT_EQ(host.Name(TNameSection::ParamValue, 0, 2), "-Title");
    // Each of these characters takes 4 bytes in UTF-8, so 252 bytes are 63 whole ones.
    EXPECT_EQ(host.Name(TNameSection::ParamValue, 0, 3), long_name.substr(0, 252));
    Editor().AnimSel->UpdateValue(3, true);
    TickAt(0);
    EXPECT_NEAR(PaintedRow(), 2, 0.05);
}

TEST_F(Dance, ASheetWithOneRowOffersItsNameButOnlyFreestyle) {
    const TSheetFiles sheet("Only\n", {8 * 20, 330});
    const TTempFile other_extension(L"sheet.jpeg");
    host.LoadSheet(ToUtf8(other_extension.Path()));
    host.LoadSheet(sheet.Path());
    EXPECT_EQ(host.TakeLog(), (TLog{"request 8 0 0", "request 3 0 2"}));
    EXPECT_EQ(host.Name(TNameSection::ParamValue, 0, 1), "Only");
    EXPECT_EQ(host.Name(TNameSection::Note, 60), "");
    EXPECT_EQ(Window().Move, 0);
    // 160 pixels make 8 frames of 20. The frame is centred on x 800 and stands on y 500.
    EXPECT_EQ(Window().ContentRect(), (TRect{790, 170, 810, 500}));
    EXPECT_EQ(Window().BackBuffer.Height(), 430);
}

TEST_F(Dance, GreetsOnItsTwentiethTickButNotAfterARestore) {
    FreeAnimForms();
    // The fixture has already used 15 of the 20 ticks, so the fifth from here greets.
    clock.Tick(4);
    EXPECT_EQ(AnimForms.Count(), 0);
    clock.Tick();
    EXPECT_EQ(AnimForms.Count(), 1);

    FreeAnimForms();
    Plug().StartGreetingCountdown();
    // Restoring a state calls off the countdown just started; the 25 ticks below would otherwise
    // be enough.
    host.LoadState(host.SaveState());
    clock.Tick(25);
    EXPECT_EQ(AnimForms.Count(), 0);
}

TEST_F(Dance, FlashesWhenItsEditorIsShown) {
    host.ShowEditor(main_window.Handle());
    clock.TickAfter(4 * clock.GetInterval());
    EXPECT_FLOAT_EQ(Window().Flash, 0.5f);
    Window().PaintIfDirty();
    EXPECT_EQ(Window().BackBuffer.GetPixel32(20, 30).B(), 99);
    clock.Tick(11);
    EXPECT_EQ(Window().Flash, 0);
}

TEST_F(Dance, NotesHideAndShowIt) {
    host.PlayNote(53);
    clock.Advance(500);
    EXPECT_FALSE(IsWindowVisible(Window().WindowHandle()) || Editor().VisibleBox->Checked());
    host.PlayNote(54);
    clock.Tick();
    EXPECT_TRUE(IsWindowVisible(Window().WindowHandle()) && Editor().VisibleBox->Checked());
}

TEST_F(Dance, DraggingDanglesAndTellsTheHost) {
    PressMouse(&Window(), {10, 10});
    host.TakeLog();
    MoveMouse(&Window(), {-90, 40}, ssLeft);
    // The pointer went by (-100, 30) from where it was pressed, which takes x from 800 to 700 and
    // y from 500 to 530.
    EXPECT_EQ(host.TakeLog(), (TLog{"param 5 700", "param 6 530"}));
    // Until the button is released the window keeps to the mouse, with its left at 700 - 20 = 680;
    // the host's 100 counts afterwards and gives 80. The speed leaves the drag row alone: 0.5 * 4
    // is frame 2.
    host.SetParam(kParamX, 100);
    host.SetParam(kParamSpeed, 96);
    TickAt(0.5);
    EXPECT_NEAR(PaintedRow(), 3, 0.05);
    EXPECT_NEAR(PaintedFrame(), 2, 0.05);
    EXPECT_EQ(Window().ContentRect().Left, 680);
    ReleaseMouse(&Window(), {10, 10});
    clock.Tick();
    EXPECT_EQ(Window().ContentRect().Left, 80);
}

TEST_F(Dance, ExtraButtonsStepTheMoveAndADoubleClickAsksForTheEditor) {
    for (const TMouseButton button : {mbX1, mbX1, mbX2})
        ClickMouse(&Window(), {10, 10}, button);
    // The first extra button steps up and wraps from 3 to 0; the second steps back and wraps from
    // 0 to 3.
    EXPECT_EQ(host.TakeLog(), (TLog{"param 0 3", "param 0 0", "param 0 3"}));
    DoubleClickMouse(&Window(), {10, 10});
    EXPECT_EQ(std::ranges::count(host.TakeLog(), "request 53 0 1"), 1);
}

TEST_F(Dance, ADroppedFileIsAnsweredButNotLoaded) {
    const TSheetFiles sheet;
    TDropFileTarget& target = *Window().DropFileTarget;
    FreeAnimForms();
    DWORD effect = 0;
    target.OnDrop(&target, {}, {}, effect);
    EXPECT_EQ(AnimForms.Count(), 0);
    // The target offers its files as read-only, so the cast fills in what a real drag would have
    // brought.
    const_cast<TStringList&>(target.Files()).Add(sheet.FileName());
    target.OnDrop(&target, {}, {}, effect);
    EXPECT_EQ(AnimForms.Count(), 1);
    EXPECT_EQ(host.SheetPath(), "");
}

TEST_F(Dance, AnInstanceFreesAllThatItAllocates) {
    const auto blocks_after_a_life = [&] {
        host.Create();
        host.ShowEditor(main_window.Handle());
        PumpMessages();
        host.LoadState(host.SaveState());
        host.Destroy();
        // Empties the log so that its strings do not count among the blocks still held.
        host.TakeLog();
        return allocations - releases;
    };
    // The first life also pays for what is set up once and kept; from then on the balance must
    // stand still.
    blocks_after_a_life();
    const int before = blocks_after_a_life();
    EXPECT_EQ(blocks_after_a_life(), before);
}

TEST_F(Dance, ASteadyTickAllocatesNothingNorDoesANote) {
    host.ShowEditor(main_window.Handle());
    MoveMouse(Editor().SpeedWheel, {2, 2});
    // This round lets buffers reach their size; the same positions are then replayed while
    // counting. Releases are left out of the sum, so even a block freed again at once would fail
    // the test.
    for (int i = 0; i < 100; ++i, PumpMessages())
        TickAt(i * 0.03);
    const int before = allocations;
    for (int i = 0; i < 100; ++i)
        TickAt(i * 0.03);
    host.PlayNote(47);
    EXPECT_EQ(allocations - before, 0);
}

}  // namespace
}  // namespace zazodi::test
