// The library as the host sees it.
#include <array>
#include <thread>

#include "plugin/model/parameters.h"
#include "tests/end_to_end/library_fixture.h"

#include <shlwapi.h>

namespace zazodi::test {
namespace {

using Interface = LibraryFixture;
using TLog = TRecordingHost::TLog;

// --- Without our own header: nothing but offsets and slot numbers.

template <typename T>
T FieldAt(const void* record, std::size_t offset) {
    // Copying the bytes allows any offset. The info record needs this, since it holds pointers at
    // 4 and 12, where a plain read would be misaligned. T has to be trivially copyable.
    T value;
    std::memcpy(&value, static_cast<const char*>(record) + offset, sizeof value);
    return value;
}

// Calls a virtual method by its number: the object starts with a pointer to its table, whose
// entries are 8 bytes each, so slot 6 is read at offset 48. The object goes first, as the hidden
// this. The arguments are passed with the very types given here, so a 64-bit parameter needs a
// 64-bit argument.
std::intptr_t CallSlot(void* object, int slot, auto... arguments) {
    using Slot = std::intptr_t (*)(void*, decltype(arguments)...);
    return FieldAt<Slot>(FieldAt<void*>(object, 0), slot * sizeof(void*))(object, arguments...);
}

// A host made by hand: its first member points to a table of functions, just as a compiled
// object's would, so the library can call it as an object with virtual methods. The order of the
// members is therefore part of the interface.
struct TRawHost {
    using TCall = std::array<std::intptr_t, 4>;  // the slot and its first three arguments
    using Slot = std::intptr_t (*)(TRawHost*, std::intptr_t, std::intptr_t, std::intptr_t);

    template <int Number, int Arguments>
    static std::intptr_t Record(TRawHost* host, std::intptr_t a, std::intptr_t b, std::intptr_t c) {
        // Slot 2 gets a text, of which the first character is kept, because its address could not
        // be predicted. For a slot with two arguments the third register holds leftovers, so 0 is
        // noted instead.
        host->Calls.push_back({Number, a, Number == 2 ? *reinterpret_cast<char*>(b) : b, Arguments > 2 ? c : 0});
        return 0;
    }
    static constexpr Slot kTable[] = {Record<0, 3>, Record<1, 3>, Record<2, 2>, nullptr, nullptr, Record<5, 2>};

    const Slot* Table = kTable;
    void* Unused = nullptr;
    HWND AppWindow;
    std::vector<TCall> Calls;
};

// Builds an instance through the bare export, reads its record by offset, calls its slots by
// number and checks what comes back to the host. A moved field or a reordered method fails here
// even if host and library are compiled from the same changed header.
TEST(RawInterface, OffsetsAndSlotsAreWhereTheHostExpectsThem) {
    constexpr std::intptr_t kTag = 0x1234'5678'9ABC;
    const TForeignWindow window;
    const host::TPlugLibrary library;
    const auto* const image = reinterpret_cast<const char*>(library.Module());
    // In a loaded module the addresses in the headers count from its base, so they serve directly
    // as offsets into the image.
    const auto headers = FieldAt<IMAGE_NT_HEADERS64>(image, FieldAt<IMAGE_DOS_HEADER>(image, 0).e_lfanew);
    const DWORD exports = headers.OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT].VirtualAddress;
    EXPECT_EQ(FieldAt<IMAGE_EXPORT_DIRECTORY>(image, exports).NumberOfFunctions, 1u);

    void* (*create)(void*, std::intptr_t);
    ASSERT_TRUE(BindExport(create, library.Module(), "CreatePlugInstance"));
    TRawHost host{.AppWindow = window.Handle()};
    void* const plug = create(&host, kTag);
    ASSERT_TRUE(plug);

