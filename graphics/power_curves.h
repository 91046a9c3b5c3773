#pragma once

#include <array>

namespace zazodi {

// Each maps a coverage of 0..256 to a strength of 0..256. Indexed by TCoverageCurve.
using TPowerCurve = std::array<int, 257>;
extern std::array<TPowerCurve, 4> PowerCurveTables;

// Part of the start-up of the bitmaps.
void BuildPowerCurveTables();

}  // namespace zazodi
