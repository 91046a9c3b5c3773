/*
 * Draws everything a sober panel shows besides its background and children. PaintPanelTrim is the
 * entry: it works out one border colour for both the frame and the tab's outline, then paints the
 * frame, the focus ring over it, the caption tab with its text, and the collapse arrow last. The
 * helpers keep no state; they read the panel's getters and the TPanelTrim passed along. The frame
 * and the ring lie outside the control's own rectangle, within the margin that the panel reserves
 * for them, while the tab and the arrow stay in the caption band.
 */
#include "forms/panel/panel_painter.h"

#include <numbers>

#include "controls/core/control_tools.h"
#include "controls/frames/arrow_glyph.h"
#include "forms/panel/vector_panel.h"
#include "framework/drawing/colors.h"
#include "graphics/dib_scopes.h"
#include "graphics/fonts/quick_font.h"
#include "runtime/tools/color_math.h"

namespace zazodi {
namespace {

// In 256ths: how much darker than the parent's background the border is at least.
constexpr int kParentDarken = 50;
constexpr int kOuterLineAlpha = 64;

// In thin lines.
constexpr double kCornerPull = 5;
// The share of the tab's slanted end that is rounded into its bottom edge.
constexpr double kTabRounding = 0.25;
// Above full strength, which makes the strokes a little bolder.
constexpr int kCaptionAlpha = 272;
constexpr int kCollapsedDots = 3;

constexpr float kArrowSize = 0.9f;
constexpr int kExpandedArrowAlpha = 80;

// With the focus, the border lightens towards the ring.
TColor BorderColor(const TCustomVectorPanel& panel, const TPanelTrim& trim) {
    const TColor parent_color = ColorToRGB(GetParentBackColor(&panel));
    // Without focus both shares are 1. At a level of 0.5 they are 2/3 and 0, and at 1 they are 1/3
    // and -1, so kParentDarken becomes 50, 33 and 17 as the near amount, or 50, 0 and -50 as the
    // far one.
    const double near_share = 1 - trim.FocusLevel * 2.0 / 3;
    const double far_share = 1 - trim.FocusLevel * 2.0;
    // The colours and their amounts swap places together: kParentDarken stays with the parent's
    // colour and BorderDarken with the panel's.
    if (trim.BorderStyle == bsOpaqueSingle) {
        return DarkenForContrast(parent_color, panel.BackColor(), Round(near_share * kParentDarken),
                                 Round(far_share * panel.BorderDarken));
    }
    return DarkenForContrast(panel.BackColor(), parent_color, Round(near_share * panel.BorderDarken),
                             Round(far_share * kParentDarken));
}

void PaintBorder(TDIB& dib, const TCustomVectorPanel& panel, TQuickBorderStyle style, TPixel color) {
    const int line = panel.Metrics().ThinLineWidth;
    const TRect outline = GetControlRect(&panel).Grown(line, line);
    if (BorderStyleToEx(style).HasAny(kDoubleBorderFlags))
        dib.FrameRoundRect(outline.Grown(line, line), 2 * line, line, color, kOuterLineAlpha);
    dib.FrameRect(outline, color, kFullAlpha, line);
}

void PaintFocusRing(TDIB& dib, const TCustomVectorPanel& panel, const TPanelTrim& trim) {
    // Every style but psSoberFocus comes with a level of 0, which ends here.
    const int alpha = Round(trim.FocusLevel * kFullAlpha);
    if (alpha <= 0)
        return;
    // The innermost thin line of the margin is left to the border: with a margin of 3 and a line
    // of 1, the ring is 2 wide.
    const int width = panel.OutsideMargin() - panel.Metrics().ThinLineWidth;
    const TPixel color = ToPixel(ColorToRGB(trim.FocusRingColor)).Opaque();
    dib.FrameRoundRect(panel.GetRect_Outside(), width + panel.Metrics().LineWidth, width, color, alpha);
}

// The right end slants and rounds into the bottom edge; it straightens as the panel collapses.
void TraceTab(IAggEngine& engine, const TCustomVectorPanel& panel, const TRectF& tab) {
    const double pull = panel.ScrollOptions.Has(sbSolidBorder) ? 0 : kCornerPull * panel.Metrics().ThinLineWidthF;
    engine.ResetPath();
    engine.MoveTo(tab.Left - pull, tab.Top - pull);
    engine.LineTo(tab.Right, tab.Top);
    if (panel.ScrollOptions.Has(sbFullCaption)) {
        engine.LineTo(tab.Right, tab.Bottom);
    } else {
        // TabStretch reaches 1 at a progress of about 0.71, and from there on the end is upright.
        // Fully expanded, a tab 20 high has a slant of 10: the line goes down to 7.5 left of
        // tab.Right at a depth of 15, and the curve ends on the bottom edge, 15 left of tab.Right.
        const double rest = 1 - TabStretch(panel.CollapseProgress());
        const double slant = tab.Height() / 2 * rest;
        const double rounding = kTabRounding * rest;
        const double foot = tab.Right - slant;
        engine.LineTo(tab.Right - slant * (1 - rounding), tab.Top + tab.Height() * (1 - rounding));
        engine.CubicCurveTo(foot, tab.Bottom, foot, tab.Bottom, foot - tab.Height() * rounding, tab.Bottom);
    }
    engine.LineTo(tab.Left, tab.Bottom);
    engine.ClosePolygon();
}

void PaintTab(TDIB& dib, const TCustomVectorPanel& panel, const TRectF& tab, TColor border_color) {
    IAggEngine& engine = dib.GetVectorEngine();
    engine.SetFillColor(panel.CaptionColor());
    engine.SetLineColor(border_color);
    // The path is traced once and drawn twice, first as a stroke clipped to the band and then as a
    // fill, so nothing in between may reset it.
    TraceTab(engine, panel, tab);
    {
        const ScopedClip clip(dib, panel.CaptionRect());
        const double line = panel.Metrics().ThinLineWidthF;
        engine.SetStrokeBand(line, line + kSeamOverlap);
        engine.SetLineJoin(TAggLineJoin::MiterRevert);
        engine.DrawPath(TAggDrawMode::Stroke);
        engine.SetLineJoin(TAggLineJoin::Round);
    }
    // A translucent tab shows what is behind the window, not the panel under it.
    if (panel.CaptionColor() != panel.CaptionColor().Opaque())
        engine.SetBlendMode(TAggBlendMode::Replace);
    engine.DrawPath(TAggDrawMode::Fill);
    engine.SetBlendMode(TAggBlendMode::Normal);
}

void PaintCaptionText(TDIB& dib, const TCustomVectorPanel& panel, const TRectF& place) {
    // This is a copy, so the dots never get into the caption itself. Halfway through a collapse
    // there are two of them.
    std::wstring text = panel.Caption();
    if (!text.empty())
        text.append(Round(kCollapsedDots * panel.CollapseProgress()), L'.');
    dib.DrawTextF(*panel.QuickFont(), text, place, kPanelCaptionFlags, panel.QuickFont()->GetARGB(), kCaptionAlpha);
}

// As the panel collapses, the arrow turns from up to down, thickens and becomes opaque.
void PaintCollapseArrow(TDIB& dib, const TCustomVectorPanel& panel) {
    const float progress = panel.CollapseProgress();
    // The arrow's centre is as far from the right edge as this row is from the top: with a band
    // from 0 to 24, it lies 12 from both.
    const int middle_row = (panel.CaptionRect().Top + panel.CaptionRect().Bottom) / 2;
    const auto middle = static_cast<float>(middle_row);
    const float line_width = panel.Metrics().ThinLineWidthF * (progress + 4) / 3;
    const float angle = (progress + 0.5f) * std::numbers::pi_v<float>;
    const int alpha = kExpandedArrowAlpha + Round((255 - kExpandedArrowAlpha) * progress);
    DrawArrowGlyph(dib, static_cast<float>(panel.Width()) - middle, middle, kArrowSize * middle, 1, line_width, angle,
                   panel.QuickFont()->GetARGB().WithAlpha(alpha), TArrowFlag::Outline);
}

}  // namespace

void PaintPanelTrim(TDIB& dib, const TCustomVectorPanel& panel, const TPanelTrim& trim) {
    const bool bordered = trim.BorderStyle != bsNone;
    const TColor border_color = BorderColor(panel, trim);
    if (bordered)
        PaintBorder(dib, panel, trim.BorderStyle, ToPixel(border_color));
    PaintFocusRing(dib, panel, trim);

    const TRect band = panel.CaptionRect();
    if (band.Top == band.Bottom)
        return;
    // Only the tab and its text depend on the clip. Without a border the tab is left out, but the
    // text keeps its place.
    if (dib.ClipIntersects(band)) {
        const double line = panel.Metrics().ThinLineWidthF;
        const TRectF tab{band.Left + line, band.Top + line, band.Right - line, band.Bottom - line};
        if (bordered)
            PaintTab(dib, panel, tab, border_color);
        PaintCaptionText(dib, panel, {tab.Left + trim.TextLeft, tab.Top, tab.Right, tab.Bottom});
    }
    if (panel.ScrollOptions.Has(sbCollapsible))
        PaintCollapseArrow(dib, panel);
}

}  // namespace zazodi
