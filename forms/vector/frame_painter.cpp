/*
 * Paints the background, highlight, frame line and sizing grip of a form into a bitmap, from a
 * look that it only reads. Background and highlight come first; the line and grip follow, unless
 * the clip keeps clear of them. While the form glows or shines, line and grip share one path in
 * the bitmap's vector engine, which is filled with the line's colour or a glow gradient, and then
 * once more with a moving band of light.
 */
#include "forms/vector/frame_painter.h"

#include "base/numeric.h"
#include "forms/framed/sizing_zone.h"
#include "graphics/dib_scopes.h"
#include "runtime/tools/color_math.h"

namespace zazodi {
namespace {

constexpr TPixel kHighlight{0x0C0C0C};
// In 256ths of the background's luma.
constexpr int kLineDarkening = 76;

// How far the glow reaches, as a share of the form's size.
constexpr double kEdgeGlowReach = 2.0 / 3;
constexpr double kCornerGlowReach = kEdgeGlowReach + 0.5;
constexpr float kGlowCurve = -0.5f;
constexpr double kGripSwell = 0.5;

constexpr float kShineDimming = 0.5f;

TRect OuterRect(const TFormFrameLook& look) {
    return {0, 0, look.Size.Width, look.Size.Height};
}

TRect InnerRect(const TFormFrameLook& look) {
    return OuterRect(look).Grown(-look.LineWidth, -look.LineWidth);
}

// The luma is weighed over the bytes as they lie in the bitmap, blue first.
TColor LineColor(TColor background) {
    const TColor exchanged(ToPixel(background).Value);
    return ToColor(TPixel(ShadeByLuma(exchanged, -kLineDarkening).Value)).Opaque();
}

// Swells only while the bottom-right corner is the one that glows: a grip of 12 grows to 18 at a
// glow level of 1.
double GripSide(const TFormFrameLook& look) {
    return look.GripSize * (look.GlowZone == WMSZ_BOTTOMRIGHT ? 1 + kGripSwell * look.GlowLevel : 1);
}

bool ClipReachesFrame(const TDIB& target, const TFormFrameLook& look) {
    const TRect inner = InnerRect(look);
    // Rounded up, so that a side of 13.5 is tested as 14 and its partly covered pixels count.
    const int grip = Trunc(GripSide(look)) + 1;
    const TRect grip_box{inner.Right - grip, inner.Bottom - grip, inner.Right, inner.Bottom};
    return !target.CoversClip(inner) || (look.GripSize > 0 && target.ClipIntersects(grip_box));
}

void PaintHighlight(TDIB& target, const TFormFrameLook& look) {
    TRect band = InnerRect(look);
    band.Bottom = band.Top + look.LineWidth;
    // The band is as high as the line is thick, so without a frame line nothing is left to paint,
    // and the divisions by the width are not reached.
    const ScopedClip clip(target, band);
    if (!clip)
        return;
    const ScopedPixelMode additive(target, TPixelMode::Add);
    const auto width = static_cast<float>(band.Width());
    target.FillGlowAA(static_cast<float>(band.Left) + width / 2, static_cast<float>(band.Top), width,
                      static_cast<float>(look.HighlightDepth) / width, kHighlight, 1, 1);
}

// From `lit` at the edge or corner that is dragged to `unlit` far from it.
void UseGlowGradient(TDIB& target, const TFormFrameLook& look, TColor lit, TColor unlit) {
    const int zone = look.GlowZone;
    const double across = MovesLeftEdge(zone) ? 0 : MovesRightEdge(zone) ? 1 : 0.5;
    const double down = MovesTopEdge(zone) ? 0 : MovesBottomEdge(zone) ? 1 : 0.5;
    // A corner moves two edges, so neither share is 0.5 there: the bottom right gives 1 and 1, the
    // left edge 0 and 0.5.
    const double reach = across != 0.5 && down != 0.5 ? kCornerGlowReach : kEdgeGlowReach;
    const double width = look.Size.Width;
    const double height = look.Size.Height;
    // The ratio stretches the circle to the form's shape: for an edge of a 600 by 300 form, the
    // radius of 200 becomes 400 across.
    target.GetVectorEngine().EllipticGradient(width * across, height * down, height * reach, 0, width / height,
                                              TAggTarget::Fill);
    target.SetGradientColors(lit, unlit, kGlowCurve, {TRampFlag::Bump, TRampFlag::Exponential});
}

// A band of light that crosses the form from the top left to the bottom right, and dims on its way.
void UseShineGradient(TDIB& target, const TFormFrameLook& look) {
    // Runs from -1 to 1, so the band lies wholly above and to the left of the form at progress 0,
    // spans it at 0.5 and has left it at 1.
    const double start = 2.0 * look.ShineProgress - 1;
    const auto [width, height] = look.Size;
    target.GetVectorEngine().LinearGradient(start * width, start * height, start * width + width,
                                            start * height + height, TAggTarget::Fill);
    // At progress 0.5, three quarters of the colour's strength remain.
    const TColor light = ColorScaleRGB(look.ShineColor, Round((1 - kShineDimming * look.ShineProgress) * kFullAlpha));
    target.SetGradientColors3(light.WithAlpha(0), light.Opaque(), light.WithAlpha(0), kAggGradientEntries / 2, 0, 0,
                              TRampFlag::Bump);
}

void AddRing(IAggEngine& engine, const TRect& outer, const TRect& inner) {
    engine.MoveTo(outer.Left, outer.Top);
    engine.LineTo(outer.Right, outer.Top);
    engine.LineTo(outer.Right, outer.Bottom);
    engine.LineTo(outer.Left, outer.Bottom);
    engine.ClosePolygon();
    // The other way round, which makes it a hole.
    engine.MoveTo(inner.Left, inner.Top);
    engine.LineTo(inner.Left, inner.Bottom);
    engine.LineTo(inner.Right, inner.Bottom);
    engine.LineTo(inner.Right, inner.Top);
    engine.ClosePolygon();
}

// A right triangle that fills the corner. It winds like the outer rectangle of the ring, so it is
// solid although it lies in the hole.
void AddGrip(IAggEngine& engine, TPoint corner, double side) {
    engine.MoveTo(corner.X, corner.Y);
    engine.LineTo(corner.X - side, corner.Y);
    engine.LineTo(corner.X, corner.Y - side);
    engine.ClosePolygon();
}

void PaintLineAndGrip(TDIB& target, const TFormFrameLook& look) {
    const bool glowing = look.GlowLevel != 0;
    const bool shining = look.ShineProgress < 1;
    const TColor unlit = LineColor(look.Color);
    // Equals the unlit colour at a glow level of 0, so it also serves for the plain line and grip.
    const TColor lit = BlendColors(look.GlowColor, unlit, Round(look.GlowLevel * kFullAlpha));

    IAggEngine& engine = target.GetVectorEngine();
    engine.ResetPath();
    // A gradient has to run through the line, which therefore joins the path; a line of one colour
    // is drawn directly, and the path then holds the grip at most.
    if (glowing || shining)
        AddRing(engine, OuterRect(look), InnerRect(look));
    else
        target.FrameRect(OuterRect(look), ToPixel(lit), kFullAlpha, look.LineWidth);
    if (look.GripSize > 0)
        AddGrip(engine, InnerRect(look).BottomRight(), GripSide(look));

    glowing ? UseGlowGradient(target, look, lit, unlit) : engine.SetFillColor(lit);
    engine.DrawPath(TAggDrawMode::Fill);
    if (shining) {
        UseShineGradient(target, look);
        // Fills the same path again, so the shine lies over the line and grip and nowhere else.
        // The path must not be reset in between.
        engine.DrawPath(TAggDrawMode::Fill);
    }
}

}  // namespace

void PaintFormFrame(TDIB& target, const TFormFrameLook& look) {
    // The colour is scaled along with its alpha. The strip under the frame line is left out, as
    // the line covers it.
    target.FillRect(InnerRect(look), ColorScale(ToPixel(look.Color).Opaque(), look.Alpha));
    if (look.HighlightDepth > 0)
        PaintHighlight(target, look);
    if (look.LineWidth > 0 && ClipReachesFrame(target, look))
        PaintLineAndGrip(target, look);
}

}  // namespace zazodi
