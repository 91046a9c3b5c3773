/*
 * Turns the host's raw parameter numbers into values in range, and those into what the animation
 * uses.
 */
#include "plugin/model/parameters.h"

#include <algorithm>
#include <cstdlib>

#include "base/numeric.h"

namespace zazodi {
namespace {

constexpr int kScaleBits = 16;
constexpr double kNormalCyclesPerUnit = 0.5;
constexpr double kGreatestSpeedFactor = 4;

}  // namespace

int ScaleToRange(std::int32_t scaled, int min, int max) {
    const double fraction = static_cast<double>(scaled) / (1 << kScaleBits);
    // Doubles and 64 bits keep a wide range from overflowing. For 0 to 256, a scaled 32768 gives
    // 128.
    const std::int64_t value = Round64(fraction * (static_cast<double>(max) - min)) + min;
    return static_cast<int>(std::clamp<std::int64_t>(value, MinInt, MaxInt));
}

int ScaleToCoordinate(std::int32_t scaled) {
    constexpr std::int64_t kCoordinateCount = 2 * kMaxCoordinate + 1;
    // The scale is cut into 16385 equal steps: 0 gives -8192 and 32768 gives 0, while 65536 would
    // give 8193 and is capped.
    return std::min(static_cast<int>(scaled * kCoordinateCount >> kScaleBits) - kMaxCoordinate, kMaxCoordinate);
}

float BlendFraction(int value) {
    return static_cast<float>(std::clamp(value, 0, kMaxBlend)) / kMaxBlend;
}

float CyclesPerUnit(int value) {
    const int speed = std::clamp(value, -kMaxSpeed, kMaxSpeed);
    // Speed 96 gives factor 4, so 2 cycles; -96 gives 0.125, and 0 gives 0.5.
    const double factor = (kGreatestSpeedFactor - 1) * std::abs(speed) / kMaxSpeed + 1;
    return static_cast<float>(speed > 0 ? kNormalCyclesPerUnit * factor : kNormalCyclesPerUnit / factor);
}

int ScreenCoordinate(int value) {
    return std::clamp(value, -kMaxCoordinate, kMaxCoordinate);
}

}  // namespace zazodi
