// What the animation clock moves in a wheel: the displayed position and the FX level.
#include <algorithm>
#include <cmath>

#include "controls/core/control_tools.h"
#include "controls/metrics/ui_settings.h"
#include "controls/value/wheel.h"

namespace zazodi {
namespace {

// A fraction of the whole range: the glide ends within half a thousandth of it, and StopSmoothing
// covers the rest.
constexpr double kArrivedDistance = 0.0005;

constexpr double kFXRiseMs = 300;
constexpr double kFXFallMs = 900;
// How near to an end the level must come for a blink to turn round, and for a fade to be over.
constexpr float kFXTurnDistance = 1.0f / 64;
constexpr float kFXRestDistance = 1.0f / 2048;

}  // namespace

double TCustomWheel::TargetPos() const {
    // The cast comes before the subtraction so that a wide range cannot overflow an int. With Min
    // 0 and Max 10, the value 5 gives 0.5; on an endless wheel the value 10 gives 10/11, because
    // position 1 is Min again.
    return (static_cast<double>(Value()) - Min()) * inv_pos_range_;
}

void TCustomWheel::SetDisplayPosition(double pos) {
    display_pos_ = pos;
    DisplayChanged();
}

void TCustomWheel::UpdateDisplay() {
    if (display_pos_ == TargetPos() || Destroying())
        return;
    if (options_.Has(wwSmoothing) && !skip_smoothing_ && SmoothingFactor > 0 && !IsGraphicControlHidden(this))
        AddAnimTimerCallback<&TCustomWheel::SmoothTick>(this);
    else
        SetDisplayPosition(TargetPos());
}

void TCustomWheel::SmoothTick() {
    const bool endless = options_.Has(wwEndless);
    for (int steps = GetAnimTimerSteps(); steps > 0; --steps) {
        double distance = TargetPos() - display_pos_;
        // Takes the shorter way round: from 0.9 to 0.1 the distance is -0.8, and subtracting the
        // rounded -1 makes it +0.2.
        if (endless)
            distance -= Round(distance);
        // A value left outside a changed range can never be reached by a position that stays within 0..1.
        const double next = display_pos_ + distance * AnimSmoothingCoef;
        // Adding 1 first keeps fmod's result from going negative: a next position of -0.05 becomes
        // 0.95.
        const double limited = endless ? std::fmod(next + 1, 1) : std::clamp(next, 0.0, 1.0);
        if (std::abs(distance) < kArrivedDistance || limited == display_pos_) {
            StopSmoothing();
            return;
        }
        SetDisplayPosition(limited);
    }
}

void TCustomWheel::StopSmoothing() {
    if (RemoveAnimTimerCallback<&TCustomWheel::SmoothTick>(this))
        SetDisplayPosition(TargetPos());
}

void TCustomWheel::SetHover(bool value) {
    if (std::exchange(pressed_, value) == value)
        return;
    // FX_OnOver without a blink is left to FollowHoverWithFX, so that a release under the pointer
    // does not darken the wheel.
    if (FXWhen == FX_OnPress || (FXWhen == FX_OnOver && FXBlink != FX_NoBlink))
        SetFXTarget(value);
}

void TCustomWheel::FollowHoverWithFX(bool on) {
    if (FXWhen == FX_OnOver)
        SetFXTarget(on);
}

void TCustomWheel::SetFXTarget(bool on) {
    if (on == fx_on_ || (on && options_.Has(wwShowDisabled)) || Destroying())
        return;
    fx_on_ = on;
    // The level goes to its end at once, but the tick is still needed to repaint.
    if (FancyAnimations <= 0)
        fx_level_ = on ? 1 : 0;
    AddAnimTimerCallback<&TCustomWheel::FXTick>(this, /*call_now=*/true);
}

void TCustomWheel::FXTick() {
    fx_on_ ? RaiseFX() : LowerFX();
    DisplayChanged();
}

void TCustomWheel::RaiseFX() {
    fx_level_ = static_cast<float>((fx_level_ - 1.0) * AnimTimerDecay(kFXRiseMs) + 1);
    const bool blinks = FXBlink != FX_NoBlink && (!pressed_ || FXWhen == FX_OnDemand);
    // Only the direction changes here. The callback stays registered, so the next tick goes on
    // with LowerFX. A held wheel does not turn round, except with FX_OnDemand.
    if (blinks && fx_level_ >= 1 - kFXTurnDistance) {
        fx_on_ = false;
    } else if (fx_level_ >= 1 - kFXRestDistance) {
        fx_level_ = 1;
        RemoveAnimTimerCallback<&TCustomWheel::FXTick>(this);
    }
}

void TCustomWheel::LowerFX() {
    fx_level_ = static_cast<float>(fx_level_ * AnimTimerDecay(kFXFallMs));
    const bool blinks = (FXBlink == FX_BlinkOnOver && hovered_) || (pressed_ && FXWhen != FX_OnDemand);
    // The turn comes at 1/64, well above the rest level of 1/2048, so a blinking wheel rises again
    // before the fade can remove its callback.
    if (blinks && !options_.Has(wwShowDisabled) && fx_level_ <= kFXTurnDistance) {
        fx_on_ = true;
    } else if (fx_level_ <= kFXRestDistance) {
        fx_level_ = 0;
        RemoveAnimTimerCallback<&TCustomWheel::FXTick>(this);
    }
}

}  // namespace zazodi
