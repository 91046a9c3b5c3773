#include "graphics/rows/color_ramp.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "base/simd.h"
#include "runtime/tools/shape_kernels.h"

namespace zazodi {
namespace {

using namespace simd;

// A whole gradient table is one block; longer ramps take several, so that nothing is allocated.
constexpr int kBlockLength = kAggGradientEntries;

// Hands out the values of a ramp from 0 to 1, block by block.
class Ramp {
public:
    Ramp(int count, float curve, bool exponential)
        : step_(1.0f / static_cast<float>(std::max(count - 1, 1))),
          // A single entry is the last one, and shows the end colour.
          position_(count == 1 ? 1 : 0),
          curve_(exponential ? 0 : curve) {
        if (exponential && count > 1) {
            factor_ = static_cast<float>(std::exp(4.0 * curve * step_));
            exponential_end_ = ExponentialEnd(count);
        }
    }

    void Next(std::span<float> block) {
        // A curve too slight or too steep for single precision has no usable end, and runs straight.
        if (std::isnormal(exponential_end_)) {
            distance_ = ExpApproachRamp(block.data(), static_cast<int>(block.size()), distance_, factor_);
            for (float& t : block)
                t /= exponential_end_;
        } else {
            for (float& t : block)
                t = Bent(static_cast<float>(position_++) * step_);
        }
    }

private:
    float ExponentialEnd(int count) const {
        float block[kBlockLength];
        float distance = 1;
        for (; count > kBlockLength; count -= kBlockLength)
            distance = ExpApproachRamp(block, kBlockLength, distance, factor_);
        ExpApproachRamp(block, count, distance, factor_);
        return block[count - 1];
    }

    float Bent(float t) const {
        const auto towards_cube = [](float x, float amount) { return x + amount * (x * x * x - x); };
        return curve_ < 0 ? 1 - towards_cube(1 - t, -curve_) : towards_cube(t, curve_);
    }

    float step_;
    int position_;
    float curve_;
    float factor_ = 1;
    float distance_ = 1;
    float exponential_end_ = 0;
};

}  // namespace

void MakeColorRamp(TAggGradientEntry* entries, int count, const TColorFloats& start, const TColorFloats& delta,
                   float curve, TRampFlags flags) {
    const auto starts = Load<F32x4>(start.data());
    const auto deltas = Load<F32x4>(delta.data());
    Ramp ramp(count, curve, flags.Has(TRampFlag::Exponential));
    float storage[kBlockLength];
    for (; count > 0; count -= kBlockLength) {
        const int length = std::min(count, kBlockLength);
        const std::span<float> block(storage, length);
        ramp.Next(block);
        if (flags.Has(TRampFlag::Bump))
            BumpShape(storage, storage, length);
        for (const float t : block)
            StoreFirst(entries++, RoundToWords(starts + t * deltas), sizeof(TAggGradientEntry));
    }
}

}  // namespace zazodi
