// A host that calls anything with anything, and states that no instance ever saved.
#include <bit>
#include <cmath>

#include "tests/stress/sheets.h"
#include "tests/stress/stage.h"

namespace zazodi::test {
namespace {

using TBytes = std::vector<std::uint8_t>;

constexpr int kParamCount = 7;

// Throws random calls at the instance in `stage` and passes its saved states on to a second one,
// `heir`, which has to save the same bytes again.
class HostCalls : public testing::Test {
protected:
    // An index out of range must hand the value back unchanged. For parameters 3 to 6, setting
    // must answer the same value that a later get does, whatever was made of a wild one.
    // Parameters 0 to 2 are left out of that comparison.
    void AccessParam() {
        const int index = dice.Wild(0, kParamCount - 1);
        const int value = dice.OneIn(2) ? dice.Wild(-100, 300) : dice.Wild(0, kParamFullScale);
        const int flags = dice.Wild(0, 63);
        const int answer = stage.Plug()->AccessParam(index, value, flags);
        if (index < 0 || index >= kParamCount) {
            EXPECT_EQ(answer, value);
        } else if (index > kLastParamOfNotes && (flags & kParamSet)) {
            EXPECT_EQ(stage.Plug()->AccessParam(index, 0, kParamGet), answer);
        }
    }

    void QueryName() {
        constexpr char kUntouched = '\xFF';
        // Twice the capacity, so that a name that is too long shows up instead of running out of
        // the buffer.
        std::string buffer(2 * kNameCapacity, kUntouched);
        const auto section = static_cast<TNameSection>(dice.Wild(0, 2));
        const int index = dice.Wild(0, dice.Pick({0, kParamCount, 127}));
        stage.Plug()->QueryName(section, index, dice.Wild(0, 100), buffer.data());
        // The last changed byte tells how much was written: "abc" with its terminator gives 4, and
        // byte 3 must be the zero.
        const std::size_t written = buffer.find_last_not_of(kUntouched) + 1;
        EXPECT_LE(written, kNameCapacity);
        EXPECT_TRUE(written == 0 || buffer[written - 1] == '\0');
    }

    void SendRequest() {
        const auto id = static_cast<TPlugRequest>(dice.Wild(0, 80));
        // These take the value as an address, so a random number would be followed as a pointer.
        // They get 0 instead.
        const bool takes_pointer =
            id == TPlugRequest::ShowEditor || id == TPlugRequest::LoadFile || id == TPlugRequest::TakeSnapshot;
        const std::intptr_t value = dice.OneIn(8) ? dice.Bits() : dice.Wild(0, 2);
        stage.Plug()->HandleRequest(id, dice.Wild(0, 2), takes_pointer ? 0 : value);
        stage.Plug()->HandleEvent(dice.Wild(0, 9), static_cast<int>(value));
    }

    // Puts 4096 known bytes before and after the pixels, so that a write outside the picture
    // shows. The room is 3 bytes a pixel, and a negative size counts as 0, which leaves the two
    // fences side by side.
    void TakeSnapshot() {
        TEditorSnapshot snapshot{.MaxWidth = dice.Between(-5, 700), .MaxHeight = dice.Between(-5, 300)};
        const std::size_t room = 3 * std::max(0, snapshot.MaxWidth) * std::max(0, snapshot.MaxHeight);
        const std::string fence(4096, '#');
        std::string buffer = fence + std::string(room, '\0') + fence;
        snapshot.Pixels = &buffer[fence.size()];
        stage.Plug()->HandleRequest(TPlugRequest::TakeSnapshot, 0, reinterpret_cast<std::intptr_t>(&snapshot));
        EXPECT_TRUE(buffer.starts_with(fence) && buffer.ends_with(fence));
    }

    void ChangeSheet() {
        if (!dice.OneIn(10))
            return stage.LoadSheet(dice.OneIn(10) ? "missing.png" : sheets.Any(dice));
        // Catches the box that the damaged picture brings up. Exactly one is due for each load.
        TMessageBoxCatcher catcher;
        const TTempFile damaged(L"damaged.png", "not a picture");
        stage.LoadSheet(ToUtf8(damaged.Path()));
        EXPECT_EQ(catcher.Boxes.size(), 1u);
    }

    // The odds build on each other: about 1% change the sheet, 1% open the editor or start
    // playing, and 0.2% take a snapshot or reload the state. The remaining 98% or so are shared
    // evenly by the three quick calls.
    void CallAnything() {
        if (dice.OneIn(100))
            ChangeSheet();
        else if (dice.OneIn(100))
            dice.OneIn(2) ? stage.OpenEditor() : stage.SetPlaying(true);
        else if (dice.OneIn(500))
            dice.OneIn(2) ? TakeSnapshot() : stage.LoadState(stage.SaveState());
        else
            (this->*dice.Pick({&HostCalls::AccessParam, &HostCalls::QueryName, &HostCalls::SendRequest}))();
    }

