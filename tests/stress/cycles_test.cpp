// Instances and the library itself come and go, at every awkward moment, and leave nothing behind.
#include <iostream>

#include "tests/end_to_end/library_fixture.h"
#include "tests/stress/census.h"
#include "tests/stress/dice.h"
#include "tests/stress/moments.h"
#include "tests/stress/stage.h"

namespace zazodi::test {
namespace {

using TNames = std::vector<std::string>;
using TCycle = std::function<void(const TMoment&)>;

// Floating texts and fading menus outlive their instance, and the clock runs until they have ended.
void AwaitRest() {
    constexpr DWORD kPumpMs = 200;
    for (int tries = 100; tries > 0; --tries) {
        std::ignore = PumpUntil([] { return false; }, kPumpMs);
        if (!TimerIsRunning())
            return;
    }
    ADD_FAILURE() << "A timer runs on without an instance";
}

void ExpectNoGrowth(int rounds, const TCycle& cycle) {
    AwaitRest();
    const TCensus before = TCensus::Take();
    std::ranges::for_each(DrawMoments(rounds), cycle);
    AwaitRest();
    const TCensus after = TCensus::Take();
    std::cout << rounds << " cycles: the heap gained " << after.HeapBytes - before.HeapBytes << " bytes\n";
    EXPECT_EQ(Growth(before, after), TNames{});
}

void LoadAndUnload(const TMoment& moment) {
    SCOPED_TRACE(moment.Name);
    HMODULE module = nullptr;
    {
        const host::TPlugLibrary library;
        module = library.Module();
        TStage stage(library);
        DestroyAt(moment, stage);
    }
    for (const wchar_t* name : {L"Zazodi_x64.dll", L"Divivuv_x64.dll", L"Zovedo_x64.dll"})
        EXPECT_FALSE(GetModuleHandleW(name)) << ToUtf8(name);
    EXPECT_EQ(ClassesOf(module), TNames{});
    ASSERT_FALSE(TimerIsRunning());
    PumpMessages();
}

TEST(Cycles, NeitherInstancesNorTheLibraryLeaveAnythingBehind) {
    // Wine's lose handles of their own each time that they are loaded.
    const UniqueModule sound(LoadLibraryW(L"winmm.dll")), dialogs(LoadLibraryW(L"comdlg32.dll"));
    {
        const host::TPlugLibrary library;
        const auto create_and_destroy = [&](const TMoment& moment) {
            TStage stage(library);
            DestroyAt(moment, stage);
        };
        // We and the system both make some things on first use, and keep them.
        std::ranges::for_each(Moments(), create_and_destroy);
        ExpectNoGrowth(Rounds(std::ssize(Moments()), 1000), create_and_destroy);
    }
    ExpectNoGrowth(Rounds(6, 100), LoadAndUnload);
}

TEST(Cycles, TheDialogOutlivesItsInstance) {
    for (int round = Rounds(1, 10); round > 0; --round)
        LoadAndUnload(kDialogMoment);
}

}  // namespace
}  // namespace zazodi::test