    EXPECT_EQ(FieldAt<std::intptr_t>(plug, 8), kTag);
    EXPECT_EQ(FieldAt<HWND>(plug, 24), nullptr);
    // The 136 bytes from 32 reach exactly to the host pointer at 168, so no gap goes unchecked.
    EXPECT_EQ((FieldAt<std::array<char, 136>>(plug, 32)), (std::array<char, 136>{}));
    EXPECT_EQ(FieldAt<void*>(plug, 168), &host);
    const void* const info = FieldAt<void*>(plug, 16);
    EXPECT_EQ(FieldAt<int>(info, 0), 1);
    EXPECT_STREQ(FieldAt<const char*>(info, 4), "Zazodi");
    EXPECT_EQ(FieldAt<void*>(info, 12), FieldAt<void*>(info, 4));
    EXPECT_EQ((FieldAt<std::array<int, 6>>(info, 20)), (std::array{0x00600451, 7, 0, 0, 0, 0}));

    const auto request = [&](std::intptr_t id, std::intptr_t index, auto value) {
        return CallSlot(plug, 1, id, index, value);
    };
    EXPECT_EQ(request(33, 0, 0LL), 3880753);
    EXPECT_EQ(request(33, 1, 0LL), 0);
    // The low 32 bits of this id are 33 again. An answer other than 0 would mean that the id had
    // been cut to an int.
    EXPECT_EQ(request(33 + (1LL << 32), 0, 0LL), 0);
    request(0, 0, window.Handle());
    EXPECT_EQ(GetParent(FieldAt<HWND>(plug, 24)), window.Handle());

    char name[256];
    CallSlot(plug, 4, 0, 5, 0, name);
    EXPECT_STREQ(name, "X coordinate");
    // An int result fills only the low half of the register, so the upper half has to be dropped
    // before comparing.
    EXPECT_EQ(static_cast<int>(CallSlot(plug, 6, 6, 0, 2)), 500);
    for (const int slot : {2, 8, 10, 11})
        CallSlot(plug, slot);
    EXPECT_EQ(CallSlot(plug, 5, 1, 1), 0);
    EXPECT_EQ(CallSlot(plug, 12), 0);

    host.Calls.clear();
    // The third number is the note times 100: 5300 is note 53, which is named Hide. Parameter 2,
    // the window's visibility, is therefore 0 afterwards.
    const float hide_note[] = {0, 0, 5300};
    EXPECT_EQ(CallSlot(plug, 9, hide_note, kTag + 1), -1);
    EXPECT_EQ(static_cast<int>(CallSlot(plug, 6, 2, 1, 2)), 0);
    const UniqueInterface<IStream> stream(SHCreateMemStream(nullptr, 0));
    CallSlot(plug, 3, stream.get(), 1);
    // The first call stored the state and left the stream at its end. Without going back to the
    // start the second would find nothing to load.
    IStream_Reset(stream.get());
    CallSlot(plug, 3, stream.get(), 0);
    SendMessageW(FieldAt<HWND>(plug, 24), WM_LBUTTONDOWN, MK_LBUTTON, PointToLParam({120, 92}));
    SendMessageW(FieldAt<HWND>(plug, 24), WM_LBUTTONUP, 0, PointToLParam({120, 92}));
    // In order: the voice that ended at once, the hint and the request that come with loading, and
    // the click, which set parameter 1 to 1.
    EXPECT_EQ(host.Calls,
              (std::vector<TRawHost::TCall>{{5, kTag + 1, 0, 0}, {2, kTag, '2', 0}, {0, kTag, 3, 0}, {1, kTag, 1, 1}}));

    TMessageBoxCatcher catcher;
    // Nothing implements these slots. Each call has to end in a message box and return 0 instead
    // of crashing.
    for (const int slot : {7, 13, 14, 15, 16, 17, 18, 19})
        EXPECT_EQ(CallSlot(plug, slot), 0);
    ASSERT_EQ(catcher.Boxes.size(), 8u);
    EXPECT_EQ(catcher.Boxes.back().Text, L"Abstract Error");

