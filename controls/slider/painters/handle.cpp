/*
 * Picks the painter for the slider's handle style and supplies the brushes and pointer shapes that
 * the handle painters share. PaintSliderHandle copies the scene into a THandleScene, which works
 * out colour and brightness once for the present press level, and the table passes it on to a
 * painter. Gradients come in two parts, colours set on the target and end points set on the
 * engine, and both must be in place before the shape is drawn.
 */
#include "controls/slider/painters/handle.h"

#include <algorithm>
#include <cmath>

namespace zazodi {
namespace {

constexpr float kPressGiveShare = 0.05f;

// A pressed colour of clNone means that a press does not recolour the handle; otherwise fx is the
// weight of the pressed colour.
TColor CurrentHandleColor(const TSliderScene& scene) {
    const TColor resting = scene.slider.HandleColor().Opaque();
    const TColor pressed = scene.slider.HandlePressedColor();
    return pressed == clNone ? resting : BlendTowardsPressed(pressed, resting, scene.fx);
}

float BrightnessOf(TColor color) {
    constexpr double kOfWhite = 1.8;
    return static_cast<float>((color.R() * 0.299 + color.G() * 0.587 + color.B() * 0.114) / 256 * kOfWhite);
}

// Keeps a line on the pixel grid.
int WholeHalf(double length) {
    // An odd pixel is dropped: 7 gives 3, not 3.5.
    return Round(length) / 2;
}

constexpr TStylePainter<TVectorSliderHandleStyle, const THandleScene> kHandles[] = {
    {VSH_Classic, PaintClassicHandle},   {VSH_ClassicAlt, PaintClassicHandle}, {VSH_ClassicChromed, PaintClassicHandle},
    {VSH_Mixer, PaintBoxHandle},         {VSH_Flat, PaintBoxHandle},           {VSH_PointUp, PaintBoxHandle},
    {VSH_SoftBumpKnob, PaintKnobHandle}, {VSH_ChromeKnob, PaintKnobHandle},    {VSH_ChromeKnob2, PaintKnobHandle},
    {VSH_SimpleEqKnob, PaintKnobHandle},
};

}  // namespace

void PaintSliderHandle(const TSliderScene& scene) {
    // The horseshoe pause marks, painted earlier, leave an outline set on the engine.
    scene.engine.NoLine();
    PaintStyle(kHandles, scene.slider.HandleStyle(), THandleScene(scene));
}

// brightness is computed from color, so color must stay declared before it: members are
// initialised in order of declaration.
THandleScene::THandleScene(const TSliderScene& scene)
    : TSliderScene(scene), color(CurrentHandleColor(scene)), brightness(BrightnessOf(color)) {}

double THandleScene::Give(double length) const {
    // Rounding comes before fx, so a full press moves by whole pixels: a length of 40 gives 2, and
    // 1 at half press.
    return fx * static_cast<float>(Round(static_cast<float>(length) * kPressGiveShare));
}

TColor THandleScene::Tinted(float offset) const {
    return ColorAdd(color, Round(offset * brightness));
}

void THandleScene::UseShade(THandleShade shade) const {
    target.SetGradientShade(color, shade.from * brightness, shade.to * brightness, shade.curve);
}

void THandleScene::GradientDown(double from_y, double to_y) const {
    engine.LinearGradient(handle.Left, from_y, handle.Left, to_y, TAggTarget::Fill);
}

void THandleScene::GradientAround(TPointF centre, double reach_x, double reach_y) const {
    // The ratio below divides by this radius, so a flat reach must not become zero.
    const double radius = std::max(std::abs(reach_y), kTiny);
    engine.EllipticGradient(centre.X, centre.Y, radius, 0, reach_x / radius, TAggTarget::Fill);
}

void THandleScene::GradientRectangle(const TRectF& rect) const {
    GradientDown(rect.Top + 0.5, rect.Bottom - 0.5);
    Rectangle(rect);
}

TRectF THandleScene::PointerLine(double left, double right) const {
    const double top = handle.Top + WholeHalf(handle.Height() - thin_line);
    return {left, top, right, top + thin_line};
}

double THandleScene::PointerColumn() const {
    return handle.Left + WholeHalf(handle.Width() - thin_line);
}

TRectF THandleScene::PointerGroove(double left, double right) const {
    // A thin line of 1 puts the middle 1 below the line's top, and the groove covers 2 rows from
    // there; with 2 it starts 1 row above the line and covers 4.
    const double middle = PointerLine(left, right).Top + WholeHalf(thin_line + 0.5);
    return {left, middle - thin_line, right, middle + thin_line};
}

void THandleScene::PaintCarvedLine(double left, double right, unsigned bottom_alpha) const {
    target.SetGradientColors(clBlack.WithAlpha(0xB0), clBlack.WithAlpha(bottom_alpha));
    GradientRectangle(PointerGroove(left, right));
}

void THandleScene::PaintEmbossedLine(double left, double right, float top_offset) const {
    constexpr TColor kNeutralGray{0xFF808080};
    constexpr float kBottomOffset = 48;
    // Overlay leaves the backdrop as it is under mid grey, so only the offsets from that grey
    // show.
    const ScopedBlendMode overlay(engine, TAggBlendMode::Overlay);
    target.SetGradientShade(kNeutralGray, top_offset * brightness, kBottomOffset * brightness);
    GradientRectangle(PointerGroove(left, right));
}

void THandleScene::PaintInlaidLine(double left, double right, double inset) const {
    constexpr TColor kBedTop{0xFF303030};
    constexpr TColor kBedBottom{0xFF606060};
    const TRectF inlay = PointerLine(left + inset, right - inset);
    {
        // The inner block ends hard light before the accent line is drawn, which must keep its own
        // colour.
        const ScopedBlendMode hard_light(engine, TAggBlendMode::HardLight);
        target.SetGradientColors(kBedTop, kBedBottom);
        GradientRectangle({left, inlay.Top - thin_line, right, inlay.Bottom + thin_line * 0.5});
    }
    Rectangle(inlay, accent_color);
}

}  // namespace zazodi
