#include <chrono>
#include <cmath>
#include <cstring>
#include <deque>

#include "bench/speed_table.h"
#include "host/hosted_plug.h"
#include "plugin/character/character_painter.h"
#include "plugin/character/sprite_sheet.h"
#include "plugin/character/test_plug.h"
#include "tests/support/framework/message_pump.h"
#include "tests/support/runtime/manual_clock.h"

namespace zazodi::bench {
namespace {

constexpr int kCrowd = 32;

// Characters that are past their opening transition and their greeting.
class Dancers {
public:
    void Add(int count) {
        for (int i = 0; i < count; ++i) {
            host::THostedPlug& host = hosts_.emplace_back(nullptr);
            host.SongPosition = [this] { return position_; };
            host.Create([](THostCallbacks* callbacks, std::intptr_t tag) -> TVidavPlug* {
                return TTestPlug::CreateInstance(tag, *callbacks);
            });
            host.SetPlaying(true);
        }
        clock_.Advance(2000);
        test::PumpMessages();
    }

    // With the painting, and the way to the screen.
    void Tick() {
        position_ += 0.03;
        clock_.Tick();
        test::PumpMessages();
    }

private:
    test::TManualClock clock_;
    std::deque<host::THostedPlug> hosts_;
    double position_ = 0;
};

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
    const auto time_tick = [&] { return Race([&] { dancers.Tick(); }, [&] { dancers.Tick(); }).ours; };
    dancers.Add(1);
    const double one = time_tick();
    dancers.Add(kCrowd - 1);
    return Times{time_tick(), kCrowd * one};
});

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
