#pragma once

#include <emmintrin.h>

#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>

namespace zazodi {

inline constexpr int MaxInt = std::numeric_limits<int>::max();
inline constexpr int MinInt = std::numeric_limits<int>::min();

// The double just below one half. Round(x + kJustBelowHalf) takes any fraction of x up to the next integer. A whole x
// from 1 on comes out as from Round(x + 0.5), since the sum rounds to x + 0.5 and halves go to even.
inline constexpr double kJustBelowHalf = 0.49999999999999994;
static_assert(kJustBelowHalf == 0.5 - 0x1p-54);

// Nearest integer, halves to even. NaN and values out of range give the lowest integer rather than
// undefined behaviour, so a result computed from outside input still needs clamping.
inline int Round(double value) {
    return _mm_cvtsd_si32(_mm_set_sd(value));
}

inline std::int64_t Round64(double value) {
    return _mm_cvtsd_si64(_mm_set_sd(value));
}

// Towards zero; out of range as for Round.
inline int Trunc(double value) {
    return _mm_cvttsd_si32(_mm_set_sd(value));
}

// Nothing when the product does not fit T.
template <std::integral T>
constexpr std::optional<T> CheckedMul(std::integral auto a, std::integral auto b) {
    T product{};
    if (__builtin_mul_overflow(a, b, &product))
        return std::nullopt;
    return product;
}

}  // namespace zazodi