    CallSlot(plug, 0);
    EXPECT_TRUE(WindowsOf(library.Module()).size() <= 2) << "only the hidden helper windows may stay";
    EXPECT_FALSE(FindWindowW(nullptr, L"OSDForm"));
}

// --- Through the host's classes

TEST_F(Interface, CreationSendsItsRequestsInOrderAndSetsTheDefaults) {
    EXPECT_EQ(host.TakeLog(),
              (TLog{"request 13 0 0", "request 46 0 0", "request 71 0 0", "request 29 0 0", "request 3 0 2"}));
    EXPECT_EQ(host.Ticks, 0);
    // The starting X varies within 400..799, so it is read first and then built into the expected
    // bytes.
    const int x = host.Param(5);
    EXPECT_TRUE(x >= 400 && x < 800) << x;
    EXPECT_EQ(host.SaveState(), StateBytes(2, {2, 0, 1, 64, 0, x, 500}, 64, {1, 1, 1, 1}));
    EXPECT_EQ(host.Ask(TPlugRequest::GetFileName), 0);
}

// An index, value or section out of range leaves the buffer as it was, while a valid note without
// a move gets an empty name. Notes for moves count up from 59, mirrored ones down from 48: move 3,
// Twist, is note 62, and mirrored 45.
TEST_F(Interface, NamesParametersMovesAndNotes) {
    const TSheetFiles sheet;
    host.LoadSheet(sheet.Path());
    const struct {
        int section, index, value;
        const char* name;
    } cases[] = {
        {0, 0, 0, "^b^aDance move"},
        {0, 1, 0, "^b^aMirror character horizontally"},
        {0, 2, 0, "^b^aShow window"},
        {0, 3, 0, "^b^aMotion blending"},
        {0, 4, 0, "^b^aSpeed multiplicator"},
        {0, 6, 0, "Y coordinate"},
        {1, 0, 0, "Freestyle"},
        {1, 0, 2, "Wälzer"},
        {1, 0, 3, "Twist"},
        {2, 59, 0, "Freestyle"},
        {2, 62, 0, "Twist"},
        {2, 63, 0, ""},
        {2, 48, 0, "M Freestyle"},
        {2, 47, 0, "M Idle"},
        {2, 44, 0, ""},
        {2, 53, 0, "Hide"},
        {2, 54, 0, "Show"},
        {0, 7, 0, "untouched"},
        {0, -1, 0, "untouched"},
        {1, 0, 4, "untouched"},
        {1, 0, -1, "untouched"},
        {1, 1, 0, "untouched"},
        {2, 128, 0, "untouched"},
        {3, 0, 0, "untouched"},
    };
    for (const auto& c : cases) {
        char buffer[kNameCapacity] = "untouched";
        host.Plug()->QueryName(static_cast<TNameSection>(c.section), c.index, c.value, buffer);
        EXPECT_STREQ(buffer, c.name) << c.section << " " << c.index << " " << c.value;
    }
}

// A scaled value runs from 0 to 65536 over the parameter's own range: 16384, a quarter, becomes 64
// for parameter 3, and the middle becomes 0 for parameter 4, which starts at -96. A switch turns
// on only above the middle, at 32769.
TEST_F(Interface, ParametersAreScaledStoredAndReadBack) {
    const struct {
        int index, scaled, stored;
    } cases[] = {{0, 65536, 9}, {1, 32768, 0}, {1, 32769, 1},    {3, 16384, 64},
                 {4, 0, -96},   {4, 32768, 0}, {5, 65536, 8192}, {6, 0, -8192}};
    host.TakeLog();
    for (const auto& c : cases) {
        EXPECT_EQ(host.Plug()->AccessParam(c.index, c.scaled, kParamSet | kParamScaled | kParamUpdateControl),
                  c.stored);
        EXPECT_EQ(host.Param(c.index), c.stored);
    }
    // An unknown index hands the given value back, neither scaled nor stored.
    EXPECT_EQ(host.Plug()->AccessParam(7, 123, kParamGet | kParamScaled), 123);
    EXPECT_EQ(host.Plug()->AccessParam(-1, 123, kParamSet), 123);
    EXPECT_EQ(host.TakeLog(), TLog{}) << "the host's own changes are not echoed";
}

TEST_F(Interface, NotesArriveFromOtherThreadsWhileTheSheetChanges) {
    const TSheetFiles sheet;
    const auto default_state = host.SaveState();
    std::atomic<int> played = 0;
    {
        const auto play = [&](const std::stop_token& stop) {
            // The notes run from -5 to 128 in steps of 7, so both sides of the valid 0..127 are
            // tried. The count goes up after the call returns, so it holds finished notes only.
            for (int note = 0; !stop.stop_requested(); note = (note + 7) % 140, ++played, Sleep(0))
                host.PlayNote(note - 5);
        };
        // Leaving this block stops and joins both threads. Only then can the voices that ended be
        // compared with the notes played.
        const std::jthread first(play), second(play);
        for (int round = 0; round < 3; ++round) {
            host.LoadSheet(sheet.Path());
            AwaitTicks(host);
            host.LoadState(default_state);
            AwaitTicks(host);
        }
    }
    EXPECT_EQ(host.EndedVoices, played);

    std::jthread([&] { host.PlayNote(45); }).join();
    // Note 45 is 3 below 48, the first mirrored note, so it chooses move 3 and turns mirroring on.
    EXPECT_EQ(host.Param(0), 3);
    EXPECT_EQ(host.Param(1), 1);
    EXPECT_EQ(host.LastEndedVoice, 45);
}

TEST_F(Interface, AStateComesBackInANewInstanceByteForByte) {
    const TSheetFiles sheet;
    // The position -99999 has to come back as it is, not moved to where a window could be seen.
    const auto state = StateBytes(2, {3, 1, 1, 200, -32, -99999, 410}, 130, {0, 1, 0, 0}, sheet.Path());
    host.LoadState(state);
    host.TakeLog();
    const auto saved = host.SaveState();
    EXPECT_EQ(saved, state);
    // Saving offers the path to the host, which gives no other answer here, so the path itself is
    // stored.
    EXPECT_EQ(host.TakeLog(), TLog{"request 28 0 " + sheet.Path()});

    TRecordingHost second(main_window.Handle());
    ASSERT_TRUE(second.Create(*library));
    second.LoadState(saved);
    AwaitTicks(second);
    EXPECT_EQ(second.SheetPath(), sheet.Path());
    EXPECT_EQ(second.SaveState(), state);
}

TEST_F(Interface, AVersion1StateHasNoPathAndLoadsTheDefaultSheet) {
    const TSheetFiles sheet;
    // The sheet loaded first makes sure that the old state clears the path and doesn't just leave
    // it alone.
    host.LoadSheet(sheet.Path());
    host.LoadState(StateBytes(1, {7, 0, 0, 1, 2, 3, 4}, 0, {1, 0, 1, 0}, sheet.Path()));
    EXPECT_EQ(host.SaveState(), StateBytes(2, {7, 0, 0, 1, 2, 3, 4}, 0, {1, 0, 1, 0}));
    AwaitTicks(host);
    EXPECT_FALSE(IsWindowVisible(Character()));
}

TEST_F(Interface, TheHostTranslatesStoredPathsOrLeavesThemAlone) {
    const TSheetFiles sheet;
    const std::string path = sheet.Path();
    const auto state_with = [](const std::string& stored) {
        return StateBytes(2, {1, 0, 1, 0, 0, 9, 9}, 0, {1, 1, 1, 1}, stored);
    };
    // The host answers a request to locate a file with the real path and any other with the text
    // to store in its place.
    host.Answer = [&](THostRequest id, std::intptr_t) {
        return reinterpret_cast<std::intptr_t>(id == THostRequest::LocateFile ? path.c_str() : "%sheets%");
    };
    host.TakeLog();
    host.LoadState(state_with("%sheets%"));
    EXPECT_EQ(host.TakeLog(),
              (TLog{"hint No effect", "request 14 0 %sheets%", "hint No effect", "request 8 0 0", "request 3 0 2"}));
    EXPECT_EQ(host.SheetPath(), path);
    // What is saved is the host's short form, though the instance itself works with the real path.
    EXPECT_EQ(host.SaveState(), state_with("%sheets%"));

    // Without answers the real path is saved, and a stored text that the host can't locate leaves
    // no path at all.
    host.Answer = [](THostRequest, std::intptr_t) { return 0; };
    EXPECT_EQ(host.SaveState(), state_with(path));
    host.LoadState(state_with("%sheets%"));
    EXPECT_EQ(host.SheetPath(), "");

    host.TakeLog();
    // 0xC3 opens a sequence of two bytes, but the bracket can't continue it. The host is not even
    // asked to locate such a text.
    host.LoadState(state_with("\xC3(.png"));
    EXPECT_EQ(host.TakeLog(), (TLog{"hint No effect", "request 3 0 2"})) << "malformed text is no path";
}

TEST_F(Interface, WhatTheHostGivesToStoreIsStoredAsUtf8) {
    const TSheetFiles sheet;
    const std::string path = sheet.Path();
    const auto state_with = [](const std::string& stored) {
        return StateBytes(2, {1, 0, 1, 0, 0, 9, 9}, 0, {1, 1, 1, 1}, stored);
    };
    // The host finds the sheet whatever was stored.
    std::string storable;
    host.Answer = [&](THostRequest id, std::intptr_t) {
        return reinterpret_cast<std::intptr_t>(id == THostRequest::LocateFile ? path.c_str() : storable.c_str());
    };
    // A byte that is no UTF-8 becomes the replacement character, U+FFFD.
    const struct {
        std::string answer, stored;
    } kCases[] = {{"%листы%\\танец 踊.png", "%листы%\\танец 踊.png"},
                  {"%sheets%\\\xC3(.png", "%sheets%\\\xEF\xBF\xBD(.png"}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.stored);
        storable = c.answer;
        host.LoadState(state_with("%gone%"));
        ASSERT_EQ(host.SheetPath(), path);
        const auto saved = host.SaveState();
        EXPECT_EQ(saved, state_with(c.stored));

        host.TakeLog();
        host.LoadState(saved);
        // The repaired text, not the host's original bytes, is what the host is asked for on the
        // next load, and exactly once.
        EXPECT_EQ(std::ranges::count(host.TakeLog(), "request 14 0 " + c.stored), 1);
        EXPECT_EQ(host.SheetPath(), path);
    }
}

