// TCustomVectorPanel: its colours, border, focus and scale.
#include "forms/panel/vector_panel.h"

#include <algorithm>
#include <cmath>

#include "controls/core/control_tools.h"
#include "controls/paint/paint_root.h"
#include "forms/panel/panel_painter.h"
#include "forms/vector/vector_form.h"
#include "framework/drawing/colors.h"
#include "graphics/dib.h"
#include "runtime/timing/level_fade.h"
#include "runtime/tools/color_math.h"
#include "runtime/tools/number_tools.h"

namespace zazodi {
namespace {

constexpr TLevelFade kFocusFade{300, 300, 1.0f / 256};
constexpr float kFocusRingWidth = 2;

// What lies behind a panel.
struct TBackdrop {
    TColor Color;
    // Stays full unless the panel's paint root is a vector form, which supplies its own value.
    int Alpha = kFullAlpha;
};

TBackdrop BackdropOf(TWinControl* panel) {
    TBackdrop backdrop;
    if (const auto* const form = dynamic_cast<TVectorForm*>(FindPaintRoot(panel)))
        form->GetFrameColor(backdrop.Color, backdrop.Alpha);
    else
        backdrop.Color = ColorToRGB(GetParentBackColor(panel));
    return backdrop;
}

int BorderLines(TQuickBorderStyle style) {
    return BorderWidthOfEx(BorderStyleToEx(style));
}

}  // namespace

void TCustomVectorPanel::SetUp() {
    TExtraQuickCustomControl::SetUp();
    ControlStyle.Include(csAcceptsControls);
    SetQuickFlags(QuickFlags() + TQuickFlags{qfNoCanvasDC, qfBuffered});
    CreateQuickFont();
    scroller_color_ = Color();
    // Comes after the base class and the flags are set up, since every derived colour starts from
    // Color().
    UpdateColors();
}

void TCustomVectorPanel::Loaded() {
    const TKeepAlive keep(this);
    TExtraQuickCustomControl::Loaded();
    UpdateCaptionRect();
    ArrangeContent();
    // The flag is cleared first, so that SetCollapsed starts from an expanded panel and goes
    // through the whole collapse.
    if (std::exchange(collapsed_, false))
        SetCollapsed(true);
}

void TCustomVectorPanel::Resize() {
    const TKeepAlive keep(this);
    // A full or collapsed caption band is as wide as the panel.
    UpdateCaptionRect();
    ArrangeContent();
    // Arranging fires OnAdjustScroller, whose handler may have started to destroy the panel.
    if (!Destroying())
        TExtraQuickCustomControl::Resize();
}

void TCustomVectorPanel::ChangeScale(int m, int d) {
    const TKeepAlive keep(this);
    // At a change from 96 to 144, a length of 16 becomes 24.
    const auto scaled = [=](int length) { return static_cast<int>(MulDiv64(length, m, d)); };
    if (m != d) {
        // Children are scaled about the panel's corner, so they return to their places first.
        if (ScrollOptions.Has(sbScrollChildren)) {
            SetHPos(0);
            SetVPos(0);
            // A smoothed move could otherwise still be under way when the base class scales the
            // children.
            StopScrollerSmoothing();
        }
        SetScrollerSizes(scaled(HScrollerSize()), scaled(VScrollerSize()));
        text_left_ = scaled(text_left_);
        CaptionHeight = scaled(CaptionHeight);
        expanded_height_ = scaled(expanded_height_);
    }
    // On the way, the new extents meet the old size, which may cut the positions short.
    const TPoint pos = ScrollPos();
    for (const TAxis axis : kAxes) {
        // Negative maxima stand for a missing scroller and are not scaled.
        if (axes_[axis].Max >= 0)
            SetMax(axis, scaled(axes_[axis].Max));
    }
    TExtraQuickCustomControl::ChangeScale(m, d);
    if (m != d) {
        SetHPos(scaled(pos.X));
        SetVPos(scaled(pos.Y));
    }

    // The margin is counted in lines of the current metrics, so it is worked out again once the
    // base class has taken over the new scale.
    UpdateBorderWidth();
    // The padding has been scaled, and must follow the band even if that stays as it was.
    caption_rect_.Bottom = -1;
    UpdateCaptionRect();
    if (collapsed_) {
        // A collapsed panel is opened and collapsed again, so that the collapse starts over from
        // the scaled heights.
        StartCollapse(false);
        StartCollapse(true);
    }
}

// --- Colours

void TCustomVectorPanel::UpdateColors() {
    const TBackdrop backdrop = BackdropOf(this);
    // The sign of the fade level does not matter here. Its square goes into the blend, so a level
    // of 0.5 counts as a quarter.
    const float dimming = std::abs(FadeLevel());
    const auto dimmed = [&](TColor color) {
        return BlendColors(backdrop.Color, ColorToRGB(color), Round(dimming * dimming * kFullAlpha));
    };
    const TColor background = dimmed(Color());
    // Keeps the finished colour of the previous run, translucency included, for the comparison at
    // the end. The new value is still opaque, since the caption's shade below is derived from it.
    const TColor old_back_color = std::exchange(back_color_, background.Opaque());
    gradient_color_ = dimmed(GradColor).Opaque();
    const bool caption_as_parent = ScrollOptions.Has(sbCaptionParentCol);
    caption_color_ = caption_as_parent ? backdrop.Color.Opaque() : ShadeByLuma(back_color_, CaptionDarken);

    if (ScrollOptions.HasAny({sbParentAlpha, sbParentAlphaAlt}) && backdrop.Alpha < kFullAlpha) {
        int alpha = backdrop.Alpha;
        // Alpha covers its share of what the frame lacks: if both are at half, the result is three
        // quarters, as long as the panel is not dimmed. Dimming takes this gain back. If both
        // options are set, sbParentAlpha wins and the frame's value is used as it is.
        if (!ScrollOptions.Has(sbParentAlpha))
            alpha += Round(static_cast<float>((kFullAlpha - alpha) * alpha_) / kFullAlpha * (1 - dimming));
        back_color_ = ColorScale(back_color_, alpha);
        gradient_color_ = ColorScale(gradient_color_, alpha);
        if (caption_as_parent)
            caption_color_ = ColorScale(caption_color_, backdrop.Alpha);
    }

    // Calls that leave the background as it was end here, which matters because each tick of the
    // disabled fade comes through. The children are told the colour without its translucency, and
    // their handlers may free the panel, hence the keep-alive.
    if (back_color_ != old_back_color) {
        const TKeepAlive keep(this);
        NotifyControls(CM_PARENTCOLORCHANGED, TRUE, background.Value);
        Invalidate();
    }
}

void TCustomVectorPanel::CMColorChanged(TMessage& message) {
    TExtraQuickCustomControl::CMColorChanged(message);
    UpdateColors();
}

void TCustomVectorPanel::CMParentColorChanged(TMessage& message) {
    TExtraQuickCustomControl::CMParentColorChanged(message);
    UpdateColors();
}

void TCustomVectorPanel::DisabledFadeTick() {
    TExtraQuickCustomControl::DisabledFadeTick();
    UpdateColors();
}

void TCustomVectorPanel::SetAlpha(int value) {
    if (value == alpha_)
        return;
    // Only a step to or from full strength changes whether the panel is transparent, so alpha_
    // must still hold the old value here. With sbParentAlphaAlt, Alpha works through the
    // background colour instead.
    if (value == kFullAlpha || alpha_ == kFullAlpha) {
        SetTransparent(value < kFullAlpha && !ScrollOptions.Has(sbParentAlphaAlt));
        InvalidatePaintListsAround(this);
    }
    alpha_ = value;
    UpdateColors();
    // UpdateColors repaints only when the background colour changes, but Paint may use alpha_
    // directly.
    Invalidate();
}

// --- Border and painting

void TCustomVectorPanel::SetBorderStyle(TQuickBorderStyle value) {
    border_style_ = value;
    UpdateBorderWidth();
}

void TCustomVectorPanel::SetStyle(TVectorPanelStyle value) {
    style_ = value;
    // psNoPaint leaves the painting to the children, and any other style switches the panel's own
    // painting on again.
    SetQuickFlag(qfNoSelfPaint, value == psNoPaint);
    UpdateBorderWidth();
}

// Repaints even when the margin stays, since what is in it may have changed.
void TCustomVectorPanel::UpdateBorderWidth() {
    const int line = Metrics().ThinLineWidth;
    // The ring lies outside one thin line kept for the border: a line of 1 and a ring of 2 make a
    // margin of 3. A wider border wins over that.
    const int with_ring = style_ == psSoberFocus ? line + Metrics().ScaleRound(kFocusRingWidth) : 0;
    // Invalidated on both sides of the change: this call covers the old margin, the one at the end
    // the new one.
    Invalidate();
    outside_margin_ = std::max(BorderLines(border_style_) * line, with_ring);
    InvalidatePaintListsAround(this);
    Invalidate();
}

TRect TCustomVectorPanel::GetRect_Outside() const {
    return GetControlRect(this).Grown(outside_margin_, outside_margin_);
}

TRect TCustomVectorPanel::GetRect_Opacity() const {
    const TRect bounds = GetControlRect(this);
    const bool draws_border = IsSober() && border_style_ != bsNone;
    if (!draws_border || !ControlStyle.Has(csOpaque) || PaintAlpha < kFullAlpha || bounds.Empty())
        return TExtraQuickCustomControl::GetRect_Opacity();
    // Only the inner frame is drawn at full strength, so just one thin line is added; the outer
    // line of a double border and the ring may let something through.
    const int line = std::min(Metrics().ThinLineWidth, outside_margin_);
    return bounds.Grown(line, line);
}

void TCustomVectorPanel::Paint() {
    TDIB* const dib = PaintDIB();
    const TRect bounds = GetControlRect(this);
    if (!dib || bounds.Empty())
        return;

    // With sbParentAlphaAlt, UpdateColors has already worked Alpha into the colours, and using it
    // here again would apply it twice.
    if (const int alpha = ScrollOptions.Has(sbParentAlphaAlt) ? kFullAlpha : alpha_; alpha > 0) {
        if (GradColor == clNone)
            dib->FillRect(bounds, ToPixel(back_color_), alpha);
        else
            dib->FillGradientV(bounds, ToPixel(back_color_), ToPixel(gradient_color_), alpha);
    }
    // While the content scrolls, it alone is repainted, and nothing else reaches into it.
    if (!IsSober() || dib->CoversClip({0, caption_rect_.Bottom, Width(), Height()}))
        return;
    PaintPanelTrim(*dib, *this,
                   {.BorderStyle = border_style_,
                    .FocusLevel = style_ == psSoberFocus ? focus_level_ : 0,
                    .FocusRingColor = FocusRingColor,
                    .TextLeft = text_left_});
}

// --- Focus

void TCustomVectorPanel::WMSetFocus(TMessage& message) {
    // Returns before the base class hears of the focus, and no fade starts.
    if (ScrollOptions.Has(sbForwardKeys))
        return RemoveFocus();
    TExtraQuickCustomControl::WMSetFocus(message);
    // The base class may run handlers that begin to destroy the panel, which must not be
    // registered with the timer after that.
    if (!Destroying())
        AddAnimTimerCallback<&TCustomVectorPanel::FocusFadeTick>(this);
}

void TCustomVectorPanel::WMKillFocus(TMessage& message) {
    TExtraQuickCustomControl::WMKillFocus(message);
    if (!Destroying())
        AddAnimTimerCallback<&TCustomVectorPanel::FocusFadeTick>(this);
}

void TCustomVectorPanel::FocusFadeTick() {
    // Losing the focus halfway reverses the fade from the level reached, because each tick looks
    // at the present focus.
    focus_level_ = Faded(focus_level_, Focused(), kFocusFade);
    Invalidate();
    // The callback takes itself off the timer once the level is exactly at its end, so an idle
    // panel costs no ticks.
    if (focus_level_ == LevelOf(Focused()))
        RemoveAnimTimerCallback<&TCustomVectorPanel::FocusFadeTick>(this);
}

}  // namespace zazodi
