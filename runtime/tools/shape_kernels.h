#pragma once

#include <numbers>

// Kernels over blocks of floats. `in` and `out` may be the same block, and need no alignment.
namespace zazodi {

inline constexpr double Ln2 = std::numbers::ln2;

// |2 * frac(x * frequency) - 1| * amplitude, where the fraction keeps the sign of x.
void TriangleShape(const float* in, float* out, int count, float frequency, float amplitude);

// (x * (x - 2))^2: 0 at 0 and 2, 1 at 1.
void BumpShape(const float* in, float* out, int count);

// out[i] = 1 - distance * factor^i. Returns the distance left for a following block.
float ExpApproachRamp(float* out, int count, float distance, float factor);

}  // namespace zazodi
