// The round handles.
#include <algorithm>
#include <numbers>

#include "controls/slider/painters/handle.h"
#include "graphics/dib_scopes.h"

namespace zazodi {
namespace {

// The ring grows with the line but not below kThinnestRing: a line of 1 gives 1.4, a line of 2
// gives 1.6.
constexpr double kRingInLines = 0.8;
constexpr double kThinnestRing = 1.4;

// From the outside in: a dark outline, a ring that catches the light, and the dome.
struct TKnob : THandleScene {
    explicit TKnob(const THandleScene& scene) : THandleScene(scene) {
        // Half the width serves for both axes, so the knob is a circle measured from the handle's
        // top, whatever the handle's height.
        const double half = handle.Width() * 0.5;
        centre = {handle.Left + half, handle.Top + half};
        // Only the radius gives way, so a pressed knob shrinks about a fixed centre: a width of 40
        // goes from 20 to 18 at full press when upright.
        radius = half - Give(handle.Width()) - (layout.Horizontal ? 0.5 - grid_offset : 0);
        ring_width = std::max(line * kRingInLines, kThinnestRing);
    }

    // The dark outline takes one line off the radius. With a radius of 20, a line of 1 and a ring
    // of 1.4, the lit part ends at 19 and the ring's middle is at 18.3.
    double LitRadius() const { return radius - line; }
    double RingMiddle() const { return LitRadius() - ring_width * 0.5; }
    // The ends of a pointer that takes this share of the knob's face.
    double Reach(double share) const { return (radius - ring_width) * share; }
    double LeftAt(double share) const { return centre.X - Reach(share); }
    double RightAt(double share) const { return centre.X + Reach(share); }

