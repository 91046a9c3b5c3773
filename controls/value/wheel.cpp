// The wheel's properties, and how drags and steps become values.
#include "controls/value/wheel.h"

#include <algorithm>
#include <cmath>

#include "base/scope_exit.h"
#include "framework/drawing/canvas.h"
#include "runtime/timing/repeat_timer.h"
#include "runtime/tools/number_tools.h"

namespace zazodi {
namespace {

constexpr int kDefaultSide = 29;
constexpr int kDefaultMax = 65536;
constexpr int kLargestSmallRange = 32;

// MoveSpeed counts in these parts of a value.
constexpr int kSpeedPerValue = 16;
constexpr int kDetentPixels = 20;
constexpr int kDelayedChangeMs = 60;

constexpr int kSmallRangeFirstDelayMs = 240;
constexpr int kSmallRangeRepeatMs = 60;
constexpr int kLargeRangeRepeatMs = 30;
// The pace of page steps doubles with each of these many pixels that the pointer lies further out.
constexpr float kPageDoublingPixels = 32;
// Below this the steps grow instead of coming sooner.
constexpr double kShortestPageIntervalMs = 6;

// Whether the way from `from` to `to` meets `mark` somewhere between its ends.
bool Crosses(std::int64_t from, std::int64_t to, std::int64_t mark) {
    // Both ends are excluded, so a step that starts on a mark can leave it.
    return std::min(from, to) < mark && mark < std::max(from, to);
}

}  // namespace

void TCustomWheel::SetUp() {
    TCustomSelector::SetUp();
    Canvas()->FreeUnusedResources();
    SetQuickFlag(qfBuffered, true);
    SetBounds(Left(), Top(), kDefaultSide, kDefaultSide);
    SetMax(kDefaultMax);
    Touch.InteractiveGestureOptions = igoParentPassthrough;
    Touch.InteractiveGestures = {igZoom, igRotate, igTwoFingerTap};
    Touch.SetTabletOptions(toPressAndHold);
}

void TCustomWheel::TearDown() {
    // Ends a press that is still running, while the wheel is whole. The timers go next, so that no
    // tick reaches a destroyed wheel.
    if (pressed_)
        MouseUp(mbLeft, {}, 0, 0);
    StopRepeatTimerOf(this);
    TCustomSelector::TearDown();
}

void TCustomWheel::Loaded() {
    TCustomSelector::Loaded();
    if (!IsSmallRange())
        options_.Include(wwSmoothing);
    UpdateDisplay();
}

void TCustomWheel::SetOptions(TWheelOptions value) {
    if (value == options_)
        return;
    // SetDefaultValue is what turns the default into a pause value, so it has to run again when
    // wwPause changes.
    if (std::exchange(options_, value).Has(wwPause) != value.Has(wwPause))
        SetDefaultValue(DefaultValue());
    // Sets nothing new, but makes SetRange compute inv_pos_range_ again under the new options.
    SetMin(Min());
    Invalidate();
}

void TCustomWheel::SetMouseButton(TMouseButton value) {
    mouse_button_ = value;
    // Ctrl or the button that does not drag slows the drag down.
    SlowMotionKeys = {ssCtrl, value == mbLeft ? ssRight : ssLeft};
}

void TCustomWheel::SetHotSideX(int value) {
    hot_side_.X = value;
    UpdateClientRect();
}

void TCustomWheel::SetHotSideY(int value) {
    hot_side_.Y = value;
    UpdateClientRect();
}

void TCustomWheel::UpdateClientRect() {
    TCustomSelector::UpdateClientRect();
    ClientArea = ClientArea.Grown(hot_side_.X, hot_side_.Y);
}

void TCustomWheel::ChangeScale(int m, int d) {
    if (m != d)
        hot_side_ = {static_cast<int>(MulDiv64(m, hot_side_.X, d)), static_cast<int>(MulDiv64(m, hot_side_.Y, d))};
    TCustomSelector::ChangeScale(m, d);
}

void TCustomWheel::SetRange(TRangeEnd end, int value) {
    TCustomSelector::SetRange(end, value);
    const std::int64_t length = EffectiveMax() - Min();
    inv_pos_range_ = length > 0 ? 1 / static_cast<double>(length) : 0;
}

bool TCustomWheel::IsSmallRange() const {
    // 0 to 32 is still small, 0 to 33 is not.
    return RangeLength() <= kLargestSmallRange;
}

void TCustomWheel::SetDefaultValue(int value) {
    TCustomSelector::SetDefaultValue(value);
    // The default replaces all other pause values.
    if (options_.Has(wwPause) && HasDefaultValue())
        SetPauseValues({value});
}

void TCustomWheel::SetPauseValues(std::vector<int> values) {
    pause_values_ = std::move(values);
    Invalidate();
}

bool TCustomWheel::IsAtPauseValue() const {
    return std::ranges::find(pause_values_, Value()) != pause_values_.end();
}

void TCustomWheel::UpdateValue(int value, bool notify) {
    const int old_value = Value();
    StoreValue(ClampToRange(value));
    UpdateDisplay();
    // Comes last, so the handler sees the new value stored. A value that is clamped back to the
    // old one, such as 12 on a wheel standing at its Max of 10, fires nothing.
    if (notify && Value() != old_value)
        Fire(OnChange);
}

void TCustomWheel::SetValueWrapped(std::int64_t value, bool notify, bool smooth) {
    const TKeepAlive keep(this);
    const ScopedValue unsmoothed(skip_smoothing_, !smooth);
    UpdateValue(options_.Has(wwEndless) ? WrapToRange(value) : ClampToRange(value), notify);
}

double TCustomWheel::UnitsPerValue() const {
    // Positions are counted in units fine enough for slow motion: a SlowMotionDiv of 10 makes 160
    // units per value.
    return static_cast<double>(SlowMotionDiv) * kSpeedPerValue;
}

double TCustomWheel::PosOfValue(int value) const {
    return (static_cast<double>(value) - Min()) * UnitsPerValue();
}

double TCustomWheel::PauseWidth() const {
    // MoveBy scales pixels by the same two factors, so a detent takes 20 pixels to cross at normal
    // speed.
    return pause_bypass_ ? 0 : static_cast<double>(MoveSpeed) * kDetentPixels * SlowMotionDiv;
}

// Sets acc_ to the position that WithoutDetents maps back to Value. With Min 0, MoveSpeed 16,
// SlowMotionDiv 10 and a pause at 50, the value 60 gives 9600 plus a detent of 3200, so 12800. A
// pause at Value itself counts as passed.
void TCustomWheel::SyncPosition() {
    PressValue = Value();
    const auto passed = std::ranges::count_if(pause_values_, [&](int pause) { return pause <= Value(); });
    acc_ = PosOfValue(Value()) + static_cast<double>(passed) * PauseWidth();
    at_pause_ = !pause_bypass_ && IsAtPauseValue();
}

// Takes the detents out of a position, and needs the pause values in ascending order. With a pause
// at 8000 and a width of 3200, positions from 8000 to 11200 all give 8000, and 12800 gives 9600.
double TCustomWheel::WithoutDetents(double position) const {
    for (const int pause : pause_values_) {
        const double detent_start = PosOfValue(pause);
        if (position < detent_start + PauseWidth())
            return std::min(position, detent_start);
        position -= PauseWidth();
    }
    return position;
}

void TCustomWheel::MoveBy(double delta, TShiftState shift) {
    // A divisor below 1 would leave UnitsPerValue zero or negative, and positions are divided by
    // it.
    if (delta == 0 || SlowMotionDiv < 1)
        return;
    delta *= MoveSpeed;
    // Slow motion is the lack of this factor: at MoveSpeed 16, a pixel is one value normally and
    // 1/SlowMotionDiv of one with a slow-motion key.
    if (!shift.HasAny(SlowMotionKeys))
        delta *= SlowMotionDiv;
    acc_ += delta;

    if (options_.Has(wwEndless)) {
        if (RangeLength() < 0)
            return;
        // A full turn includes the detents, or the position would drift from the value at each
        // pass.
        const double turn = static_cast<double>(RangeLength() + 1) * UnitsPerValue() +
                            static_cast<double>(pause_values_.size()) * PauseWidth();
        // Rounding down brings negative positions in from the top: with 0 to 99, 160 units per
        // value and no pauses, a turn is 16000, and -160 becomes 15840, the value 99.
        acc_ -= std::floor(acc_ / turn) * turn;
    }
    // A drag that starts on a pause starts at the top of its detent, yet leaves it at once in both directions.
    if (std::exchange(at_pause_, false) && delta < 0)
        acc_ -= PauseWidth();

    // A handler of OnChange may destroy the wheel, and Destroying is asked afterwards.
    const TKeepAlive keep(this);
    const bool smooth = shift.Has(ssTouch) || options_.Has(wwTweakSmoothing);
    SetValueWrapped(Round64(WithoutDetents(acc_) / UnitsPerValue()) + Min(), true, smooth);
    if (options_.Has(wwDelayedChange) && !Destroying()) {
        // Each movement starts the wait afresh, so OnRelease fires once the drag has rested for
        // kDelayedChangeMs.
        StopRepeatTimer<&TCustomWheel::DelayedChangeTick>(this);
        StartRepeatTimer<&TCustomWheel::DelayedChangeTick>(kDelayedChangeMs, this);
    }
}

void TCustomWheel::DelayedChangeTick() {
    // Stopping the repeating timer first makes it fire once.
    StopRepeatTimer<&TCustomWheel::DelayedChangeTick>(this);
    Fire(OnRelease);
}

std::int64_t TCustomWheel::StepOf(std::int64_t units) const {
    if (units == 0)
        return 0;
    // At least one value, however slow: at MoveSpeed 4 one unit gives 1, at 64 two units give 8.
    const std::int64_t size = std::max<std::int64_t>(1, MoveSpeed * std::abs(units) / kSpeedPerValue);
    return units > 0 ? size : -size;
}

void TCustomWheel::WheelStep(int units) {
    std::int64_t target = Value() + StepOf(units);
    for (const int pause : pause_values_) {
        // Each hit shortens the step, so the nearest pause wins in either direction. From 30 to 10
        // with pauses at 15 and 25, the target becomes 15, then 25.
        if (Crosses(Value(), target, pause))
            target = pause;
    }
    SetValueWrapped(target, true, true);
}

void TCustomWheel::JumpToPause(int direction) {
    const std::vector<int>& pauses = pause_values_;
    const bool endless = options_.Has(wwEndless);
    // There would be neither an end nor a pause to go to, and front() needs an element.
    if (endless && pauses.empty())
        return;
    int target = 0;
    if (direction > 0) {
        // Both searches need sorted pauses and pass over one that equals Value, so a jump from a
        // pause moves on to its neighbour.
        const auto next = std::ranges::upper_bound(pauses, Value());
        target = next != pauses.end() ? *next : endless ? pauses.front() : Max();
    } else {
        const auto next = std::ranges::lower_bound(pauses, Value());
        target = next != pauses.begin() ? next[-1] : endless ? pauses.back() : Min();
    }
    SetValueWrapped(target, true, true);
}

int TCustomWheel::GetRepeatDelay(TRepeatDelay which) const {
    if (!IsSmallRange())
        return kLargeRangeRepeatMs;
    return which == rdFirst ? kSmallRangeFirstDelayMs : kSmallRangeRepeatMs;
}

// The sign of page_dir_ gives the direction and its size the distance. The shorter interval is
// handed back to the caller through the reference.
void TCustomWheel::PageStep(int& interval) {
    if (page_dir_ == 0)
        return;
    int units = page_dir_ > 0 ? 1 : -1;
    if (const int multiplier = std::abs(page_dir_); multiplier > 1) {
        const double halvings = (multiplier - 1.0) / Metrics().TrueScaleFloat(kPageDoublingPixels);
        double pace = std::max(interval * std::exp2(-halvings), 1.0);
        // Doubling the wait and the units together keeps the speed. If kPageDoublingPixels scales
        // to 32, a distance of 97 halves 30 ms three times to 3.75, which becomes 7.5 ms with 2
        // units. As pace starts at 1 or more, units stay at 8 or below.
        for (; pace < kShortestPageIntervalMs; pace *= 2)
            units *= 2;
        interval = Round(pace);
    }
    std::int64_t target = Value() + StepOf(units);
    // Paging stops on the pressed value instead of jumping past it; MaxInt means that there is
    // none.
    if (PressValue != MaxInt && Crosses(Value(), target, PressValue))
        target = PressValue;

    const TKeepAlive keep(this);
    const bool smooth = options_.Has(wwTweakSmoothing);
    SetValueWrapped(target, true, smooth);
    if (!smooth)
        StopSmoothing();
}

}  // namespace zazodi
