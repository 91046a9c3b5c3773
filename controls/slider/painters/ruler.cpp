// Everything here is in the slider frame.
#include <algorithm>
#include <cmath>

#include "controls/slider/painters/scene.h"

namespace zazodi {
namespace {

constexpr float kRailGapInLines = 2;
constexpr unsigned kInterFillAlpha = 0x38;

struct TRulerLook {
    TVectorSliderRulerStyle style;
    float minor_length;  // a major tick's is 1
    int minor_alpha;
    bool points_inwards;
    bool inter_fill;
};

constexpr TRulerLook kRulerLooks[] = {
    {VSRU_Transparent, 1, 96, false, false},
    {VSRU_RulerIn, 0.5f, kFullAlpha, true, false},
    {VSRU_RulerOut, 2 / 3.0f, kFullAlpha, false, false},
    {VSRU_InterFillIn, 0.5f, kFullAlpha, true, true},
    {VSRU_InterFill, 2 / 3.0f, kFullAlpha, false, true},
};

// The ticks of one side stand on `base`; a major one ends at base + reach.
struct TRulerSide {
    double base;
    double reach;

    double TipOf(const TRulerTick& tick, float length) const { return base + std::abs(tick.Size) * length * reach; }
};

// Where ticks take the accent colour, both ends included.
std::optional<TSliderSpan> LitRange(const TSliderScene& scene) {
    const TVectorSlider& slider = scene.slider;
    // As precise as a tick's position and no more, so that the two can be equal.
    const auto level = static_cast<float>(slider.LevelOfValue(slider.Value()));
    if (slider.Options().Has(wwCentered))
        return slider.GetFillRange(level);
    if (slider.PauseStepStyle == VSPS_InRuler && !slider.Pressed() && slider.IsAtPauseValue())
        return TSliderSpan{scene.layout.PosOfLevel(level), scene.layout.PosOfLevel(level)};
    return std::nullopt;
}

double TopOf(const TSliderScene& scene, const TRulerTick& tick) {
    const float row = scene.layout.PosOfLevel(tick.Position, scene.slider.VectorOptions.Has(vwSnapRuler));
    return row - (scene.thin_line - 1) * 0.5 - scene.grid_offset;
}

void PaintTick(const TSliderScene& scene, const TRulerLook& look, TRulerSide side, const TRulerTick& tick,
               TColor color) {
    const double tip = side.TipOf(tick, tick.IsMajor() ? 1 : look.minor_length);
    const double top = TopOf(scene, tick);
    const TRectF rect{std::min(side.base, tip), top, std::max(side.base, tip), top + scene.thin_line};
    scene.target.FillRectF(scene.layout.ToControl(rect), ToPixel(color),
                           tick.IsMajor() ? kFullAlpha : look.minor_alpha);
}

// Shades the space between two ticks, as far out as minor ones reach, but for a line's width beside each.
void PaintInterFill(const TSliderScene& scene, const TRulerLook& look, TRulerSide side, const TRulerTick& lower,
                    const TRulerTick& upper) {
    const double top = TopOf(scene, upper) + scene.thin_line + scene.line;
    const double bottom = TopOf(scene, lower) - scene.line;
    const double upper_tip = side.TipOf(upper, look.minor_length);
    const double lower_tip = side.TipOf(lower, look.minor_length);
    // The outer edge keeps to the slope from tip to tip.
    const double clearance = 1.5 * scene.line;
    const double pitch = bottom - top + 2 * clearance;
    const double slant = pitch == 0 ? 0 : (lower_tip - upper_tip) / pitch * clearance;

    const auto at = [&](double x, double y) { return scene.layout.ToControl(TPointF{x, y}); };
    scene.engine.SetFillColor(scene.dark_color.WithAlpha(kInterFillAlpha));
    scene.TracePolygon(
        {at(upper_tip + slant, top), at(side.base, top), at(side.base, bottom), at(lower_tip - slant, bottom)});
    scene.FillPath();
}

void PaintSide(const TSliderScene& scene, const TRulerLook& look, double inner, double outer) {
    const TRulerSide side = look.points_inwards ? TRulerSide{outer, inner - outer} : TRulerSide{inner, outer - inner};
    const std::optional<TSliderSpan> lit_range = LitRange(scene);
    const TRulerTick* previous = nullptr;
    for (const TRulerTick& tick : scene.slider.RulerTicks()) {
        const float pos = scene.layout.PosOfLevel(tick.Position);
        const bool lit = lit_range && lit_range->Start <= pos && pos <= lit_range->End;
        PaintTick(scene, look, side, tick, lit ? scene.accent_color : scene.dark_color);
        if (look.inter_fill && previous)
            PaintInterFill(scene, look, side, *previous, tick);
        previous = &tick;
    }
}

}  // namespace

void PaintSliderRuler(const TSliderScene& scene) {
    const auto* const look = std::ranges::find(kRulerLooks, scene.slider.RulerStyle, &TRulerLook::style);
    if (look == std::end(kRulerLooks))
        return;
    const TRectF kept_clear = GrownRectF(scene.rail, kRailGapInLines * scene.line, 0);
    if (kept_clear.Left > scene.ruler_area.Start)
        PaintSide(scene, *look, kept_clear.Left, scene.ruler_area.Start);
    if (kept_clear.Right < scene.ruler_area.End)
        PaintSide(scene, *look, kept_clear.Right, scene.ruler_area.End);
}

}  // namespace zazodi
