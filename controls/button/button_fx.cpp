// How a button passes between its off look and its on look.
#include <algorithm>

#include "controls/button/custom_quick_btn.h"
#include "controls/core/control_tools.h"
#include "controls/metrics/ui_settings.h"

namespace zazodi {
namespace {

constexpr int kFancyLevelForBlink = 2;
constexpr double kBlinkMs = 650;
constexpr float kLeastBlink = 1.0f / 4096;

constexpr int ProgressAt(bool on) {
    return on ? kFullFX : 0;
}

}  // namespace

void TCustomQuickBtn::SetDown(bool value) {
    if (std::exchange(down_, value) == value)
        return;
    if (value && options_.Has(tbDownArrow))
        StartBlink();
    const bool fx_shows_down = FXWhen == FX_OnPress || (HighVisibilityOn && HighVisibility() != HV_Off);
    if (fx_type_ != FX_None && fx_shows_down) {
        // Even the shortest click is seen in full.
        if (!value)
            fx_progress_ = kFullFX;
        StartFX(value, false);
    }
    Invalidate();
}

void TCustomQuickBtn::SetDownInstantly(bool value) {
    if (fx_progress_ > 0 && fx_progress_ < kFullFX)
        return SetDown(value);
    const TKeepAlive keep(this);
    const TFXType type = fx_type_;
    SetFXType(FX_None);
    SetDown(value);
    fx_target_ = value;
    fx_progress_ = ProgressAt(value);
    SetFXType(type);
}

void TCustomQuickBtn::SetFXType(TFXType value) {
    if (std::exchange(fx_type_, value) == value)
        return;
    ComputeGlyphStates();
    if (down_) {
        fx_progress_ = kFullFX;
        fx_target_ = fx_target_ || FXWhen == FX_OnPress;
    }
    ApplyHighVisibility();
}

void TCustomQuickBtn::SetHighVisibility(THighVisibilityMode value) {
    TCustomSelector::SetHighVisibility(value);
    ApplyHighVisibility();
}

void TCustomQuickBtn::ApplyHighVisibility() {
    if (HighVisibilityOn && HighVisibility() == HV_Always)
        StartFX(true, false);
}

bool TCustomQuickBtn::AnimatesFX() const {
    const bool has_window = !Reading() && !Destroying() && Parent() && Parent()->HandleAllocated();
    return has_window && FancyAnimations > 0 && (options_.Has(tbHiddenAnim) || !IsGraphicControlHidden(this));
}

void TCustomQuickBtn::StartFX(bool on, bool reverse) {
    if (fx_type_ == FX_None || (fx_reversal_pending_ && on != fx_target_))
        return;
    const bool highlighted = HighVisibility() == HV_Always || (down_ && HighVisibility() == HV_OnDown);
    fx_target_ = on || (HighVisibilityOn && highlighted && !reverse);
    fx_reversal_pending_ = reverse;
    if (AnimatesFX() && AddAnimTimerCallback<&TCustomQuickBtn::FXTick>(this, true))
        return;

    if (std::exchange(fx_reversal_pending_, false))
        fx_target_ = !fx_target_;
    fx_progress_ = ProgressAt(fx_target_);
    Invalidate();
}

void TCustomQuickBtn::SnapFX() {
    fx_progress_ = ProgressAt(fx_target_);
    FXTick();
}

void TCustomQuickBtn::StartBlink() {
    if (FancyAnimations >= kFancyLevelForBlink && !Destroying() && AddAnimTimerCallback<&TCustomQuickBtn::FXTick>(this))
        blink_ = 1;
}

void TCustomQuickBtn::FXTick() {
    const bool moving = AdvanceFX(GetAnimTimerElapsed());
    const bool blinking = FadeBlink();
    Invalidate();
    if (!moving && !blinking)
        RemoveAnimTimerCallback<&TCustomQuickBtn::FXTick>(this);
}

bool TCustomQuickBtn::TurnsBack() const {
    return fx_reversal_pending_ || (FXBlink == FX_BlinkOnPress && down_) || (FXBlink == FX_BlinkOnOver && hover_);
}

// This and FadeBlink answer whether there is more to come.
bool TCustomQuickBtn::AdvanceFX(int elapsed_ms) {
    const std::int64_t step = std::int64_t{elapsed_ms} * std::max(fx_target_ ? FXAttack : FXRelease, 1);
    fx_progress_ = static_cast<int>(std::clamp<std::int64_t>(fx_progress_ + (fx_target_ ? step : -step), 0, kFullFX));
    if (fx_progress_ != ProgressAt(fx_target_))
        return true;
    if (!TurnsBack())
        return false;
    fx_target_ = !fx_target_;
    fx_reversal_pending_ = false;
    return true;
}

bool TCustomQuickBtn::FadeBlink() {
    if (blink_ > 0)
        blink_ = static_cast<float>(blink_ * AnimTimerDecay(kBlinkMs));
    if (blink_ <= kLeastBlink)
        blink_ = 0;
    return blink_ > 0;
}

}  // namespace zazodi
