// TCustomVectorPanel: the caption band, and collapsing to it.
#include <algorithm>

#include "controls/core/control_tools.h"
#include "controls/metrics/ui_settings.h"
#include "controls/paint/invalidation.h"
#include "controls/paint/paint_root.h"
#include "controls/paint/scrolling.h"
#include "forms/panel/panel_painter.h"
#include "forms/panel/vector_panel.h"
#include "framework/forms/form.h"
#include "graphics/fonts/quick_font.h"
#include "runtime/timing/level_fade.h"

namespace zazodi {
namespace {

// Sizes the band from the font when CaptionHeight is not set.
constexpr float kCaptionFontScale = 1.3f;
// The room for the tab's slanted end, as a share of its height.
constexpr double kSlantRoom = 0.65;

constexpr TLevelFade kCollapseFade{300, 200, 1.0f / 4096};
// The least FancyAnimations at which the panel glides.
constexpr int kCollapseAnimations = 2;

}  // namespace

// --- The band

TSize TCustomVectorPanel::CaptionSize() const {
    // Gives the band's size, a tab as wide as its text or a bar over the whole width. Without a
    // font nothing can be measured, so the plain width and CaptionHeight have to do.
    const TQuickFont* const font = QuickFont();
    if (!font)
        return {Width(), CaptionHeight};
    // One line for each side: UpdateCaptionRect starts the band a line outside the panel, so a
    // panel 200 wide with lines of 1 gets a band of 202, from -1 to 201.
    const int lines = 2 * Metrics().ThinLineWidth;
    const int height = (CaptionHeight > 0 ? CaptionHeight : font->GetControlHeight(kCaptionFontScale)) + lines;
    const int full_width = Width() + lines;
    if (ScrollOptions.Has(sbFullCaption))
        return {full_width, height};
    const int width = font->TextExtent(Caption(), kPanelCaptionFlags).Width + text_left_ + Round(height * kSlantRoom);
    // The tab widens towards the full bar as the panel collapses. At a stretch of 0.5, a tab of
    // 120 in a full width of 202 is 161 wide.
    return {width + Round((full_width - width) * TabStretch(collapse_progress_)), height};
}

// To be called whenever something the band depends on changes: text, font, left edge of the text
// or collapse progress. With no height, text or collapsing the band is empty.
void TCustomVectorPanel::UpdateCaptionRect() {
    TRect band;
    if (CaptionHeight > 0 || !Caption().empty() || ScrollOptions.Has(sbCollapsible)) {
        const TSize size = CaptionSize();
        band = Bounds(-Metrics().ThinLineWidth, -Metrics().ThinLineWidth, size.Width, size.Height);
    }
    const TRect old_band = std::exchange(caption_rect_, band);
    // During a collapse it goes on even with an unchanged band, so that the panel is still
    // repainted.
    if (band == old_band && collapse_progress_ <= 0)
        return;

    const TKeepAlive keep(this);
    if (band.Top != old_band.Top)
        InvalidatePaintList(this);
    // Only the bottom edge matters to the children. With sbAutoPadding it becomes the top padding,
    // which keeps them below the band.
    if (band.Bottom != old_band.Bottom) {
        if (ScrollOptions.Has(sbAutoPadding))
            SetPadding({Padding().Left, band.Bottom, Padding().Right, Padding().Bottom});
        ArrangeContent();
    }
    Invalidate();
}

void TCustomVectorPanel::SetTextLeft(int value) {
    text_left_ = value;
    UpdateCaptionRect();
}

void TCustomVectorPanel::CMFontChanged(TMessage& message) {
    TExtraQuickCustomControl::CMFontChanged(message);
    UpdateCaptionRect();
}

void TCustomVectorPanel::CMTextChanged(TMessage& message) {
    TExtraQuickCustomControl::CMTextChanged(message);
    UpdateCaptionRect();
    // With sbFullCaption the band does not depend on the text, and UpdateCaptionRect may return
    // without repainting. So the strip is invalidated here, over the full width.
    InvalidateControlRect(this, {0, caption_rect_.Top, Width(), caption_rect_.Bottom});
}

// --- The automatic height

std::optional<TRect> TCustomVectorPanel::ChildExtents() const {
    const TRect extents = GetChildExtents(TExtentsMode::Exact);
    // A Left of MaxInt means that no child was counted.
    return extents.Left != MaxInt ? std::optional(extents) : std::nullopt;
}

// Has no value without children or when the panel fills its parent; the callers then keep the
// height they had.
std::optional<int> TCustomVectorPanel::AutoHeight() const {
    const std::optional<TRect> extents = ChildExtents();
    return extents && Align() != alClient ? std::optional(extents->Bottom) : std::nullopt;
}

bool TCustomVectorPanel::CanAutoSize(int&, int& height) {
    // Once a collapse has begun, ApplyCollapse decides the height, and the children's extents must
    // not undo it.
    if (collapse_progress_ == 0)
        height = AutoHeight().value_or(height);
    return true;
}

// --- Collapse

void TCustomVectorPanel::SetCollapsed(bool value) {
    if (std::exchange(collapsed_, value) == value)
        return;
    const TKeepAlive keep(this);
    value ? GiveUpFocus() : FocusFirstChild();
    // A handler of the focus change may have had other ideas.
    StartCollapse(collapsed_);
}

void TCustomVectorPanel::FocusFirstChild() {
    TWinControl* first = FindNextControl(nullptr, /*forward=*/true, /*tab_stops_only=*/true);
    // Any control that can be found will do when none is a tab stop.
    if (!first)
        first = FindNextControl(nullptr, /*forward=*/true, /*tab_stops_only=*/false);
    if (TCustomForm* const form = GetParentForm(this); form && first)
        form->SetActiveControl(first);
}

void TCustomVectorPanel::StartCollapse(bool collapsed) {
    collapsed_ = collapsed;
    // While loading, only the flag is stored; height and children stay as they are.
    if (Loading() || Destroying())
        return;
    // Taken only from a fully open panel. If a glide is turned back halfway, the current height is
    // a partial one and would be wrong as the goal.
    if (collapse_progress_ == 0)
        expanded_height_ = Height();
    const bool glides = !IsControlHidden(this) && FancyAnimations >= kCollapseAnimations;
    // Where the panel is hidden, animations are low or the timer cannot be had, it jumps to the
    // end in one step. The exchange stores the new progress and passes on the old one.
    if (!glides || !AddAnimTimerCallback<&TCustomVectorPanel::CollapseTick>(this, /*call_now=*/true))
        ApplyCollapse(std::exchange(collapse_progress_, LevelOf(collapsed)));
}

void TCustomVectorPanel::CollapseTick() {
    // The old progress goes to ApplyCollapse, which moves the children by the difference. The last
    // step is applied too, after the timer has been let go.
    const float old_progress = std::exchange(collapse_progress_, Faded(collapse_progress_, collapsed_, kCollapseFade));
    if (collapse_progress_ == LevelOf(collapsed_))
        RemoveAnimTimerCallback<&TCustomVectorPanel::CollapseTick>(this);
    ApplyCollapse(old_progress);
}

// The bottom edge comes up to the band while the children slide down by the band's height, out of sight.
void TCustomVectorPanel::ApplyCollapse(float old_progress) {
    if (AutoSize())
        expanded_height_ = AutoHeight().value_or(expanded_height_);
    // Padding, height and child positions change one after another; the lock keeps the children
    // from being aligned in between.
    const ScopedAlignLock lock(*this);
    const int line = Metrics().ThinLineWidth;
    const double progress = collapse_progress_;
    // With an open height of 300, lines of 1 and a band down to 31, half progress takes off 135
    // and leaves 165. At the end 30 remain, the band without its line.
    const int shrink = Round((expanded_height_ + line - caption_rect_.Bottom) * progress);
    UpdateCaptionRect();

    const int full_slide = ScrollOptions.Has(sbCollapseNoMoveChildren) ? 0 : caption_rect_.Bottom - line;
    const int slide = Round(full_slide * progress);
    // The negative padding makes up for the lost height, so the children keep their size. In the
    // same example it is -135 - 15, and the content reaches down to 165 + 150 = 315, its old
    // bottom plus the slide.
    if (ScrollOptions.Has(sbAutoPadding))
        SetPadding({Padding().Left, Padding().Top, Padding().Right, -shrink - slide});
    SetHeight(std::max(0, expanded_height_ - shrink));
    // Subtracts two rounded totals rather than rounding each step, so that rounding errors do not
    // add up. From 0.5 to 0.6 of a slide of 30 the children move 18 - 15 = 3.
    ScrollChildControls(this, 0, slide - Round(full_slide * double{old_progress}));
}

}  // namespace zazodi
