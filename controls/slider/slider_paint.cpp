// Turns the slider's state into a scene, lets the owner adjust it, and hands it to the painters.
#include "controls/slider/painters/scene.h"
#include "runtime/tools/color_math.h"

namespace zazodi {
namespace {

constexpr int kDisabledFillOffset = -96;
// In 256ths of the rail colour's luma.
constexpr int kDarkRailShade = -80;

TColor CurrentFillColor(const TVectorSlider& slider) {
    TColor color = slider.FillColor();
    if (slider.Options().Has(wwShowDisabled))
        color = ColorAdd(color, kDisabledFillOffset);
    if (slider.Pressed() || !slider.IsAtPauseValue())
        color = BlendTowardsPressed(slider.FillPressedColor(), color, slider.FXLevel());
    return color.Opaque();
}

TSliderScene MakeScene(const TVectorSlider& slider, TDIB& target) {
    const TSliderLayout& layout = slider.Layout();
    const TDispMetrics& metrics = slider.Metrics();
    const float grid_offset = metrics.ThinLineWidth % 2 == 0 ? 0.5f : 0;
    const float swell = slider.FXLevel() * static_cast<float>(slider.RailPressedSize - slider.RailSize) * 0.5f;
    const TRectF handle = slider.GetHandleRect(slider.DisplayPos(), slider.VectorOptions.Has(vwSnapHandle));
    const TColor rail_color = slider.RailColor().Opaque();
    return {
        .slider = slider,
        .layout = layout,
        .target = target,
        .engine = target.GetVectorEngine(),
        .metrics = metrics,
        .line = metrics.LineWidthF,
        .thin_line = metrics.ThinLineWidthF,
        .grid_offset = grid_offset,
        .fx = slider.FXLevel(),
        .rail = {layout.Rail.Start - swell, layout.TravelLimits.Start - grid_offset, layout.Rail.End + swell,
                 layout.TravelLimits.End - grid_offset},
        .rail_color = rail_color,
        .dark_color = ShadeByLuma(rail_color, kDarkRailShade),
        .ruler_area = layout.RulerArea,
        .handle = slider.ToControlRect(handle),
    };
}

}  // namespace

// False when a handler has freed the slider.
bool TVectorSlider::PreparePainting(TSliderScene& scene) {
    const TSliderSpan range = GetFillRange(DisplayPos());
    TParams_VectorSlider params{CurrentFillColor(*this), range.Start, range.End, layout_.ShadowLength};
    if (!Fire(OnAdjustParams, params))
        return false;
    scene.accent_color = scene.fill_color = params.FillColor;
    scene.shadow_length = static_cast<float>(params.ShadowLength);
    scene.fill = {scene.rail.Left, params.FillStart - scene.grid_offset, scene.rail.Right,
                  params.FillEnd - scene.grid_offset};

    if (!OnAdjustFilling || RailStyle != VSR_Line || !VectorOptions.Has(vwFillRail))
        return true;
    TColor pressed_color = fill_pressed_color_;
    TRect pixels{Trunc(scene.fill.Left), Trunc(scene.fill.Top), Trunc(scene.fill.Right), Trunc(scene.fill.Bottom)};
    if (!Fire(OnAdjustFilling, scene.fill_color, pressed_color, pixels))
        return false;
    scene.fill.Top = pixels.Top;
    scene.fill.Bottom = pixels.Bottom;
    return true;
}

void TVectorSlider::Paint() {
    if (!PaintDIB())
        return;
    if (layout_.Horizontal != (Orientation == trHorizontal))
        UpdateSliderLayout();
    const TKeepAlive keep(this);
    TSliderScene scene = MakeScene(*this, *PaintDIB());
    if (!PreparePainting(scene))
        return;

    PaintSliderRail(scene);
    if (GetPauseMarkMode() == pmmReleased)
        PaintSliderPauseMarks(scene);
    PaintSliderRuler(scene);
    if (Max() > Min())
        PaintSliderHandle(scene);
}

}  // namespace zazodi
