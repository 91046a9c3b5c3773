#include "forms/layered/layered_form_ex.h"

#include <algorithm>

#include "runtime/timing/anim_timer_client.h"

namespace zazodi {
namespace {

constexpr float kShown = 0;
constexpr float kHidden = 1;

// Phase per millisecond: in takes 200 ms, out 400 ms.
constexpr float kShowingSpeed = -0.005F;
constexpr float kHidingSpeed = 0.0025F;

}  // namespace

void TLayeredFormEx::BeforeDestruction() {
    RemoveAnimTimerCallbacksOf(this);
    TLayeredForm::BeforeDestruction();
}

void TLayeredFormEx::SetVisible_Anim(bool value) {
    if (Destroying())
        return;
    const TKeepAlive keep(this);
    anim_speed_ = (value ? kShowingSpeed : kHidingSpeed) * SpeedFactor;
    if (value && !Visible())
        anim_phase_ = kHidden;
    animating_ = true;
    if (!AddAnimTimerCallback<&TLayeredFormEx::AnimTick>(this, true)) {
        EndAnimation(value ? kShown : kHidden);
        SetVisible(value);
    }
    if (value)
        Show();
    UpdateWindowStyle();
}

void TLayeredFormEx::AnimTick() {
    StepAnimation(GetAnimTimerSteps() * AnimTimerInterval);
}

void TLayeredFormEx::StepAnimation(int ms) {
    if (!animating_)
        return;
    anim_phase_ = std::clamp(anim_phase_ + anim_speed_ * static_cast<float>(ms), kShown, kHidden);
    // A step of no time leaves the phase at the end that it starts from, which is not the end of the transition.
    if (anim_speed_ > 0 && anim_phase_ == kHidden) {
        EndAnimation(kHidden);
        return Close();
    }
    if (anim_speed_ < 0 && anim_phase_ == kShown) {
        EndAnimation(kShown);
        UpdateWindowStyle();
    }
    Invalidate();
}

void TLayeredFormEx::EndAnimation(float phase) {
    anim_phase_ = phase;
    animating_ = false;
    RemoveAnimTimerCallback<&TLayeredFormEx::AnimTick>(this);
}

void TLayeredFormEx::Paint() {
    const TKeepAlive keep(this);
    // The effect changes the whole buffer, so all of it has to be drawn afresh.
    if (anim_phase_ > kShown)
        MarkAllDirty();
    TLayeredForm::Paint();
    AlphaMultiplier = kFullAlpha;
    ApplyTransitionEffect(BackBuffer, EffectStyle, anim_phase_, ZoomCenter);
}

}  // namespace zazodi
