/*
 * Checks the plug-in's model without a window or a host: parameter scaling, dance timing, the map
 * from notes to moves and the saved state. The functions are called with ordinary values and with
 * the extremes of their types, since they have to give a usable answer for any input. The state
 * tests write to and read from plain strings through two small adapters.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <set>

#include "base/numeric.h"
#include "plugin/model/dance.h"
#include "plugin/model/note_map.h"
#include "plugin/model/state_format.h"

namespace zazodi {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

TEST(Parameters, EffectsFollowTheValueAndStopAtItsRange) {
    // From 0, a step of 32 doubles or halves the speed. 2 and 0.125 are the ends of the range,
    // which MaxInt and MinInt reach as well.
    for (const auto& [value, speed] :
         {std::pair{0, 0.5f}, {32, 1.0f}, {96, 2.0f}, {-32, 0.25f}, {-96, 0.125f}, {MaxInt, 2.0f}, {MinInt, 0.125f}})
        EXPECT_EQ(CyclesPerUnit(value), speed) << value;
    for (const auto& [value, blend] : {std::pair{64, 0.25f}, {-1, 0.0f}, {MaxInt, 1.0f}})
        EXPECT_EQ(BlendFraction(value), blend) << value;
    EXPECT_EQ(ScaleToCoordinate(32768), 0);
    EXPECT_EQ(ScaleToCoordinate(MaxInt), 8192);
    EXPECT_EQ(ScreenCoordinate(ScaleToCoordinate(MinInt)), -8192);
    // The scaled value would not fit an int, so it stops at MaxInt.
    EXPECT_EQ(ScaleToRange(MaxInt, 0, 1'000'000), MaxInt);
}

TEST(Dance, ThePhaseIsTheFractionOfTheCycleWhateverThePosition) {
    EXPECT_EQ(DancePhase(1.25, 0.5f), 0.625f);
    EXPECT_EQ(DancePhase(-70000, 0.5f), 0);
    // -0.5 * 0.5 is -0.25, which wraps to 0.75, whereas DanglePhase holds negative positions at 0.
    EXPECT_EQ(DancePhase(-0.5, 0.5f), 0.75f);
    EXPECT_EQ(DancePhase(0.01, 1), 1 / 128.0f);
    EXPECT_EQ(DanglePhase(2.5), 0.25f);
    EXPECT_EQ(DanglePhase(-0.5), 0);
    // Just below a whole cycle the fraction can round up to 1 as a float, which would be a ninth
    // frame of eight. Infinity less infinity is NaN, which fails both comparisons below.
    for (const double position :
         {-131072.5, -131072.000000001, -1e300, 1e300, kInfinity, -kInfinity, kInfinity - kInfinity}) {
        for (const float phase : {DancePhase(position, 0.5f), DanglePhase(position)})
            EXPECT_TRUE(phase >= 0 && phase < 1) << position;
    }
}

TEST(Dance, AFrameFadesIntoTheNextAtItsEnd) {
    // Phase 0.1 is 0.8 of the way through frame 0. A blend of 0.25 fades over the last quarter,
    // from 0.75, so a fifth of the fade is done and alpha is 255 * 0.8 = 204. Frame 7 fades into
    // frame 0.
    const struct {
        float phase, blend;
        int frame, next_frame, alpha;
    } cases[] = {{0.1f, 0.25f, 0, 1, 204},
                 {0.05f, 0.25f, 0, 1, 255},
                 {0.999f, 0, 7, 0, 255},
                 {0.25f, 1, 2, 3, 255},
                 {0.9375f, 1, 7, 0, 127}};
    for (const auto& c : cases) {
        const TFrameMix mix = MixAt(c.phase, c.blend);
        EXPECT_EQ(std::tie(mix.Frame, mix.NextFrame, mix.Alpha), std::tie(c.frame, c.next_frame, c.alpha)) << c.phase;
    }
}

TEST(Dance, FreestyleAvoidsTheIdleRowAndTheDragRow) {
    std::set<int> rows;
    for (int i = 0; i < 1000; ++i)
        rows.insert(RandomFreestyleRow(4));
    EXPECT_EQ(rows, (std::set{1, 2, 3}));
    // With a single move, row 1 is already the drag row, so the idle row is all that is left.
    EXPECT_EQ(RandomFreestyleRow(1), 0);
    EXPECT_EQ(RandomFreestyleRow(0), 0);
}

TEST(NoteMap, ManyMovesFillTheKeyboardAndNoneLeaveOnlyFreestyle) {
    TNoteMap map{100};
    // The keyboard ends before the 100 moves do: the top note gets 127 - 59 = 68, and note 0 the
    // mirrored move 48.
    EXPECT_EQ(map[127].Move, 68);
    EXPECT_TRUE(map[0].Move == 48 && map[0].Mirrored);
    for (const int note : {-1, 49, 52, 55, 58, 128, MinInt})
        EXPECT_EQ(map[note].Kind, TNoteAction::naNothing) << note;
    map.NumMoves = 0;
    for (int note = 0; note < kNoteCount; ++note)
        EXPECT_EQ(map[note].Kind == TNoteAction::naMove, note == 48 || note == 59) << note;
}

TStateWriter Appender(std::string& bytes) {
    return [&bytes](const void* data, std::size_t count) { bytes.append(static_cast<const char*>(data), count); };
}

// Takes its bytes off the front of its own copy. When they run out, the rest of the caller's
// buffer is left untouched.
TStateReader Reader(std::string bytes) {
    return
        [bytes](void* data, std::size_t count) mutable { bytes.erase(0, bytes.copy(static_cast<char*>(data), count)); };
}

TEST(StateFormat, ALongTextGetsALongLength) {
    using namespace std::string_literals;
    // One byte holds a length up to 254; 255 is written as an FF mark and four bytes, lowest
    // first.
    for (const auto& [length, prefix] : {std::pair{0, "\0"s}, {254, "\xFE"s}, {255, "\xFF\xFF\0\0\0"s}}) {
        const std::string text(length, 'x');
        std::string bytes;
        WriteStateString(Appender(bytes), text);
        EXPECT_EQ(bytes, prefix + text);
        EXPECT_EQ(ReadStateString(Reader(bytes)), text);
    }
    // Six bytes are read, and the line end and the zero are trimmed off.
    EXPECT_EQ(ReadStateString(Reader("\6a\xC3\xA4\r\n\0"s)), "aä");
    // Lengths of 2^31 - 1 and of all ones give an empty text, not the four letters present.
    EXPECT_EQ(ReadStateString(Reader("\xFF\xFF\xFF\xFF\x7Fpath")), "");
    EXPECT_EQ(ReadStateString(Reader("\xFF\xFF\xFF\xFF\xFFpath")), "");
}

TEST(StateFormat, MissingBytesReadAsZero) {
    const TPlugState state{{1, -2, 3, 4, 5, 6, 7}, 200, true, false, true, true, "C:\\sheet.png"};
    std::string bytes;
    WriteState(Appender(bytes), state);
    EXPECT_EQ(ReadState(Reader(bytes)), state);
    EXPECT_EQ(ReadState(Reader("")), TPlugState{});
    // Cuts at every byte, so also inside a number and inside the path. The added zeros always
    // reach at least the full length.
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        const std::string cut = bytes.substr(0, length);
        EXPECT_EQ(ReadState(Reader(cut)), ReadState(Reader(cut + std::string(bytes.size(), '\0')))) << length;
    }
}

}  // namespace
}  // namespace zazodi
