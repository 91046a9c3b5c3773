// The scroller's ranges, its value and the one routine through which every move goes.
#include <algorithm>
#include <cmath>

#include "base/numeric.h"
#include "controls/metrics/ui_settings.h"
#include "controls/scroller/scroller.h"

namespace zazodi {
namespace {

constexpr float kAutoElasticZone = 300;

// Unlike std::clamp this allows low > high; `high` then wins.
double Limited(double value, double low, double high) {
    return std::min(std::max(value, low), high);
}

}  // namespace

void TQuickScroller::SetMin(double value) {
    if (value != given_min_)
        SetMinMax(value, given_max_);
}

void TQuickScroller::SetMax(double value) {
    if (value != given_max_)
        SetMinMax(given_min_, value);
}

void TQuickScroller::SetRange(double min, double max, double sel_min) {
    const TKeepAlive keep(this);
    sel_min_ = options_.Has(nbCanSelect) ? sel_min : 0;
    min_ = given_min_ = min;
    max_ = given_max_ = std::max(max, min + sel_min_);
    SetMoveRange(min_, max_);
    if (options_.Has(nbAutoElastic) && max_ > min_ && FancyAnimations >= 1) {
        const int zone = Metrics().ScaleRound(kAutoElasticZone);
        min_ = given_min_ - zone;
        max_ = given_max_ + zone;
    }
    if (shown_position_)
        shown_position_.emplace(Limited(shown_position_->Value, min_, max_));
    if (shown_length_)
        shown_length_.emplace(Limited(shown_length_->Value, sel_min_, max_ - min_));
    if (Destroying())
        return;
    SetEnabled(max_ > min_);
    if (options_.Has(nbPages))
        Layout();
}

void TQuickScroller::SetMoveRange(double min, double max) {
    const TKeepAlive keep(this);
    move_min_ = std::max(min_, min);
    move_max_ = std::min(max_, max);
    SetSelection(position_, position_ + sel_length_, true);
    UpdateKnobWidth();
}

void TQuickScroller::SetPageSize(double value) {
    if (std::exchange(page_size_, value) != value && options_.Has(nbPages))
        Layout();
}

void TQuickScroller::SetSelMin(double value) {
    if (!options_.Has(nbCanSelect) && !Loading())
        value = 0;
    value = std::min(value, max_ - min_);
    if (std::exchange(sel_min_, value) != value)
        SetSelection(position_, position_ + sel_length_, true);
}

double TQuickScroller::Clamp(double value, double length) const {
    if (options_.Has(nbInteger))
        value = std::nearbyint(value);
    const bool wraps = options_.Has(nbEndless) && !following_drag_;
    const double last = max_ - length;
    if (value < min_)
        value = wraps ? last : min_;
    if (value > last)
        value = wraps ? min_ : last;
    return value;
}

void TQuickScroller::SetPosition(double value) {
    position_ = Clamp(value, sel_length_);
    PlaceKnob();
}

void TQuickScroller::SetSelection(double a, double b, bool notify, TScrollerMoveFlags flags) {
    a = Clamp(a, 0);
    b = Clamp(b, 0);
    if (a > b)
        std::swap(a, b);
    if (b - a < sel_min_) {
        a = (a + b - sel_min_) / 2;
        b = a + sel_min_;
    }
    a = Clamp(a, b - a);
    CentralMove(a, b - a, notify, flags);
}

void TQuickScroller::CentralMove(double position, double length, bool notify, TScrollerMoveFlags flags) {
    if (Destroying())
        return;
    const TKeepAlive keep(this);
    if (flags.Has(smClampToMoveRange))
        length = Limited(position + length, move_min_, move_max_) - Limited(position, move_min_, move_max_);
    const double old_position = position_;
    const double old_length = sel_length_;
    sel_length_ = options_.Has(nbCanSelect) ? std::max(length, sel_min_) : 0;
    SetPosition(position);

    if (position_ != old_position || sel_length_ != old_length) {
        const bool smooth = flags.Has(smSmooth) && WantsSmoothing(sel_length_ != old_length);
        if (inertia_time_ != 0 && !flags.Has(smKeepInertia)) {
            StopInertia();
            if (flags.Has(smSample))
                SampleFling();
        }
        smooth ? StartSmoothing(old_position, old_length) : StopSmoothing(false);
        if (options_.Has(nbUpdateOnChange) && !Destroying())
            Update();
        if (notify && !smooth && !Destroying())
            Fire(OnChange);
    }
    if (flags.Has(smRelease))
        ReleaseDrag();
}

int TQuickScroller::ValueToPixel(double value) const {
    if (move_max_ == move_min_)
        return geometry_.TrackStart;
    const int travel = geometry_.TrackLength - geometry_.KnobInnerWidth;
    return geometry_.TrackStart + Round(travel / (move_max_ - move_min_) * (value - move_min_));
}

double TQuickScroller::PixelToValue(double pixel) const {
    const int travel = geometry_.TrackLength - geometry_.KnobInnerWidth;
    if (travel <= 0)
        return move_min_;
    return (pixel - geometry_.TrackStart) * (move_max_ - move_min_) / travel + move_min_;
}

}  // namespace zazodi
