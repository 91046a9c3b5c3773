#pragma once

#include <memory>

#include "controls/core/quick_flags.h"
#include "controls/paint/quick_canvas.h"
#include "framework/controls/win_control.h"

// The two layers from which the windowless and the windowed quick controls are both built. Controls derive from
// TQuickGraphicControl or TQuickCustomControl, not from these.
namespace zazodi {

class TQuickFont;

// Adds the quick flags and the scalable font to TControl or TWinControl.
template <typename Base>
class TQuickControlBase : public Base, public TQuickFlagsHolder {
public:
    void SetQuickFlags(TQuickFlags flags) override;
    bool Transparent() const { return QuickFlags().Has(qfTransparent); }
    void SetTransparent(bool value) { SetQuickFlag(qfTransparent, value); }
    bool NoScroll() const { return QuickFlags().Has(qfNoScroll); }
    void SetNoScroll(bool value) { SetQuickFlag(qfNoScroll, value); }

    // Null until CreateQuickFont or SetQuickFont. Changing it clears ParentFont and sends CM_FONTCHANGED.
    TQuickFont* QuickFont() const { return quick_font_.get(); }
    TQuickFont& CreateQuickFont();
    virtual void SetQuickFont(const TQuickFont& value);
    // False when the font comes from the parent, so that a layout need not state it.
    bool IsQuickFontStored() const;

    void ChangeScale(int m, int d) override;

protected:
    explicit TQuickControlBase(TQuickFlags flags);
    ~TQuickControlBase() override;

    void Loaded() override;
    void CMParentFontChanged(TMessage& message) override;

private:
    const TQuickFont* ParentQuickFont() const;

    std::unique_ptr<TQuickFont> quick_font_;
};

// Adds the quick canvas, and with it the display metrics and the fade to the disabled look.
template <typename Base>
class TQuickCanvasOwner : public Base {
public:
    TQuickControlCanvasEx& QuickCanvas() const { return *static_cast<TQuickControlCanvasEx*>(this->Canvas()); }
    // What Paint draws into, with origin and clip set for the control. Null outside painting, and when the control
    // is painted unbuffered.
    TDIB* PaintDIB() const { return QuickCanvas().DIB; }
    const TDispMetrics& Metrics() const { return *QuickCanvas().Metrics; }

    // Fades the control's paint alpha down to a dimmed look, or back.
    bool ShowDisabled() const { return show_disabled_; }
    void SetShowDisabled(bool value);
    // From 0 to 1 when fully dimmed; negative on the way back.
    float FadeLevel() const { return fade_level_; }

protected:
    using Base::Base;

    void SetUp() override;
    // Removes every clock tick of the control, those of descendants included.
    void TearDown() override;
    virtual void DisabledFadeTick();

private:
    void ApplyFadeLevel(float level);
    void FinishFade();

    float fade_level_ = 0;
    bool show_disabled_ = false;
};

}  // namespace zazodi