TEST_F(Interface, TheSnapshotIsTheEditorBottomUpAndCutToTheBuffer) {
    constexpr std::uint8_t kUnwritten = 0xEE;
    std::vector<std::uint8_t> whole(600 * 300 * 3, kUnwritten);
    TEditorSnapshot snapshot{whole.data(), 600, 300};
    host.Ask(TPlugRequest::TakeSnapshot, &snapshot);
    EXPECT_EQ(snapshot.Width, 0) << "there is no editor yet";

    host.ShowEditor(main_window.Handle());
    host.Ask(TPlugRequest::TakeSnapshot, &snapshot);
    ASSERT_EQ((TSize{snapshot.Width, snapshot.Height}), (TSize{558, 224}));
    // The first three bytes are the bottom left pixel, read as a little-endian number. The mask
    // drops the byte that belongs to the next pixel.
    EXPECT_EQ(FieldAt<int>(whole.data(), 0) & 0xFFFFFF, 0x31373B);
    // Rows follow each other without padding, although 558 * 3 = 1674 is no multiple of 4. The
    // picture ends exactly here.
    EXPECT_EQ(whole[558 * 224 * 3], kUnwritten);

    host.ShowEditor(nullptr);
    std::vector<std::uint8_t> expected;
    // The smaller picture is the top left corner, again bottom up. Row y of the editor lies at 223
    // - y in the whole picture, so the copy starts with row 49 and ends with row 0.
    for (int y = 49; y >= 0; --y)
        std::copy_n(&whole[(223 - y) * 558 * 3], 301 * 3, std::back_inserter(expected));
    EXPECT_NE(std::ranges::count(expected, 0x37), 301 * 50) << "the controls are in the picture";
    expected.push_back(kUnwritten);
    std::vector<std::uint8_t> part(expected.size(), kUnwritten);
    // A call writes the size back into the record, so the buffer's size has to be set anew each
    // time.
    snapshot = {part.data(), 301, 50};
    host.Ask(TPlugRequest::TakeSnapshot, &snapshot);
    EXPECT_TRUE(part == expected);

    std::ranges::fill(part, kUnwritten);
    for (TEditorSnapshot useless : {snapshot, {nullptr, 9, 9}, {part.data(), 0, 9}, {part.data(), 9, -1}})
        host.Ask(TPlugRequest::TakeSnapshot, &useless);
    EXPECT_EQ(std::ranges::count(part, kUnwritten), std::ssize(part));
}

