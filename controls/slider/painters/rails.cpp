// Shades are in 256ths of a colour's own luma.
#include <algorithm>
#include <numbers>

#include "base/scope_exit.h"
#include "controls/slider/painters/scene.h"

namespace zazodi {
namespace {

// A bar with convex ends.
void PaintBar(const TSliderScene& scene, const TRectF& bar, double bulge, TColor color) {
    scene.engine.SetFillColor(color);
    scene.StartPath(bar.Left, bar.Top);
    // The bulge is the distance to the curve's control point, and the curve itself rises half as
    // far: a bulge of 4 adds 2 in the middle.
    scene.engine.QuadCurveTo(MiddleX(bar), bar.Top - bulge, bar.Right, bar.Top);
    scene.engine.LineTo(bar.Right, bar.Bottom);
    scene.engine.QuadCurveTo(MiddleX(bar), bar.Bottom + bulge, bar.Left, bar.Bottom);
    scene.FillPath();
}

void PaintRoundedBox(const TSliderScene& scene, const TRectF& box, double radius, TColor color) {
    scene.engine.SetFillColor(color);
    scene.engine.RoundedRect(box.Left, box.Top, box.Right, box.Bottom, radius);
}

void PaintFill(TSliderScene& scene, double bulge) {
    if (!scene.slider.VectorOptions.Has(vwFillRail))
        return;
    PaintBar(scene, scene.fill, bulge, scene.fill_color);
    // Set only when the fill is really drawn, so an empty value tells later painters that there is
    // none.
    scene.fill_bulge = bulge;
}

void PaintLineRail(TSliderScene& scene) {
    constexpr double kMostBulgeInLines = 4;
    // A rail 6 wide with a line of 1 gets a bulge of 3; one 10 wide would get 5 but is held to 4.
    const double bulge = std::min<double>(Round(scene.rail.Width() * 0.5), kMostBulgeInLines * scene.line);
    PaintBar(scene, scene.rail, bulge, scene.dark_color);
    // A fill of no height would still show as a lens, because its two ends bulge.
    if (scene.fill.Height() != 0)
        PaintFill(scene, bulge);
}

TRectF GaugeFrame(const TSliderScene& scene) {
    const double outline = scene.line * scene.slider.RailOutline;
    return GrownRectF(scene.rail, outline, outline);
}

// What a gauge has inside its frame.
void PaintGaugeTrack(TSliderScene& scene, int shade) {
    if (scene.rail.Width() > 0) {
        PaintBar(scene, scene.rail, scene.line, ShadeByLuma(scene.rail_color, shade));
        PaintFill(scene, scene.line);
    }
    // This comes last because the track and GaugeFrame itself both start from the inner rail;
    // calling GaugeFrame again afterwards would add the outline twice.
    scene.rail = GaugeFrame(scene);
}

constexpr int kGaugeTrackShade = -32;

// Its round-ended frame runs on beyond the travel.
void PaintGauge(TSliderScene& scene) {
    constexpr double kOverrunOfHandle = 0.15;
    const TRectF frame = GaugeFrame(scene);
    // At least half the rail's width, so that the round ends lie wholly beyond the rail. With a
    // rail 8 wide and an outline of 2 the radius is 6, and the box extends by 2 plus at least 4.
    const double overrun = std::max<double>(Round(kOverrunOfHandle * scene.handle.Height()), scene.rail.Width() * 0.5);
    PaintRoundedBox(scene, GrownRectF(frame, 0, overrun), frame.Width() * 0.5, scene.dark_color);
    PaintGaugeTrack(scene, kGaugeTrackShade);
}

// The shades are template arguments because a table row holds a plain function pointer that takes
// only the scene.
template <int FrameShade, int TrackShade>
void PaintCloseGauge(TSliderScene& scene) {
    PaintBar(scene, GaugeFrame(scene), scene.line, ShadeByLuma(scene.dark_color, FrameShade));
    PaintGaugeTrack(scene, TrackShade);
}

// A slot as large as the slider, with a lighter rail on its floor.
void PaintCarvedRail(TSliderScene& scene) {
    constexpr int kRailShade = 120;
    constexpr float kRulerInsetInLines = 3;
    const TSliderLayout& layout = scene.layout;
    const int margin = CarvedSlotMargin(layout.Frame.Width);
    // Level 1 is the handle's highest place and level 0 its lowest, so the slot encloses the whole
    // travel with a margin at each end.
    const TRectF slot{0, layout.HandleRect(1, false).Top - margin, static_cast<double>(layout.Frame.Width),
                      layout.HandleRect(0, false).Bottom + margin};
    PaintRoundedBox(scene, slot, margin, scene.dark_color);

    // The slot needs the original dark colour, so this must follow it. The rail, and later the
    // marks and ticks, use the lighter one to stand out from the slot.
    scene.dark_color = ShadeByLuma(scene.dark_color, kRailShade);
    PaintBar(scene, scene.rail, 2 * scene.line, scene.dark_color);
    PaintFill(scene, 2 * scene.line);
    scene.ruler_area.Start += kRulerInsetInLines * scene.line;
    scene.ruler_area.End -= kRulerInsetInLines * scene.line;
}

constexpr TStylePainter<TVectorSliderRailStyle, TSliderScene> kRails[] = {
    {VSR_Line, PaintLineRail},
    {VSR_Gauge, PaintGauge},
    {VSR_AltGauge, PaintCloseGauge<0, kGaugeTrackShade>},
    {VSR_Carved, PaintCarvedRail},
    {VSR_GaugeDarkCenter, PaintCloseGauge<0, -255>},
    {VSR_GaugeDarkCenterAlt, PaintCloseGauge<-160, -170>},
};

}  // namespace

void PaintSliderRail(TSliderScene& scene) {
    // Later painters convert coordinates themselves through ToControl, so a rotation left on the
    // engine would turn their shapes twice.
    const ScopeExit upright_again([&] { scene.target.ResetEngineTransform(); });
    // The rail painters draw as if the slider were upright, and the engine turns the result for a
    // horizontal one.
    if (scene.layout.Horizontal) {
        const auto length = static_cast<float>(scene.layout.Frame.Height);
        scene.target.RotateEngineAround(0, length, std::numbers::pi_v<float> / 2, 0, -length);
    }
    scene.engine.NoLine();
    PaintStyle(kRails, scene.slider.RailStyle, scene);
}

}  // namespace zazodi
