// Loading and unloading the library, also where something is missing or the host misbehaves.
#include "tests/end_to_end/child_process.h"
#include "tests/end_to_end/library_fixture.h"

namespace zazodi::test {
namespace {

class Loading : public LibraryFixture {
protected:
    // Unloads the library and checks that its windows, window classes and modules are gone. No
    // instance should be alive, unless that is what is tested. Afterwards library is null, so a
    // test that goes on has to load it again.
    void ExpectCleanUnload() {
        // The handle and the class names are taken while the library is loaded, since they can't
        // be asked for later. After the reset the handle only serves for comparing and looking up.
        const HMODULE module = library->Module();
        std::vector<std::wstring> classes;
        for (const HWND window : WindowsOf(module)) {
            wchar_t name[256];
            classes.emplace_back(name, GetClassNameW(window, name, std::size(name)));
        }
        library.reset();
        EXPECT_EQ(WindowsOf(module), std::vector<HWND>{});
        for (WNDCLASSW info; const std::wstring& name : classes)
            EXPECT_FALSE(GetClassInfoW(module, name.c_str(), &info)) << ToUtf8(name);
        for (const wchar_t* name : {L"Zazodi_x64.dll", L"Divivuv_x64.dll", L"Zovedo_x64.dll"})
            EXPECT_FALSE(GetModuleHandleW(name)) << ToUtf8(name);
        // A timer or a hook left behind would crash in here.
        EXPECT_FALSE(PumpUntil([] { return false; }, 100));
    }
};

TEST_F(Loading, UnloadsWithoutATraceAndLoadsAgain) {
    // In the opening transition, and while the greeting floats.
    for (const int ticks : {1, 22}) {
        host.ShowEditor(main_window.Handle());
        AwaitTicks(host, ticks);
        host.Destroy();
        ExpectCleanUnload();
        library = std::make_unique<host::TPlugLibrary>();
        // The next round needs a living instance again, as it finds one in the first.
        ASSERT_TRUE(host.Create(*library));
    }
}

// Adds up the blocks in use on the heaps of the process. A walk starts from a zeroed entry and
// ends when HeapWalk returns false; free and uncommitted regions count as 0.
std::int64_t HeapBytesInUse() {
    HANDLE heaps[16];
    std::int64_t total = 0;
    for (const HANDLE heap : std::span(heaps, GetProcessHeaps(std::size(heaps), heaps))) {
        for (PROCESS_HEAP_ENTRY entry{}; HeapWalk(heap, &entry);)
            total += entry.wFlags & PROCESS_HEAP_ENTRY_BUSY ? entry.cbData : 0;
    }
    return total;
}

TEST_F(Loading, GivesItsMemoryBack) {
    const auto heap_after_use = [&] {
        const host::TPlugLibrary loaded;
        TRecordingHost user(main_window.Handle());
        EXPECT_TRUE(user.Create(loaded));
        user.ShowEditor(main_window.Handle());
        AwaitTicks(user);
        user.Destroy();
        // The sum is taken before the locals are destroyed, so the instance is gone but the
        // library is still loaded, in both runs alike. What the first run fails to free on
        // unloading shows up in the second.
        return HeapBytesInUse();
    };
    // The fixture's library has to go first. Otherwise the runs below would only share it, and
    // nothing would be loaded or unloaded.
    host.Destroy();
    library.reset();
    // The first run sets the mark, so that what is allocated once per process doesn't count as
    // growth.
    const std::int64_t before = heap_after_use();
    // The system keeps a little for itself each time.
    EXPECT_LT(heap_after_use() - before, 50'000);
}

TEST_F(Loading, UnloadingUnderALivingInstanceIsReportedAndHarmless) {
    TRecordingHost forgetful(main_window.Handle());
    // Calling the entry point directly leaves the host without knowledge of the instance, so
    // nobody destroys it before the library goes.
    TVidavPlug* const forgotten = library->EntryPoint()(&forgetful, 0);
    forgotten->HandleRequest(TPlugRequest::ShowEditor, 0, reinterpret_cast<std::intptr_t>(main_window.Handle()));
    AwaitTicks(forgetful);
    host.Destroy();

    TMessageBoxCatcher catcher;
    ExpectCleanUnload();
    ASSERT_EQ(catcher.Boxes.size(), 1u);
    EXPECT_EQ(catcher.Boxes[0].Caption, L"Debug");
    EXPECT_EQ(catcher.Boxes[0].Text, L"Something went wrong while closing Zazodi, please contact us.");
    // The forgotten editor has to be gone from the host's window too.
    EXPECT_EQ(GetWindow(main_window.Handle(), GW_CHILD), nullptr);
}

// Each child runs one of the tests below without the named file, and 0 means that it passed. The
// picture and its list of names are removed in turn, for the same expectations.
TEST(Installation, WhatIsMissingIsToldOnceAndBreaksNothingElse) {
    EXPECT_EQ(RunChild(L"WithoutSignalLibrary", "Divivuv_x64.dll"), 0u);
    EXPECT_EQ(RunChild(L"WithoutFontCache", "Zovedo_x64.dll"), 0u);
    EXPECT_EQ(RunChild(L"WithoutArtwork", "Artwork/Dance.png"), 0u);
    EXPECT_EQ(RunChild(L"WithoutArtwork", "Artwork/Dance.txt"), 0u);
}

TEST(Installation, TheProcessMayExitWithAnInstanceAlive) {
    EXPECT_EQ(RunChild(L"ExitsWhileDancing", ""), 0u);
}

// Tries to create an instance, which must fail before the host gets any request, and returns the
// boxes shown as caption and text with a bar between. The catcher comes first, or a real box would
// stop the test.
std::vector<std::wstring> BoxesOfARefusal() {
    TMessageBoxCatcher catcher;
    TRecordingHost host(nullptr);
    // Before :: only namespaces and types are looked up, so the variable host doesn't hide the
    // namespace.
    EXPECT_FALSE(host.Create(host::TPlugLibrary()));
    EXPECT_EQ(host.TakeLog(), TRecordingHost::TLog{});
    std::vector<std::wstring> boxes;
    for (const TSeenBox& box : catcher.Boxes)
        boxes.push_back(box.Caption + L"|" + box.Text);
    return boxes;
}

TEST(DISABLED_Child, WithoutSignalLibrary) {
    EXPECT_EQ(
        BoxesOfARefusal(),
        std::vector<std::wstring>{L"Error|Zazodi cannot run: the library Divivuv_x64.dll is missing or incomplete."});
}

// Here two boxes are expected in this order: the font cache's own and then the general refusal.
TEST(DISABLED_Child, WithoutFontCache) {
    EXPECT_EQ(
        BoxesOfARefusal(),
        (std::vector<std::wstring>{L"Failed to load Zovedo|Zovedo DLL not found!",
                                   L"Error|Zazodi cannot run: the library Zovedo_x64.dll is missing or incomplete."}));
}

TEST(DISABLED_Child, WithoutArtwork) {
    TMessageBoxCatcher catcher;
    const TForeignWindow window;
    const host::TPlugLibrary library;
    TRecordingHost first(window.Handle()), second(window.Handle());
    // Two instances share the library, yet only one box may appear for the artwork both lack. They
    // still have to tick and name their notes.
    ASSERT_TRUE(first.Create(library) && second.Create(library));
    first.ShowEditor(window.Handle());
    first.SetPlaying(true);
    second.LoadState(first.SaveState());
    EXPECT_TRUE(PumpUntil([&] { return second.Ticks > 3; }));
    EXPECT_EQ(first.Name(TNameSection::Note, 59), "Freestyle");
    ASSERT_EQ(catcher.Boxes.size(), 1u);
    // The text is matched up to the dot, since either Dance.png or Dance.txt may be the one that
    // is gone.
    EXPECT_NE(catcher.Boxes[0].Text.find(L"Artwork\\Dance."), std::wstring::npos);
}

TEST(DISABLED_Child, ExitsWhileDancing) {
    const TForeignWindow window;
    const host::TPlugLibrary library;
    TRecordingHost host(window.Handle());
    ASSERT_TRUE(host.Create(library));
    host.ShowEditor(window.Handle());
    ASSERT_TRUE(PumpUntil([&] { return host.Ticks > 3; }));
    // This skips the destructors above, so the instance is still alive when the library is told
    // that the process ends. A crash on the way out would replace the exit code 0.
    ExitProcess(0);
}

}  // namespace
}  // namespace zazodi::test
