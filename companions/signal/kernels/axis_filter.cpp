#include "companions/signal/kernels/axis_filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <span>

#include "base/numeric.h"
#include "companions/abi/signal_library.h"

namespace zazodi::kernels {
namespace {

// Factors are quotients of sizes, so an edge meant to be whole is often off by a rounding error.
constexpr double kTolerance = 1e-7;
constexpr double kLanczosLobes = 3;

int FloorWithin(double value, int low, int high) {
    return Trunc(std::clamp<double>(value, low, high));
}

double Sinc(double x) {
    const double angle = x * std::numbers::pi;
    return angle == 0 ? 1 : std::sin(angle) / angle;
}

// The weight of a source pixel by the distance of its centre from the point sampled.
class Kernel {
public:
    Kernel(int method, double factor) : method_(method), footprint_(1 / factor), stretch_(std::max(1.0, footprint_)) {}

    // Nothing at this distance or beyond has any weight.
    double Radius() const {
        switch (method_) {
        case ippInterNearest:
            return 0.5;
        case ippInterLinear:
            return 1;
        case ippInterSuper:
            return (footprint_ + 1) / 2;
        default:
            return kLanczosLobes * stretch_;
        }
    }

    double operator()(double distance) const {
        const double inside = Radius() - distance;
        switch (method_) {
        case ippInterNearest:
            return 1;
        case ippInterLinear:
            return std::max(inside, 0.0);
        case ippInterSuper:
            return std::clamp(inside, 0.0, std::min(footprint_, 1.0));
        default:
            return inside > 0 ? Sinc(distance / stretch_) * Sinc(distance / stretch_ / kLanczosLobes) : 0;
        }
    }

private:
    int method_;
    double footprint_;  // of a target pixel, in source pixels
    double stretch_;
};

// Rounds the running total rather than each weight, so that no error builds up.
void Quantise(std::span<const double> exact, std::int16_t* weights) {
    constexpr int kOne = 1 << AxisFilter::kWeightBits;
    const double total = std::accumulate(exact.begin(), exact.end(), 0.0);
    const double scale = total > 0 ? kOne / total : 0;
    double running = 0;
    int given = 0;
    for (const double weight : exact.first(exact.size() - 1)) {
        running += weight;
        const int due = Round(running * scale);
        *weights++ = static_cast<std::int16_t>(due - given);
        given = due;
    }
    *weights = static_cast<std::int16_t>(kOne - given);
}

}  // namespace

bool IsResamplingMethod(int interpolation) {
    const int method = interpolation & ~ippSubpixelEdge;
    return method == ippInterNearest || method == ippInterLinear || method == ippInterSuper ||
           method == ippInterLanczos;
}

AxisFilter::AxisFilter(const AxisMapping& mapping, int interpolation) {
    const auto [source_begin, source_end, target_begin, target_end, factor, shift] = mapping;

    // How much of a target pixel at either end the source must cover.
    const double needed = interpolation & ippSubpixelEdge ? kTolerance : 0.5 - kTolerance;
    first_target = FloorWithin(source_begin * factor + shift + needed, target_begin, target_end);
    const int end = FloorWithin(source_end * factor + shift + 1 - needed, first_target, target_end);
    first_source.resize(end - first_target);

    const Kernel kernel(interpolation & ~ippSubpixelEdge, factor);
    const int run = FloorWithin(std::ceil(2 * kernel.Radius()), 1, source_end - source_begin);
    taps = run + run % 2;
    weights.resize(first_source.size() * taps);

    std::vector<double> exact(run);
    for (int i = 0; i < Count(); ++i) {
        const double point = std::clamp<double>((first_target + i + 0.5 - shift) / factor, source_begin, source_end);
        const int first = FloorWithin(point - kernel.Radius() + 0.5 + kTolerance, source_begin, source_end - run);
        for (int tap = 0; tap < run; ++tap)
            exact[tap] = kernel(std::abs(first + tap + 0.5 - point));
        first_source[i] = first;
        Quantise(exact, &weights[static_cast<std::size_t>(i) * taps]);
    }
}

}  // namespace zazodi::kernels
