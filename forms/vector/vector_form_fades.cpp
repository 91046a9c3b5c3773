// TVectorForm: its colours, and the fades of focus, glow and shine.
#include <algorithm>

#include "base/numeric.h"
#include "controls/metrics/ui_settings.h"
#include "forms/dialogs/new_caption.h"
#include "forms/vector/frame_painter.h"
#include "forms/vector/vector_form.h"
#include "runtime/timing/level_fade.h"
#include "runtime/tools/color_math.h"

namespace zazodi {
namespace {

constexpr float kCloseEnough = 1.0f / 4096;
constexpr TLevelFade kGlowFade{200, 300, kCloseEnough};
constexpr TLevelFade kFocusFade{300, 600, kCloseEnough};
// The time in which the shine's progress goes from 0 to 1; a tick after 90 ms adds 0.1.
constexpr double kShineMs = 900;

// The least FancyAnimations for each effect.
constexpr int kGlowAnimations = 2;
constexpr int kModalShineAnimations = 2;
constexpr int kShowShineAnimations = 3;

// The form's alpha with the focus, and what it loses without.
struct TFrameAlpha {
    int Base;
    int Swing;
};

// By the bits of the glass state.
constexpr TFrameAlpha kFrameAlphas[] = {{256, 0}, {250, 8}, {256, 0}, {234, 20}};

}  // namespace

// --- Colours and painting

TColor TVectorForm::GetBackColor() const {
    // With full focus this is the plain colour. As the focus fades, a growing part of ColorStep is
    // added, half of it at level 0.5.
    return ColorAdd(ColorToRGB(Color()), Round((1 - focus_level_) * static_cast<float>(ColorStep)));
}

void TVectorForm::GetFrameColor(TColor& color, int& alpha) const {
    // The bits index the table directly, so they must stay within its four rows.
    const TFrameAlpha& row = kFrameAlphas[GlassState.Bits()];
    color = GetBackColor();
    // For the row {234, 20} the alpha is 234 at focus level 1, 224 at 0.5 and 214 at 0.
    alpha = row.Base + Round((focus_level_ - 1) * static_cast<float>(row.Swing));
}

// Keeps the hue of the form's colour but sets the lightness and raises a low saturation, so that
// dull colours still give a vivid glow and shine. The results are stored, and must be renewed
// whenever Color changes.
void TVectorForm::UpdateFrameColors() {
    float hue, lightness, saturation;
    ColorToHLS(ColorToRGB(Color()), hue, lightness, saturation);
    glow_color_ = HLSToColor(hue, 0.7f, std::max(saturation, 0.9f)).Opaque();
    shine_color_ = HLSToColor(hue, 0.8f, std::max(saturation, 0.8f)).Opaque();
}

void TVectorForm::CMColorChanged(TMessage& message) {
    UpdateFrameColors();
    TUnpaintedWPForm::CMColorChanged(message);
}

void TVectorForm::SetStyle(TVectorFormStyle value) {
    if (std::exchange(style_, value) != value)
        InvalidateForm();
}

void TVectorForm::Paint() {
    if (!PaintDIB())
        return;
    const TRect& border = NCBorder();
    // The thin line goes only when the border has no top and wpNoMaximizedBorder is set.
    const int line_width = border.Top == 0 && Options.Has(wpNoMaximizedBorder) ? 0 : Metrics().ThinLineWidth;
    const bool highlighted = style_ == fsSober && line_width > 0 && (border.Top > 0 || Parent());
    TFormFrameLook look{
        .Size = BoundsRect().Size(),
        .LineWidth = line_width,
        .HighlightDepth = highlighted ? Metrics().LineWidth : 0,
        .GripSize = HasSizingFrame() ? std::min(border.Right, border.Bottom) - line_width : 0,
        .GlowColor = glow_color_,
        .GlowLevel = glow_level_,
        .GlowZone = last_zone_,
        .ShineColor = shine_color_,
        .ShineProgress = shine_progress_,
    };
    GetFrameColor(look.Color, look.Alpha);
    PaintFormFrame(*PaintDIB(), look);
    TUnpaintedWPForm::Paint();
}

void TVectorForm::InvalidateFrame() {
    const int line = Metrics().ThinLineWidth;
    // The right and bottom strips are as wide as the border, to take in the grip; the other two
    // cover just the line. At height 200 with a border of 8 and a line of 1, the bottom strip is
    // 192 to 200 and the sides run from 1 to 192, so none overlap.
    const int with_grip = HasSizingFrame() ? std::max({NCBorder().Right, NCBorder().Bottom, line}) : line;
    const int bottom = Height() - with_grip;
    InvalidateFormRect({0, 0, Width(), line});
    InvalidateFormRect({0, bottom, Width(), Height()});
    InvalidateFormRect({0, line, line, bottom});
    InvalidateFormRect({Width() - with_grip, line, Width(), bottom});
}

// --- Fades

void TVectorForm::StartFocusFade() {
    if (!Destroying())
        AddAnimTimerCallback<&TVectorForm::FocusFadeTick>(this);
}

void TVectorForm::SetGlow(bool value) {
    // A glow that is on goes off even when the setting has been lowered meanwhile.
    if (value == glow_target_ || (value && FancyAnimations < kGlowAnimations))
        return;
    glow_target_ = value;
    StartFocusFade();
}

void TVectorForm::StartShine() {
    // A progress of 1 means that no shine is running. One under way is not restarted, and without
    // a top border there is none.
    if (shine_progress_ < 1 || NCBorder().Top <= 0)
        return;
    shine_progress_ = 0;
    StartFocusFade();
}

// Moves all three effects on by one step. The targets are read anew at each tick, so a change of
// focus halfway simply turns the fade round.
void TVectorForm::FocusFadeTick() {
    const float old_focus_level = focus_level_;
    glow_level_ = Faded(glow_level_, glow_target_, kGlowFade);
    focus_level_ = Options.Has(wpNoFocusAnim) ? LevelOf(Active()) : Faded(focus_level_, Active(), kFocusFade);
    shine_progress_ = std::min(static_cast<float>(shine_progress_ + GetAnimTimerElapsed() / kShineMs), 1.0f);

    // The callback is dropped only when all three effects are at rest. The repaint below still
    // follows, so the final levels are shown.
    if (glow_level_ == LevelOf(glow_target_) && focus_level_ == LevelOf(Active()) && shine_progress_ == 1)
        RemoveAnimTimerCallback<&TVectorForm::FocusFadeTick>(this);
    // Glow and shine need only the frame repainted. A new focus level changes GetBackColor, and so
    // the whole form, its caption bar and its children.
    if (focus_level_ == old_focus_level)
        return InvalidateFrame();
    InvalidateForm();
    NotifyFocusChange();
}

void TVectorForm::NotifyFocusChange() {
    // An OnFocusFX handler may destroy the form.
    const TKeepAlive keep(this);
    if (CaptionBar)
        CaptionBar->SetFocusLevel(focus_level_);
    NotifyControls(CM_PARENTCOLORCHANGED, TRUE, GetBackColor().Value);
    Fire(OnFocusFX);
}

void TVectorForm::WMNCActivate(TMessage& message) {
    TUnpaintedWPForm::WMNCActivate(message);
    // No direction is passed on, since FocusFadeTick asks Active() itself.
    StartFocusFade();
    // Windows flashes a modal form in this way when its disabled owner is clicked.
    if (message.WParam && Active() && Modal() && FancyAnimations >= kModalShineAnimations)
        StartShine();
}

void TVectorForm::CMShowingChanged(TMessage& message) {
    TUnpaintedWPForm::CMShowingChanged(message);
    if (Visible()) {
        if (FancyAnimations >= kShowShineAnimations && !Options.Has(wpNoBorderAnimOnShow) && !Maximized())
            StartShine();
        WakeAnimTimer();
    } else {
        // A hidden form is put at rest without a fade. It starts from zero focus when shown again,
        // and a progress of 1 lets StartShine work.
        RemoveAnimTimerCallback<&TVectorForm::FocusFadeTick>(this);
        glow_level_ = 0;
        focus_level_ = 0;
        shine_progress_ = 1;
    }
    NotifyFocusChange();
}

}  // namespace zazodi
