#pragma once

#include "forms/layered/layered_form.h"
#include "forms/layered/transition_effects.h"

namespace zazodi {

// A layered form that comes and goes with a transition, applied to whatever OnPaint has drawn.
class TLayeredFormEx : public TLayeredForm {
public:
    // Fully shown, or on the way in.
    bool Visible_Anim() const { return anim_phase_ == 0 || anim_speed_ < 0; }
    // Turns a running transition round where it is. The form is closed once it has faded.
    void SetVisible_Anim(bool value);

    // From 0, fully shown, to 1, fully hidden.
    float AnimPhase() const { return anim_phase_; }
    bool Animating() const { return animating_; }
    void StepAnimation(int ms);

    // A form on its way out lets the mouse through.
    bool IsSolid() const override { return TLayeredForm::IsSolid() && Visible_Anim(); }
    void Paint() override;

    float SpeedFactor = 1;
    TEffectStyle EffectStyle = TEffectStyle::Zoom;
    TPointF ZoomCenter;

protected:
    void BeforeDestruction() override;

private:
    void AnimTick();
    void EndAnimation(float phase);

    float anim_phase_ = 0;
    // Phase per millisecond.
    float anim_speed_ = 0;
    bool animating_ = false;
};

}  // namespace zazodi
