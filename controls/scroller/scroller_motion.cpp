// What goes on after a move: smoothing, inertia, the elastic zones and snapping.
#include <algorithm>
#include <chrono>
#include <cmath>

#include "controls/metrics/ui_settings.h"
#include "controls/scroller/scroller.h"

namespace zazodi {
namespace {

constexpr double kRestThreshold = 0x1p-20;
constexpr double kIntegerRestThreshold = 0.5;

// The "Smoothing factor" at which smoothing takes the whole of SmoothingTime.
constexpr double kFullSmoothingFactor = 256;
constexpr double kSmootherParam = 0.999;
constexpr int kElasticInertiaMs = 250;

// A steady clock, so that setting the system time during a drag cannot distort the speed of a
// fling.
std::int64_t NowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// How far past the rest range a value is shown that lies `excess` into an elastic zone.
double ElasticExcess(double excess, double zone) {
    constexpr double kStiffness = 4;
    constexpr double kReach = 0.125;
    // Starts at half the pace of the pointer and flattens out from there. In a zone of 100, an
    // excess of 10 shows as about 4.8 and one of 100 as about 16.6. Without a zone the excess
    // passes unchanged, which also avoids dividing by zero.
    return zone > 0 ? std::atan(excess / zone * kStiffness) * kReach * zone : excess;
}

}  // namespace

double TQuickScroller::GetDisplayValue() const {
    // The squeeze below affects what is shown, while position_ keeps the true value.
    const double value = shown_position_ ? std::clamp(shown_position_->Value, min_, max_) : position_;
    if (options_.Has(nbElastic) && value < move_min_)
        return move_min_ - ElasticExcess(move_min_ - value, move_min_ - min_);
    if (options_.Has(nbElastic) && value > move_max_)
        return move_max_ + ElasticExcess(value - move_max_, max_ - move_max_);
    return value;
}

double TQuickScroller::RestThreshold() const {
    return options_.Has(nbInteger) ? kIntegerRestThreshold : kRestThreshold;
}

void TQuickScroller::SetSmoothingTime(int value) {
    smoothing_time_ = value;
    StopSmoothing(true);
}

bool TQuickScroller::WantsSmoothing(bool length_changed) const {
    // The sign of smoothing_time_ selects a mode: a negative time smooths changes of length too, a
    // positive one steps aside for them, and zero turns smoothing off.
    return SmoothingFactor > 0 && (smoothing_time_ < 0 || (smoothing_time_ > 0 && !length_changed));
}

void TQuickScroller::StartSmoothing(double position, double length) {
    // A run under way needs no restart, since SmoothTick reads position_ and sel_length_ afresh on
    // each tick and so follows a new target.
    if (shown_position_ || Destroying())
        return;
    // At a factor of 256 this is the smoothing time counted in timer intervals, at 128 half of
    // that. Multiplying by 1.0 first keeps the whole product out of int arithmetic.
    const double ticks = std::abs(1.0 * smoothing_time_) * SmoothingFactor / (AnimTimerInterval * kFullSmoothingFactor);
    SetupSmoother(smoother_, skTwoPoles, ticks, kSmootherParam);
    shown_position_.emplace(position);
    if (smoothing_time_ < 0)
        shown_length_.emplace(length);
    if (!AddAnimTimerCallback<&TQuickScroller::SmoothTick>(this, /*call_now=*/true))
        StopSmoothing(true);
}

void TQuickScroller::SmoothTick() {
    // Without a smoothed length every tick reports a change. With one, a tick reports only if the
    // position or the length has moved.
    bool changed = !shown_length_;
    bool arrived = true;
    const auto follow = [&](TSmoothed& shown, double target) {
        const double before = shown.Value;
        // One filter step for each timer step that has elapsed, so late ticks catch up.
        for (int steps = GetAnimTimerSteps(); steps > 0; --steps)
            shown.Value = SmootherStep(smoother_, shown.State, target);
        changed |= shown.Value != before;
        arrived &= std::abs(shown.Value - target) <= RestThreshold();
    };
    if (shown_position_)
        follow(*shown_position_, position_);
    if (shown_length_)
        follow(*shown_length_, sel_length_);
    // Stops without notifying, because the OnChange below already reports the final values. The
    // event stays last, as its handler may start a new move.
    if (arrived)
        StopSmoothing(false);
    if (changed)
        Fire(OnChange);
}

void TQuickScroller::StopSmoothing(bool notify) {
    if (!shown_position_)
        return;
    RemoveAnimTimerCallback<&TQuickScroller::SmoothTick>(this);
    // Compared before the resets, after which the displayed values are the real ones and the
    // difference is lost.
    const bool behind = shown_position_->Value != position_ || GetDisplayLength() != sel_length_;
    shown_position_.reset();
    shown_length_.reset();
    if (notify && behind)
        Fire(OnChange);
}

void TQuickScroller::SetInertiaTime(int value) {
    inertia_time_ = value;
    StopInertia();
}

void TQuickScroller::SampleFling() {
    fling_.Sample(position_, NowMs());
}

void TQuickScroller::ReleaseDrag() {
    const TKeepAlive keep(this);
    if (Destroying() || !Fire(OnRelease))
        return;
    const bool may_fly = inertia_time_ != 0 && FancyAnimations >= 1;
    // Speed per tick, the unit in which InertiaTick adds it to the position. It is worked out
    // before the samples are cleared.
    velocity_ = may_fly ? fling_.Velocity(position_, NowMs()) * AnimTimerInterval : 0;
    fling_.Clear();
    if (std::abs(velocity_) > RestThreshold())
        AddAnimTimerCallback<&TQuickScroller::InertiaTick>(this, /*call_now=*/true);
    else
        SnapBack();
    SnapToPage();
}

void TQuickScroller::InertiaTick() {
    const TKeepAlive keep(this);
    // Inside an elastic zone the decay time is cut to at most 250 ms, so a fling brakes sooner
    // there.
    velocity_ *= AnimTimerDecay(IsOutsideMoveRange() ? std::min(inertia_time_, kElasticInertiaMs) : inertia_time_);
    MoveTo(position_ + velocity_, true, {smSmooth, smKeepInertia});
    if (std::abs(velocity_) < RestThreshold()) {
        StopInertia();
        SnapToPage();
    }
}

void TQuickScroller::StopInertia() {
    // The false result when no glide was running keeps SnapBack from moving a scroller at rest.
    if (!RemoveAnimTimerCallback<&TQuickScroller::InertiaTick>(this))
        return;
    fling_.Clear();
    SnapBack();
}

void TQuickScroller::SnapBack() {
    if (options_.Has(nbElastic) && IsOutsideMoveRange())
        MoveTo(position_ < move_min_ ? move_min_ : move_max_, true, smSmooth);
}

void TQuickScroller::SnapToPage() {
    // Halves go to the even page under the default rounding mode: with pages of 100, both 150 and
    // 250 snap to 200. The test for zero guards the division.
    if (options_.HasAny({nbPages, nbSnapToPage}) && page_size_ != 0)
        MoveTo(std::nearbyint(position_ / page_size_) * page_size_, true, {smSmooth, smKeepInertia});
}

}  // namespace zazodi