TEST_F(Interface, NavigationCodesWorkAnOpenMenu) {
    constexpr int kJog = 7, kEnter = 10, kUnknown = 5;
    const auto navigate = [&](int code, int value) {
        return host.Plug()->HandleRequest(TPlugRequest::NavigateMenu, code, value);
    };
    AwaitTicks(host);
    ASSERT_EQ(host.Param(kParamVisible), 1);
    EXPECT_EQ(navigate(kJog, 1), 0) << "no menu is open";

    // The menu's own loop keeps the ticks coming, and each tick calls the host.
    bool chosen = false;
    host.AfterCall = [&] {
        // Entering with 0 chooses nothing but tells whether a menu is open. The flag is set before
        // the next calls, because they may reach the host and so come back in here.
        if (chosen || navigate(kEnter, 0) != 1)
            return;
        chosen = true;
        EXPECT_EQ(navigate(kUnknown, 1), 0);
        // To "View settings" at the bottom, and round to "Visible".
        EXPECT_EQ(navigate(kJog, -3), 1);
        EXPECT_EQ(navigate(kJog, 1), 1);
        EXPECT_EQ(navigate(kEnter, 1), 1);
    };
    for (const UINT message : {WM_RBUTTONDOWN, WM_RBUTTONUP})
        PostMessageW(Character(), message, 0, MAKELPARAM(5, 5));
    EXPECT_TRUE(PumpUntil([&] { return host.Param(kParamVisible) == 0; }));
    // The handler refers to locals of this test, so it must not outlive them.
    host.AfterCall = nullptr;
    EXPECT_EQ(navigate(kJog, 1), 0) << "the menu has closed";
}

TEST_F(Interface, NullPointersAndUnknownRequestsDoNothing) {
    host.ShowEditor(main_window.Handle());
    const auto before = host.SaveState();
    for (const int id : {1, 11, 18, 23, 35, 99, -1})
        EXPECT_EQ(host.Ask(static_cast<TPlugRequest>(id)), 0);
    host.Plug()->QueryName(TNameSection::Param, 0, 0, nullptr);
    host.Plug()->StoreOrLoadState(nullptr, 0);
    EXPECT_EQ(host.Plug()->StartVoice(nullptr, 8), -1);
    // Even a voice that can't start is reported as ended, under the tag it came with.
    EXPECT_EQ(host.LastEndedVoice, 8);
    EXPECT_EQ(host.SaveState(), before);
}

}  // namespace
}  // namespace zazodi::test
