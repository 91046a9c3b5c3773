/*
 * Tabulates coverage raised to powers from 1 down to 0.5, which lifts faint values.
 */
#include "graphics/power_curves.h"

#include <cmath>

#include "base/numeric.h"

namespace zazodi {

std::array<TPowerCurve, 4> PowerCurveTables;

void BuildPowerCurveTables() {
    constexpr std::array kExponents{1.0, 5.0 / 6, 2.0 / 3, 0.5};
    for (std::size_t curve = 0; curve < kExponents.size(); ++curve) {
        // With the exponent 0.5, a coverage of 64 becomes 128.
        for (int coverage = 0; coverage <= 256; ++coverage)
            PowerCurveTables[curve][coverage] = Round(std::pow(coverage / 256.0, kExponents[curve]) * 256);
    }
}

}  // namespace zazodi
