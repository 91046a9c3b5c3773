/*
 * Paints a mark beside the ruler for each pause value, on one side or both. The loop builds a
 * TPauseMark in the slider frame and the style's painter places it outwards from the ruler's edge,
 * turning it to control coordinates only when it draws. It must run after the rail's painter,
 * which may have narrowed ruler_area and lightened dark_color.
 */
#include <algorithm>
#include <numbers>

#include "controls/slider/painters/scene.h"

namespace zazodi {
namespace {

// One mark on one side, in the slider frame.
struct TPauseMark {
    const TSliderScene& scene;
    TPauseMarkSize size;
    TColor color;
    // -1 on the left, 1 on the right.
    double outwards;
    // ruler_area.Start for a left mark, ruler_area.End for a right one.
    double ruler_edge;
    double middle_y;

    // The x this far beyond the ruler.
    double Beyond(double distance) const { return ruler_edge + outwards * distance; }
    TPointF CentreBeyond(double distance) const { return scene.layout.ToControl(TPointF{Beyond(distance), middle_y}); }
};

void PaintDot(const TPauseMark& mark) {
    // With a gap of 2 and a width of 6 the centre lies 5 beyond the ruler, so the dot spans 2 to
    // 8.
    const double radius = mark.size.width * 0.5;
    mark.scene.FillDisc(mark.CentreBeyond(mark.size.gap + radius), radius, mark.color);
}

void PaintBlock(const TPauseMark& mark, double height) {
    const double inner = mark.Beyond(mark.size.gap);
    const double outer = mark.Beyond(mark.size.gap + mark.size.width);
    // On the left, outwards is -1 and the outer edge has the smaller x, so the two are sorted.
    const TRectF block{std::min(inner, outer), mark.middle_y - height * 0.5, std::max(inner, outer),
                       mark.middle_y + height * 0.5};
    mark.scene.target.FillRectF(mark.scene.layout.ToControl(block), ToPixel(mark.color));
}

void PaintBar(const TPauseMark& mark) {
    constexpr float kHeight = 5;
    PaintBlock(mark, mark.scene.metrics.ScaleFloat(kHeight));
}

void PaintLongerTick(const TPauseMark& mark) {
    PaintBlock(mark, mark.scene.thin_line);
}

// Half an ellipse that opens towards the rail.
void PaintHorseShoe(const TPauseMark& mark) {
    constexpr float kWidth = 5;
    constexpr double kElongation = 1.5;
    constexpr double kHalfTurn = std::numbers::pi;
    const TSliderScene& scene = mark.scene;
    const double half_width = scene.metrics.ScaleRound(kWidth) * 0.5;
    // The stroke straddles its path, so half a line is taken off to keep its outer edge within
    // half_width.
    const double across = half_width - scene.line * 0.5;
    const double along = across * kElongation;
    const TPointF centre = mark.CentreBeyond(mark.size.width - half_width);
    const double start = kHalfTurn + mark.outwards * kHalfTurn / 2;

    scene.engine.NoFill();
    scene.engine.SetLineWidth(scene.line);
    scene.engine.SetLineColor(mark.color);
    // The arc is drawn straight in control coordinates, so a horizontal slider needs the radii
    // swapped and the start a quarter turn further on.
    if (scene.layout.Horizontal)
        scene.engine.Arc(centre.X, centre.Y, along, across, start + kHalfTurn / 2, kHalfTurn);
    else
        scene.engine.Arc(centre.X, centre.Y, across, along, start, kHalfTurn);
}

// VSPS_InRuler has no row: the ruler lights its own ticks for that style.
constexpr TStylePainter<TVectorSliderPauseStepStyle, const TPauseMark> kPauseMarks[] = {
    {VSPS_Dot, PaintDot},
    {VSPS_Bar, PaintBar},
    {VSPS_Ruler, PaintLongerTick},
    {VSPS_HorseShoe, PaintHorseShoe},
};

}  // namespace

void PaintSliderPauseMarks(const TSliderScene& scene) {
    const TVectorSlider& slider = scene.slider;
    const TPauseMarkSize size = PauseMarkSizeOf(slider);
    for (const int pause : slider.PauseValues()) {
        const bool lit = pause == slider.Value() && !slider.Options().Has(wwShowDisabled);
        const float row = scene.layout.PosOfLevel(slider.LevelOfValue(pause), slider.VectorOptions.Has(vwSnapRuler));
        // Adding 0.5 and taking off grid_offset gives the middle of the ruler tick at the same
        // row, so mark and tick line up.
        const auto paint_on_side = [&](double outwards, double ruler_edge) {
            PaintStyle(kPauseMarks, slider.PauseStepStyle,
                       {scene, size, lit ? scene.accent_color : scene.dark_color, outwards, ruler_edge,
                        row + 0.5 - scene.grid_offset});
        };
        // A RulerPan of 0 passes both tests and marks both sides; a positive one leaves only the
        // left, a negative one only the right.
        if (slider.RulerPan >= 0)
            paint_on_side(-1, scene.ruler_area.Start);
        if (slider.RulerPan <= 0)
            paint_on_side(1, scene.ruler_area.End);
    }
}

}  // namespace zazodi
