#include "plugin/model/dance.h"

#include <algorithm>
#include <cmath>

#include "base/numeric.h"
#include "runtime/tools/random.h"

namespace zazodi {
namespace {

// Keeps the count-in before a song positive. In single precision it also cuts a cycle into 128 steps.
constexpr double kCycleOffset = 65536;
constexpr double kDangleCyclesPerUnit = 0.5;

float PhaseOf(double cycles) {
    const auto rounded = static_cast<float>(cycles);
    const float phase = rounded - std::floor(rounded);
    // Infinity leaves not-a-number, and a tiny negative count rounds up to 1.
    return phase < 1 ? phase : 0;
}

}  // namespace

float DancePhase(double song_position, float cycles_per_unit) {
    return PhaseOf(song_position * cycles_per_unit + kCycleOffset);
}

float DanglePhase(double song_position) {
    return PhaseOf(std::max(song_position * kDangleCyclesPerUnit, 0.0));
}

TFrameMix MixAt(float phase, float blend) {
    const float frames = phase * kFramesPerRow;
    const int whole = Trunc(frames);
    const double into_fade = static_cast<double>(frames) - whole + blend - 1;

    TFrameMix mix{.Frame = whole % kFramesPerRow, .NextFrame = (whole + 1) % kFramesPerRow};
    if (into_fade >= 0)
        mix.Alpha -= Round(into_fade * TFrameMix::kUnmixed / blend);
    return mix;
}

int RandomFreestyleRow(int num_moves) {
    return num_moves > 1 ? 1 + Random(num_moves - 1) : kIdleRow;
}

}  // namespace zazodi
