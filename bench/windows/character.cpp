#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <deque>

#include "bench/speed_table.h"
#include "host/hosted_plug.h"
#include "plugin/character/character_painter.h"
#include "plugin/character/osd_form.h"
#include "plugin/character/sprite_sheet.h"
#include "plugin/character/test_plug.h"
#include "tests/support/forms/layered_recorder.h"
#include "tests/support/framework/message_pump.h"
#include "tests/support/runtime/manual_clock.h"

namespace zazodi::bench {
namespace {

constexpr int kCrowd = 32;

// Characters that are past their opening transition and their greeting, on a song that plays or one that stands.
class Dancers {
public:
    explicit Dancers(bool playing = true) : playing_(playing) {}

    void Add(int count) {
        for (int i = 0; i < count; ++i) {
            host::THostedPlug& host = hosts_.emplace_back(nullptr);
            host.SongPosition = [this] { return position_; };
            host.Create([](THostCallbacks* callbacks, std::intptr_t tag) -> TVidavPlug* {
                return TTestPlug::CreateInstance(tag, *callbacks);
            });
            host.SetPlaying(playing_);
        }
        // In a host the clock comes after the first instance has asked for an interval, which so never reaches it.
        clock_.SetInterval(TTickDispatcher::kDefaultIntervalMs);
        clock_.Advance(2000);
        test::PumpMessages();
    }

    // With the painting, and the way to the screen. `as_before` repaints every character, as each tick once did.
    void Tick(bool as_before = false) {
        position_ += playing_ ? 0.03 : 0;
        clock_.Tick();
        if (as_before) {
            for (const host::THostedPlug& host : hosts_)
                Character(host).Invalidate();
        }
        test::PumpMessages();
    }

    int TicksPerSecond() { return 1000 / clock_.GetInterval(); }

    // Of the characters' own windows.
    int CountFrames(const test::TLayeredRecorder& recorder) const {
        return static_cast<int>(std::ranges::count_if(recorder.Frames, [&](const test::TPresentedFrame& frame) {
            return std::ranges::any_of(hosts_,
                                       [&](auto& host) { return frame.Window == Character(host).WindowHandle(); });
        }));
    }

private:
    static TSynthOSDForm& Character(const host::THostedPlug& host) {
        return static_cast<TTestPlug*>(host.Plug())->Window();
    }

    test::TManualClock clock_;
    std::deque<host::THostedPlug> hosts_;
    double position_ = 0;
    bool playing_;
};

// Frames that reach the screen in one second, against those of a character that is repainted on every tick.
Times FramesInASecond(bool playing) {
    // The table prints millionths.
    constexpr double kFrame = 1e-6;
    Dancers dancer(playing);
    dancer.Add(1);
    const auto frames = [&](bool as_before) {
        const test::TLayeredRecorder recorder;
        for (int i = 0; i < dancer.TicksPerSecond(); ++i)
            dancer.Tick(as_before);
        return dancer.CountFrames(recorder) * kFrame;
    };
    return Times{frames(false), frames(true)};
}

// The work of one second of the song, against that of a character that is repainted on every tick.
Times SecondOfTicks(bool playing) {
    Dancers dancer(playing);
    dancer.Add(1);
    const auto second = [&](bool as_before) {
        return [&dancer, as_before] {
            for (int i = 0; i < dancer.TicksPerSecond(); ++i)
                dancer.Tick(as_before);
        };
    };
    return Race(second(false), second(true));
}

double CommittedBytes() {
    double total = 0;
    MEMORY_BASIC_INFORMATION region;
    for (const char* at = nullptr; VirtualQuery(at, &region, sizeof region); at += region.RegionSize)
        total += region.State == MEM_COMMIT ? static_cast<double>(region.RegionSize) : 0;
    return total;
}

double SecondsToFirstFrame() {
    const auto start = std::chrono::steady_clock::now();
    const host::TPlugLibrary library;
    host::THostedPlug host(nullptr);
    bool ticked = false;
    host.SongPosition = [&] { return ticked = true, 0.0; };
    if (!host.Create(library) || !test::PumpUntil([&] { return ticked; }))
        return INFINITY;
    test::PumpMessages();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

const Row kFrame("Character 256 x 256 with every effect", "20 x memcpy of the frame", 1.0, [] {
    constexpr int kSide = 256;
    TSpriteSheet sheet;
    sheet.FrameWidth = sheet.FrameHeight = kSide;
    sheet.Bitmap.SetSizeEx(TSpriteSheet::Columns * kSide, kSide, 32);
    sheet.Bitmap.FillRect(sheet.Bitmap.GetBoundsRect(), TPixel(0x80402010));
    TDIB frame(kSide, kSide);
    TDIB buffer(kSide, kSide + kSide / 3, 32, TDIBStorage::Section);
    const TCharacterPose pose{.Mix = {.Alpha = 100}, .Mirrored = true, .Flash = 0.5f, .Reflect = 64};
    const Times times = Race([&] { PaintCharacter(buffer, sheet, pose); },
                             [&] { std::memcpy(buffer.RawBits(), frame.RawBits(), frame.GetImageSize()); });
    return Times{times.ours, 20 * times.peer};
});

const Row kLinear("Tick and paint of 32 characters", "32 x that of one", 0.7, [] {
    Dancers dancers;
    // Each of them painted on every tick, which a still one is not.
    const auto time_tick = [&] { return Race([&] { dancers.Tick(true); }, [&] { dancers.Tick(true); }).ours; };
    dancers.Add(1);
    const double one = time_tick();
    dancers.Add(kCrowd - 1);
    return Times{time_tick(), kCrowd * one};
});

const Row kStillFrames("Frames in 1 s of a still character", "one each tick, as before", 10.0,
                       [] { return FramesInASecond(false); });

const Row kDancingFrames("Frames in 1 s of a dancing character", "one each tick, as before", 1.0,
                         [] { return FramesInASecond(true); });

const Row kStillSecond("1 s of ticks of a still character", "repainted each tick, as before", 3.0,
                       [] { return SecondOfTicks(false); });

const Row kDancingSecond("1 s of ticks of a dancing character", "repainted each tick, as before", 1.0,
                         [] { return SecondOfTicks(true); });

const Row kMemory("A further character, in kB", "allowance of 2 MB", 1.0, [] {
    // The table prints millionths.
    constexpr double kByte = 1e-9;
    Dancers dancers;
    dancers.Add(1);
    const double before = CommittedBytes();
    dancers.Add(kCrowd - 1);
    return Times{(CommittedBytes() - before) / (kCrowd - 1) * kByte, 2e6 * kByte};
});

const Row kLoad("LoadLibrary to the first frame", "allowance of 100 ms", 1.0, [] {
    return Times{std::min({SecondsToFirstFrame(), SecondsToFirstFrame(), SecondsToFirstFrame()}), 0.1};
});

}  // namespace
}  // namespace zazodi::bench
