/*
 * Implements the font layer and the canvas layer of the quick controls. The quick font is made on
 * demand and follows the parent's for as long as ParentFont holds; changing it directly ends that.
 * The canvas layer fades a control to its disabled look by moving one signed level on each tick of
 * the shared animation timer and turning it into paint alpha. Ticks must be removed before the
 * control goes, which TearDown sees to.
 */
#include "controls/core/quick_control_base.h"

#include <cmath>

#include "base/numeric.h"
#include "controls/core/control_tools.h"
#include "controls/core/quick_win_control.h"
#include "controls/paint/invalidation.h"
#include "graphics/dib_types.h"
#include "graphics/fonts/quick_font.h"
#include "runtime/timing/anim_timer_client.h"
#include "runtime/tools/smoothing.h"

namespace zazodi {
namespace {

// How much paint alpha a fully dimmed control loses. A fade ends within one such step of its goal.
constexpr int kFadeDepth = 156;
// About 0.0064, the level that corresponds to one unit of alpha.
constexpr double kFadeStep = 1.0 / kFadeDepth;
constexpr double kDimMs = 600;
constexpr double kRecoverMs = 300;

bool IsHidden(TControl* control) {
    const TWinControl* const windowed = control->AsWinControl();
    return windowed ? IsControlHidden(windowed) : IsGraphicControlHidden(control);
}

}  // namespace

template <typename Base>
TQuickControlBase<Base>::TQuickControlBase(TQuickFlags flags) : TQuickFlagsHolder(flags) {
    this->ControlStyle.Include(csOpaque);
}

template <typename Base>
TQuickControlBase<Base>::~TQuickControlBase() = default;

template <typename Base>
void TQuickControlBase<Base>::SetQuickFlags(TQuickFlags flags) {
    this->ControlStyle.Set(csQuickTransparent, flags.Has(qfTransparent));
    // Kept the opposite of csQuickTransparent, so that a transparent control does not claim to
    // cover its background.
    this->ControlStyle.Set(csOpaque, !flags.Has(qfTransparent));
    StoreQuickFlags(this, flags);
}

template <typename Base>
TQuickFont& TQuickControlBase<Base>::CreateQuickFont() {
    if (!quick_font_) {
        quick_font_ = std::make_unique<TQuickFont>(this);
        // Hooked up after construction, so that the font's initial values do not count as a
        // change. The font belongs to the control, so the captured pointer stays valid.
        quick_font_->OnChange = [this](TQuickFont*) {
            // Values read from a layout are no choice against the parent's font, so they leave
            // ParentFont alone.
            if (!this->Reading())
                this->StoreParentFont(false);
            this->Perform(CM_FONTCHANGED);
        };
    }
    return *quick_font_;
}

template <typename Base>
void TQuickControlBase<Base>::SetQuickFont(const TQuickFont& value) {
    CreateQuickFont().AssignFont(value);
    this->Invalidate();
}

// Null both for a parent of another kind and for one that has no quick font yet.
template <typename Base>
const TQuickFont* TQuickControlBase<Base>::ParentQuickFont() const {
    const auto* const parent = dynamic_cast<const TQuickWinControl*>(this->Parent());
    return parent ? parent->QuickFont() : nullptr;
}

template <typename Base>
bool TQuickControlBase<Base>::IsQuickFontStored() const {
    return !this->ParentFont() || !ParentQuickFont();
}

template <typename Base>
void TQuickControlBase<Base>::CMParentFontChanged(TMessage& message) {
    Base::CMParentFontChanged(message);
    // IsQuickFontStored is false only when the parent has a quick font, which makes the
    // dereference below valid. While loading, the font is left for Loaded to settle.
    if (quick_font_ && !this->Loading() && !IsQuickFontStored()) {
        quick_font_->AssignFont(*ParentQuickFont());
        // Must follow AssignFont, whose change notice clears ParentFont.
        this->StoreParentFont(true);
    }
}

template <typename Base>
void TQuickControlBase<Base>::Loaded() {
    Base::Loaded();
    if (!quick_font_)
        return;
    if (this->ParentFont())
        this->Perform(CM_PARENTFONTCHANGED);
    else
        quick_font_->SyncWithTFont(&this->Font());
}

template <typename Base>
void TQuickControlBase<Base>::ChangeScale(int m, int d) {
    // A font that follows the parent gets its size from there and would otherwise be scaled twice.
    // A height of 16 scaled by 144 / 96 becomes 24.
    if (quick_font_ && !this->ParentFont())
        quick_font_->SetHeight(quick_font_->Height() * static_cast<float>(m) / static_cast<float>(d));
    Base::ChangeScale(m, d);
}

template <typename Base>
void TQuickCanvasOwner<Base>::SetUp() {
    // Comes first because QuickCanvas() casts the canvas unchecked, so whatever the base class
    // sets up may already use it.
    InstallQuickCanvas(this);
    Base::SetUp();
}

template <typename Base>
void TQuickCanvasOwner<Base>::TearDown() {
    Base::TearDown();
    // Comes last, so that ticks added during the base class's teardown go too.
    RemoveAnimTimerCallbacksOf(this);
}

template <typename Base>
void TQuickCanvasOwner<Base>::SetShowDisabled(bool value) {
    if (value == show_disabled_)
        return;
    show_disabled_ = value;
    if (IsHidden(this) || this->Destroying()) {
        // Through the tick, so that descendants hear of the jump too.
        fade_level_ = value ? 1 : 0;
        DisabledFadeTick();
    } else {
        // The sign gives the direction and the size gives the dimming. Turning back at 0.4
        // continues from -0.4, which has the same alpha, so nothing jumps.
        fade_level_ = value ? std::abs(fade_level_) : -std::abs(fade_level_);
        AddAnimTimerCallback<&TQuickCanvasOwner::DisabledFadeTick>(this, true);
    }
}

template <typename Base>
void TQuickCanvasOwner<Base>::DisabledFadeTick() {
    const double goal = show_disabled_ ? 1 : 0;
    if (fade_level_ == goal)
        return FinishFade();
    const double decay = OnePercentDecay(GetAnimTimerElapsed(), show_disabled_ ? kDimMs : kRecoverMs);
    const auto level = static_cast<float>((fade_level_ - goal) * decay + goal);
    // The level climbs in both directions, from 0 to 1 or from -1 to 0, so one comparison serves
    // both. The decay only approaches its goal, and this step ends it.
    if (level >= goal - kFadeStep)
        FinishFade();
    else
        ApplyFadeLevel(level);
}

template <typename Base>
void TQuickCanvasOwner<Base>::FinishFade() {
    RemoveAnimTimerCallback<&TQuickCanvasOwner::DisabledFadeTick>(this);
    // Sets the exact goal, so that no remainder of the fade stays in the alpha.
    ApplyFadeLevel(show_disabled_ ? 1 : 0);
}

template <typename Base>
void TQuickCanvasOwner<Base>::ApplyFadeLevel(float level) {
    fade_level_ = level;
    // A level of 0.5 or -0.5 takes off 78, and a full one 156.
    SetPaintAlpha(this, kFullAlpha - Round(std::abs(level) * kFadeDepth));
}

// The member templates are defined in this source file, so a control built on any other base needs
// its own line here to link.
template class TQuickControlBase<TControl>;
template class TQuickControlBase<TWinControl>;
template class TQuickCanvasOwner<TQuickControlBase<TControl>>;
template class TQuickCanvasOwner<TQuickWinControl>;

}  // namespace zazodi
