#pragma once

#include <cstdint>
#include <vector>

namespace zazodi::kernels {

// One axis of a resampling. The source point x lands at x * factor + shift; the ends are exclusive.
struct AxisMapping {
    int source_begin;
    int source_end;
    int target_begin;
    int target_end;
    double factor;
    double shift;
};

bool IsResamplingMethod(int interpolation);

// For each target pixel that the source reaches, the run of source pixels it is made from and their weights.
struct AxisFilter {
    static constexpr int kWeightBits = 14;

    AxisFilter(const AxisMapping& mapping, int interpolation);

    int Count() const { return static_cast<int>(first_source.size()); }
    const std::int16_t* WeightsOf(int index) const { return &weights[static_cast<std::size_t>(index) * taps]; }

    int first_target = 0;
    // Even, so that weights can be applied in pairs. Taps past the end of the source weigh nothing.
    int taps = 0;
    std::vector<int> first_source;
    // Those of one pixel add up to exactly 1 << kWeightBits, so a flat area stays flat.
    std::vector<std::int16_t> weights;
};

}  // namespace zazodi::kernels
