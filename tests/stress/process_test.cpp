// Whole processes that end badly or are badly installed.
#include "tests/end_to_end/child_process.h"
#include "tests/end_to_end/library_fixture.h"
#include "tests/stress/dice.h"
#include "tests/stress/moments.h"
#include "tests/stress/stage.h"

namespace zazodi::test {
namespace {

// Carries the Name of the moment from the parent test to ExitsOnCue in the child.
constexpr char kMomentVariable[] = "ZAZODI_STRESS_MOMENT";
// No other way out of the child gives this.
constexpr DWORD kExitedOnCue = 77;

std::vector<TMoment> DialogAnd(int other_moments) {
    std::vector<TMoment> moments = DrawMoments(other_moments);
    moments.push_back(kDialogMoment);
    return moments;
}

// The short run makes do with a sample.
std::vector<TMoment> SomeMoments() {
    return DialogAnd(Rounds(2, std::ssize(Moments())));
}

// Runs one child for each moment. A crash, a failed check or a normal end of the child gives some
// other code than kExitedOnCue.
TEST(Process, ExitsAtAnyMomentWithInstancesAlive) {
    for (const TMoment& moment : SomeMoments()) {
        SetEnvironmentVariableA(kMomentVariable, moment.Name);
        EXPECT_EQ(RunChild(L"ExitsOnCue", ""), kExitedOnCue) << moment.Name;
        // The child may have left in the middle of a drag.
        SendMouse(MOUSEEVENTF_LEFTUP);
    }
}

// The DISABLED_ prefix keeps this out of an ordinary run; it is meant for the child that RunChild
// starts.
TEST(DISABLED_Child, ExitsOnCue) {
    const host::TPlugLibrary library;
    TStage stage(library);
    // Asks for all moments, not a sample, so that the name drawn by the parent is among them.
    for (const TMoment& moment : DialogAnd(std::ssize(Moments()))) {
        if (std::string_view(moment.Name) != std::getenv(kMomentVariable))
            continue;
        moment.Reach(stage, [&] {
            TStage second(library);
            const TNoteStorm notes(second, 1);
            // An ended voice shows that the second instance is really handling notes when the
            // process goes.
            while (second.EndedVoices == 0)
                Sleep(1);
            // ExitProcess runs no destructors of this stack, so both instances are still there and
            // the notes are still being played.
            ExitProcess(HasFailure() ? 1 : kExitedOnCue);
        });
    }
}

TEST(Process, WorksWithoutItsFontsOrItsArtwork) {
    EXPECT_EQ(RunChild(L"WorksInSilence", "Artwork/Fonts"), 0u);
    EXPECT_EQ(RunChild(L"WorksAfterOneMessage", "Artwork"), 0u);
}

TEST(DISABLED_Child, WorksInSilence) {
    const host::TPlugLibrary library;
    for (const TMoment& moment : SomeMoments()) {
        // DestroyAt uses up the instance, so each moment gets a stage of its own.
        TStage stage(library);
        DestroyAt(moment, stage);
    }
}

TEST(DISABLED_Child, WorksAfterOneMessage) {
    // Comes before the library, so that a box shown while loading is counted too. One box is
    // allowed for everything up to the end of the test.
    const TMessageBoxCatcher catcher;
    const host::TPlugLibrary library;
    TStage stage(library);
    stage.OpenEditor();
    const TSheetFiles sheet;
    stage.AwaitTicks(2);
    stage.LoadSheet(sheet.Path());
    stage.AwaitCharacter();
    EXPECT_EQ(stage.Name(TNameSection::Note, 61), "Wälzer");
    EXPECT_EQ(catcher.Boxes.size(), 1u);
}

}  // namespace
}  // namespace zazodi::test