    // Well formed, whatever its numbers, and so to be given back as it is.
    TBytes SoundState() {
        std::vector<std::int32_t> params(kParamCount);
        std::ranges::generate(params, [&] { return dice.Wild(-2, dice.Pick({2, 100, 1000})); });
        TBytes options(4);
        std::ranges::generate(options, [&] { return dice.Below(2); });
        const int reflect = dice.Between(0, 256);
        return StateBytes(2, params, reflect, options, dice.OneIn(8) ? "" : sheets.Any(dice));
    }

    // Half of these keep their length and the others are cut or padded with zeros to between 1 and
    // 400 bytes. The length is never 0, since the loop below needs a byte to overwrite.
    TBytes DamagedState() {
        TBytes state = SoundState();
        state.resize(dice.OneIn(2) ? state.size() : dice.Between(1, 400));
        for (int count = dice.Pick({1, 4, 1000}); count > 0; --count)
            state[dice.Below(state.size())] = dice.Pick({0, 0x7F, 0x80, 0xFF, dice.Below(256)});
        return state;
    }

    // Answers what the instance saves after it has been given `state`.
    TBytes Restore(const TBytes& state) {
        stage.LoadState(state);
        // Lets the change take effect both with and without a tick of the clock before the state
        // is saved.
        dice.OneIn(4) ? stage.AwaitTicks(1) : PumpMessages();
        const TBytes saved = stage.SaveState();
        // The heir is mostly kept from call to call, so a state also has to replace all that an
        // earlier one left.
        if (!heir.Plug() || dice.OneIn(10)) {
            EXPECT_TRUE(heir.Create(library));
        }
        heir.LoadState(saved);
        // A damaged state may be changed by the first load, but what is saved after that has to be
        // stable.
        EXPECT_EQ(heir.SaveState(), saved) << "from " << testing::PrintToString(state);
        return saved;
    }

    static constexpr int kLastParamOfNotes = 2;

    TDice dice;
    TSoundSheets sheets;
    // Declared before the stage and the heir, and so destroyed after both.
    host::TPlugLibrary library;
    TStage stage{library};
    host::THostedPlug heir{stage.AppWindow};
};

TEST_F(HostCalls, AnythingGoesWhileTwoThreadsPlayNotes) {
    // Brings its own dice, with a stream apart from the fixture's. The positions run forward,
    // backward, through any bit pattern, and to values that no integer can hold, such as 0x1p31
    // for a 32-bit one.
    stage.SongPosition = [this, dice = TDice(1)]() mutable {
        return dice.Pick<double>({stage.Ticks / 16.0, -stage.Ticks / 3.0, std::bit_cast<double>(dice.Bits()),
                                  dice.Pick<double>({NAN, INFINITY, -INFINITY, -1e-300, 1e300, 0x1p31, -0x1p63})});
    };
    TNoteStorm first(stage, 2), second(stage, 3);
    for (int call = Rounds(5'000, 100'000); call > 0 && !HasFailure(); --call) {
        CallAnything();
        if (dice.OneIn(100))
            stage.AwaitTicks(1);
    }
    // Both storms have to stop before the count is compared: each note must have ended its voice
    // exactly once.
    const int notes = first.Stop() + second.Stop();
    EXPECT_EQ(stage.EndedVoices, notes);
    Restore(stage.SaveState());
}

TEST_F(HostCalls, AStateCutAnywhereReadsAsIfZerosFollowed) {
    // Seven parameters take 28 bytes and the options 4; the version and the reflection make up the
    // other 8.
    constexpr std::size_t kPathOffset = 40;
    stage.OpenEditor();
    for (int round = Rounds(1, 3); round > 0; --round) {
        const TBytes whole = SoundState();
        for (std::size_t length = 0; length < whole.size() && !HasFailure(); ++length) {
            stage.LoadState(std::span(whole).first(length));
            PumpMessages();
            // The version is ours again, and what is left of a path names no file.
            TBytes expected(whole.begin(), whole.begin() + std::min(length, kPathOffset));
            // Cut after 10 bytes, a state keeps those 10 and gets 31 zeros, 41 bytes in all. The
            // last zero ends the empty path.
            expected.resize(kPathOffset + 1);
            // Matters for length 0, where the version byte was cut off too.
            expected[0] = whole[0];
            EXPECT_EQ(stage.SaveState(), expected) << length << " bytes";
        }
    }
}

TEST_F(HostCalls, WhateverWasLoadedWhatIsSavedComesBack) {
    stage.OpenEditor();
    for (int round = Rounds(6, 500); round > 0 && !HasFailure(); --round) {
        const TBytes sound = SoundState();
        EXPECT_EQ(Restore(sound), sound);
        // A damaged path may name something that is no picture.
        const TMessageBoxCatcher catcher;
        Restore(DamagedState());
        EXPECT_LE(catcher.Boxes.size(), 1u);
    }
}

}  // namespace
}  // namespace zazodi::test