    TPointF centre;
    double radius;
    double ring_width;
};

// A crescent under the knob.
void PaintShadow(const TKnob& knob) {
    // Both arcs join the same two side points and pass beneath the knob, one deeper than the
    // other, and the area between them is the crescent. The inner arc goes only as deep as
    // RingMiddle, where the outline disc's hole begins, so the outline covers the seam.
    const double reach = knob.LitRadius();
    const auto [x, y] = knob.centre;
    knob.engine.SetFillColor(kHandleShadowColor);
    knob.StartPath(x - reach, y);
    knob.engine.ArcTo(reach, knob.radius + knob.shadow_length, 0, TAggArcSize::Small, TAggSweep::Negative, x + reach,
                      y);
    knob.engine.ArcTo(reach, knob.RingMiddle(), 0, TAggArcSize::Small, TAggSweep::Positive, x - reach, y);
    knob.FillPath();
}

// These shades are the same for every brightness.
void PaintDome(const TKnob& knob, THandleShade dome, THandleShade ring) {
    // Shadow, outline, then dome and ring: each covers the inner edge of what was painted before
    // it.
    constexpr int kBelowKnob = 80;
    constexpr int kBelowRail = 60;
    const auto [x, y] = knob.centre;
    PaintShadow(knob);
    // The hole reaches only to the middle of the ring, so the outline runs on beneath the ring's
    // outer half and no background shows between them.
    knob.FillDisc(knob.centre, knob.radius, DarkenForContrast(knob.color, knob.dark_color, kBelowKnob, kBelowRail),
                  knob.RingMiddle());

    // Centred on the knob's topmost point with twice its radius, the gradient ends exactly at the
    // lowest point, so dome.from belongs to the top and dome.to to the bottom.
    knob.engine.RadialGradient(x, y - knob.radius, 2 * knob.radius, TAggTarget::Fill);
    knob.target.SetGradientShade(knob.color, dome.from, dome.to, dome.curve);
    // The ring has its own gradient on the line brush, which runs from the top only as far as the
    // centre.
    knob.engine.LinearGradient(x, y - knob.radius, x, y, TAggTarget::Line);
    knob.target.SetGradientShade(knob.color, ring.from, ring.to, ring.curve, {}, TAggTarget::Line);
    knob.target.DrawRingShadow(x, y, knob.LitRadius() - knob.ring_width, knob.ring_width);
    // The pointer is painted next with filled shapes, which would otherwise be outlined with the
    // ring's gradient.
    knob.engine.NoLine();
}

void PaintSoftBump(const TKnob& knob) {
    PaintDome(knob, {24, -28, 0.05f}, {60, -8});
}

// Two opposite wedges of light, as on turned metal.
void PaintChrome(const TKnob& knob, TArcFlag wedge, float turn, float bias) {
    constexpr float kWedges = 2;
    constexpr float kRingFrequency = 1;
    constexpr float kRingDepth = 0.2f;
    PaintDome(knob, {20, -32}, {56, -12});
    // The light is added to the pixels already there, so the dome has to be painted first.
    const ScopedPixelMode add(knob.target, TPixelMode::Add);
    const float strength = 0.25f + 0.05f * knob.fx;
    // The half pixels are the same conversion as in FillDisc, since the bitmap addresses a pixel
    // by its middle.
    knob.target.FillArcAA(static_cast<float>(knob.centre.X - 0.5), static_cast<float>(knob.centre.Y - 0.5), 0,
                          static_cast<float>(knob.LitRadius() + 0.5), ToPixel(clWhite.Opaque()), strength, kWedges,
                          {wedge, TArcFlag::FadeCentre}, turn, kRingFrequency, kRingDepth, bias);
}

void PaintNarrowingChrome(const TKnob& knob) {
    // A press changes only the bias, from 0 to -0.2; the wedges do not turn.
    PaintChrome(knob, TArcFlag::Squared, 0, -0.2f * knob.fx);
}

void PaintTurningChrome(const TKnob& knob) {
    // The wedges turn with fx, by a quarter turn at full press and an eighth halfway.
    PaintChrome(knob, TArcFlag::Bump, knob.fx * std::numbers::pi_v<float> / 2, 0);
}

// Takes the resting colour rather than knob.color, so a press does not recolour the frame.
void PaintEqFrame(const TKnob& knob) {
    const TRectF& box = knob.handle;
    const int thickness = knob.metrics.ScaleRound(2);
    knob.target.FrameRoundRect({Round(box.Left), Round(box.Top), Round(box.Right), Round(box.Bottom)}, thickness,
                               thickness, ToPixel(knob.slider.HandleColor().Opaque()));
}

// A knob style needs a row here as well as in kHandles; with only the latter it would get a
// pointer but no body.
constexpr TStylePainter<TVectorSliderHandleStyle, const TKnob> kBodies[] = {
    {VSH_SoftBumpKnob, PaintSoftBump},
    {VSH_ChromeKnob, PaintNarrowingChrome},
    {VSH_ChromeKnob2, PaintTurningChrome},
    {VSH_SimpleEqKnob, PaintEqFrame},
};

constexpr unsigned kGrooveBottomAlpha = 0x40;
// Shares of the knob's face: a line's length, and the space between two dots.
constexpr double kLineShare = 0.8;
constexpr double kBetweenDots = 0.7;

void PaintCarvedLine(const TKnob& knob) {
    knob.PaintCarvedLine(knob.LeftAt(kLineShare), knob.RightAt(kLineShare), kGrooveBottomAlpha);
}

void PaintFullCarvedLine(const TKnob& knob) {
    knob.PaintCarvedLine(knob.LeftAt(1), knob.RightAt(1), kGrooveBottomAlpha);
}

void PaintEmbossedLine(const TKnob& knob) {
    constexpr float kTopOffset = -96;
    knob.PaintEmbossedLine(knob.LeftAt(kLineShare), knob.RightAt(kLineShare), kTopOffset);
}

void PaintBand(const TKnob& knob) {
    constexpr double kShare = 0.76;
    knob.target.SetGradientColors(clBlack.WithAlpha(0xA0), clBlack.WithAlpha(0x30));
    // Grown by a thin line above and below, the band is three thin lines high.
    knob.GradientRectangle(GrownRectF(knob.PointerLine(knob.LeftAt(kShare), knob.RightAt(kShare)), 0, knob.thin_line));
}

void PaintSideDots(const TKnob& knob) {
    // Each mark runs from the face's edge inwards to kBetweenDots. With a radius of 20 and a ring
    // of 1.4 the face reaches 18.6, so a mark spans 13.02 to 18.6 from the centre.
    knob.PaintCarvedLine(knob.LeftAt(1), knob.LeftAt(kBetweenDots), kGrooveBottomAlpha);
    knob.PaintCarvedLine(knob.RightAt(kBetweenDots), knob.RightAt(1), kGrooveBottomAlpha);
}

void PaintColorLine(const TKnob& knob) {
    knob.PaintInlaidLine(knob.LeftAt(kLineShare), knob.RightAt(kLineShare), knob.thin_line * 0.5);
}

void PaintColorDots(const TKnob& knob) {
    constexpr double kRadiusInThinLines = 1.5;
    const TRectF line = knob.PointerLine(knob.LeftAt(kBetweenDots), knob.RightAt(kBetweenDots));
    // The dots are centred on the ends of the line, so each reaches past its end by its radius.
    for (const double x : {line.Left, line.Right})
        knob.FillDisc({x, line.Top + line.Height() * 0.5}, knob.thin_line * kRadiusInThinLines, knob.accent_color);
}

void PaintUprightColorLine(const TKnob& knob) {
    constexpr double kShare = 0.6;
    const double x = knob.PointerColumn();
    const double reach = knob.Reach(kShare);
    knob.Rectangle({x, knob.centre.Y - reach, x + knob.thin_line, knob.centre.Y + reach}, knob.accent_color);
}

using TKnobPointer = TStylePainter<TVectorSliderPointerStyle, const TKnob>;

constexpr TKnobPointer kVerticalPointers[] = {
    {VSP_CarvedLine, PaintCarvedLine},
    {VSP_FullCarvedLine, PaintFullCarvedLine},
    {VSP_CarvedLine2, PaintEmbossedLine},
    {VSP_Band, PaintBand},
    {VSP_FullBand, PaintBand},
    {VSP_SideDots, PaintSideDots},
    {VSP_ColorLine, PaintColorLine},
    {VSP_ColorDots, PaintColorDots},
};

// With any other pointer style a horizontal knob is painted without a pointer.
constexpr TKnobPointer kHorizontalPointers[] = {{VSP_ColorLine, PaintUprightColorLine}};

}  // namespace

// The pointer goes on top of the body, and both take their measures from the same TKnob.
void PaintKnobHandle(const THandleScene& scene) {
    const TKnob knob(scene);
    PaintStyle(kBodies, scene.slider.HandleStyle(), knob);
    if (scene.layout.Horizontal)
        PaintStyle(kHorizontalPointers, scene.slider.PointerStyle(), knob);
    else
        PaintStyle(kVerticalPointers, scene.slider.PointerStyle(), knob);
}

}  // namespace zazodi
