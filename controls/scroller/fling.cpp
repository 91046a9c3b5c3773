#include "controls/scroller/fling.h"

namespace zazodi {
namespace {

constexpr int kSampleIntervalMs = 24;
// Time beyond this counts more and more, so that a drag which came to rest before the release does not fly off.
constexpr double kFreshMs = 50;
constexpr double kStalenessMs = 10;

}  // namespace

void TFlingSampler::Sample(double position, std::int64_t now) {
    if (previous_ && now - current_.Time < kSampleIntervalMs)
        return;
    const TSample sample{position, now};
    previous_ = previous_ ? current_ : sample;
    current_ = sample;
}

double TFlingSampler::Velocity(double position, std::int64_t now) const {
    if (!previous_ || now - previous_->Time < kSampleIntervalMs)
        return 0;
    auto elapsed = static_cast<double>(now - previous_->Time);
    if (elapsed > kFreshMs) {
        const double staleness = (elapsed - kFreshMs) / kStalenessMs + 1;
        elapsed = kFreshMs + (staleness * staleness - 1) * kStalenessMs;
    }
    return (position - previous_->Position) / elapsed;
}

}  // namespace zazodi
