#pragma once

#include <algorithm>
#include <cstdint>
#include <numbers>

namespace zazodi {

inline constexpr double InvSqrt2 = 1 / std::numbers::sqrt2;
inline constexpr double InvSqrt3 = std::numbers::inv_sqrt3;

constexpr bool IsInRange(std::int64_t value, std::int64_t low, std::int64_t high) {
    return low <= value && value <= high;
}

constexpr std::int64_t Min64(std::int64_t a, std::int64_t b) {
    return std::min(a, b);
}

// Unlike std::clamp this allows low > high; `high` then wins.
constexpr int ClampInt(int value, int low, int high) {
    return std::min(std::max(value, low), high);
}

// a * b / c, truncated, with a product that cannot overflow.
constexpr std::int64_t MulDiv64(std::int64_t a, std::int64_t b, std::int64_t c) {
    return static_cast<std::int64_t>(static_cast<__int128_t>(a) * b / c);
}

constexpr float Min3(float a, float b, float c) {
    return std::min({a, b, c});
}

constexpr float Max3(float a, float b, float c) {
    return std::max({a, b, c});
}

}  // namespace zazodi
