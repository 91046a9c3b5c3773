#pragma once

#include <array>

#include "base/flags.h"
#include "companions/abi/agg_engine.h"

namespace zazodi {

// One value for each byte of a colour, low byte first.
using TColorFloats = std::array<float, 4>;

enum class TRampFlag {
    Bump,         // the finished ramp t becomes (t (t - 2))^2
    Exponential,  // the curve is an exponential instead of a cubic
};
using TRampFlags = TFlags<TRampFlag>;

// Fills `count` entries with start + t * delta, rounded and saturated, as t runs from 0 to 1. With a curve of 0 it
// runs straight; a positive curve makes it start slowly and a negative one end slowly.
void MakeColorRamp(TAggGradientEntry* entries, int count, const TColorFloats& start, const TColorFloats& delta,
                   float curve, TRampFlags flags);

}  // namespace zazodi
