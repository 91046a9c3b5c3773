#include "controls/frames/vector/frame_body.h"

#include "controls/frames/frame_shape.h"
#include "graphics/dib.h"

namespace zazodi {
namespace {

constexpr TAggTarget kRim = TAggTarget::Line;
constexpr TAggTarget kFace = TAggTarget::Fill;

// A run of shades of one colour, in levels above it.
struct Ramp {
    float from;
    float to;
    float curve = 0;
    TRampFlags flags = {};
};

void SetRamp(const TFrameBody& body, TAggTarget part, TColor color, const Ramp& ramp) {
    body.DIB.SetGradientShade(color, ramp.from, ramp.to, ramp.curve, ramp.flags, part);
}

// The ramp runs from the top of the body to its bottom.
void ShadeDownwards(const TFrameBody& body, TAggTarget part, const Ramp& ramp) {
    const TFrameRect span = body.Face.Grown(body.Look.RimWidth / 2);
    body.Engine.LinearGradient(body.Face.Left, span.Top, body.Face.Left, span.Bottom, part);
    SetRamp(body, part, body.Look.Base, ramp);
}

enum class Source { Center, LeftEdge };

// Makes the part's ramp run from a point at half height out to the content's far corners.
void Radiate(const TFrameBody& body, TAggTarget part, Source source = Source::Center) {
    const TFrameRect& content = body.Content;
    const float half_width = content.Width() / 2, half_height = content.Height() / 2;
    const float reach_x = half_width - body.Look.RimWidth / 2, reach_y = half_height - body.Look.RimWidth / 2;
    const bool centered = source == Source::Center;
    body.Engine.EllipticGradient(content.Left + (centered ? half_width : 0), content.Top + half_height,
                                 reach_y * kHalfDiagonal, 0, reach_x / reach_y * (centered ? 1 : 2), part);
}

void DrawRimAndFace(const TFrameBody& body) {
    body.Engine.DrawPath(TAggDrawMode::StrokeThenFill);
}

void DrawSharpRimAndFace(const TFrameBody& body) {
    body.Engine.SetLineJoin(SharpJoin(body.Params.Corners));
    DrawRimAndFace(body);
}

// The face runs from `spread` units above its shade to as many below.
void PaintRaised(const TFrameBody& body, float spread, float rim_curve = 0, float face_curve = 0) {
    const TFrameLook& look = body.Look;
    ShadeDownwards(body, kRim, {look.RimTop, look.RimBottom, rim_curve});
    ShadeDownwards(body, kFace,
                   {(look.FaceShade + spread) * look.Unit, (look.FaceShade - spread) * look.Unit, face_curve});
    DrawSharpRimAndFace(body);
}

void PaintRaisedSober(const TFrameBody& body) {
    PaintRaised(body, 9, -0.2f, 0.1f);
}

void PaintPushedIn(const TFrameBody& body, float top_units, float bottom_units) {
    const TFrameLook& look = body.Look;
    ShadeDownwards(body, kRim, {look.RimTop, look.RimBottom, -0.1f});
    ShadeDownwards(body, kFace, {top_units * look.Unit, bottom_units * look.Unit, 0.2f});
    DrawRimAndFace(body);
}

void PaintSolid(const TFrameBody& body, TColor face, float rim_levels) {
    body.Engine.SetFillColor(face);
    body.Engine.SetLineColor(body.Look.Shaded(rim_levels));
    DrawSharpRimAndFace(body);
}

// The line styles shrink by a line as they are pressed.
float Shrinkage(const TFrameBody& body) {
    return body.Params.Pressed * body.Params.Metrics->LineWidthF;
}

// The gleam on a pad's rim, in units, from the middle of its sides to its corners.
Ramp PadRim(TQuickBorderStyleEx border, float lit) {
    if (border.Has(bsxDouble))
        return {132 * lit + 56, 26 * (1 - lit)};
    return {(border.Has(bsxSingle) ? 172 : 32) * lit + 32, 11 * lit - 14};
}

// A pad glows from its middle, more so as it is pressed.
void PaintGlowing(const TFrameBody& body, TColor color, const Ramp& rim_units) {
    const float unit = ShadeUnit(color);
    Radiate(body, kRim);
    Radiate(body, kFace);
    SetRamp(body, kFace, color, {(24 * body.Params.Pressed + 24) * unit, -6 * unit, 1.0f / 3});
    SetRamp(body, kRim, color, {rim_units.from * unit, rim_units.to * unit, 0, TRampFlag::Bump});
    DrawRimAndFace(body);
}

// Half way from the top of the frame to `y`.
float HalfWayDown(const TFrameBody& body, float y) {
    return (body.Params.Rect.Top + y) / 2;
}

void PaintGroove(const TFrameBody& body) {
    const auto margin = static_cast<float>(body.Params.Metrics->IntScale);
    const int left = Round(body.Content.Left + margin), right = Round(body.Content.Right - 2 * margin);
    const float y = HalfWayDown(body, body.Content.Bottom);
    body.DIB.FillRect({left, Round(y), right, Round(y + 1)}, ToPixel(body.Look.Shaded(-8)));
    body.DIB.FillRect({left, Round(y) + 1, right, Round(y + 2)}, ToPixel(body.Look.Base));
}

// Makes half of a split pad the content and the path. On the left it is square at the groove and rounder away from it.
void SelectHalf(TFrameBody& body, const TFrameRect& rect, TShapeCorner outer, TShapeCorner at_groove) {
    TBtnFrameParams half = body.Params;
    half.Rect = rect;
    half.Rect.Left -= half.Metrics->LineWidthF / 2;
    ApplyFrameContentInset(half);
    body.Content = half.Rect;

    TRoundRectShape shape;
    ComputeCornerRadii(half, shape);
    shape.RadiusX[outer] *= 2;
    shape.RadiusY[outer] *= 2;
    shape.RadiusX[at_groove] = shape.RadiusY[at_groove] = 0;
    shape.Style[at_groove] = kCornerStraight;
    body.DIB.AddRoundRectPath(shape);
}

void PaintUpperHalf(TFrameBody& body) {
    const TBtnFrameParams& params = body.Params;
    const float line = params.Metrics->LineWidthF;
    TFrameRect rect = params.Rect;
    rect.Bottom = HalfWayDown(body, rect.Bottom);
    rect = rect.Shrunk(2 * line + body.OutlineRoom);
    rect.Bottom += 1.5f * line;
    SelectHalf(body, rect, scTopLeft, scBottomLeft);

    Ramp rim = PadRim(params.BorderStyleEx, 1 - params.Pressed);
    if (params.BorderStyleEx.Has(bsxDouble))
        rim.to = -26 * (1 - params.Pressed);
    PaintGlowing(body, params.Color.Opaque(), rim);
    body.Engine.SetLineJoin(TAggLineJoin::Round);
}

void PaintLowerHalf(TFrameBody& body) {
    const TBtnFrameParams& params = body.Params;
    const float line = params.Metrics->LineWidthF;
    TFrameRect rect = params.Rect;
    rect.Top = HalfWayDown(body, rect.Bottom) - line - 1;
    rect = rect.Shrunk(2 * line + 2);
    rect.Bottom += line / 2;
    SelectHalf(body, rect, scBottomLeft, scTopLeft);
    PaintGlowing(body, params.Color3.Opaque(), PadRim(params.BorderStyleEx, params.Pressed));
}

}  // namespace

void PaintSoberBody(TFrameBody& body) {
    if (body.Params.Pressed > 0)
        PaintPushedIn(body, -4, -16);
    else
        PaintRaisedSober(body);
}

void PaintChannelBody(TFrameBody& body) {
    if (body.Params.Pressed > 0)
        PaintPushedIn(body, -6.4f, -13.6f);
    else
        PaintRaised(body, 5.4f);
}

void PaintComboBody(TFrameBody& body) {
    PaintRaised(body, 9);
}

// A combo box whose text lies in a darker field; only the arrow's zone keeps the gradient.
void PaintDistinctArrowBody(TFrameBody& body) {
    constexpr float kArrowZone = 13, kFieldRadius = 2;
    const TDispMetrics& metrics = *body.Params.Metrics;
    PaintComboBody(body);
    body.Content = body.Content.Shrunk(static_cast<float>(metrics.IntScale));

    TFrameRect field = body.Content;
    field.Right -= static_cast<float>(metrics.ScaleRound(kArrowZone));
    const TPixel color = ToPixel(body.Look.Shaded(-16));
    body.DIB.FillRoundRectGradient(field.Rounded(), metrics.ScaleRound(kFieldRadius), color, color);
}

void PaintFlatBody(TFrameBody& body) {
    PaintSolid(body, body.Look.Base, body.Look.RimBottom);
}

void PaintGlassBody(TFrameBody& body) {
    PaintSolid(body, body.Look.Base.WithAlpha(192), body.Look.RimBottom * (0.5f * body.Params.Pressed + 1.0f / 3));
}

void PaintPlainBody(TFrameBody& body) {
    body.Engine.SetFillColor(body.Look.Base);
    body.Engine.DrawPath(TAggDrawMode::Fill);
}

// Evenly dark while up; pressing lights it from the middle.
void PaintTitleBarBody(TFrameBody& body) {
    const float pressed = body.Params.Pressed, unit = body.Look.Unit;
    Radiate(body, kFace);
    SetRamp(body, kFace, body.Look.Base, {(64 * pressed - 24) * unit, (pressed - 1) * 24 * unit, 0.4f});
    body.Engine.DrawPath(TAggDrawMode::Fill);
}

void PaintSunkenBody(TFrameBody& body) {
    const TFrameLook& look = body.Look;
    const float depth = -4 * body.Params.Pressed * look.Unit;
    Radiate(body, kFace);
    SetRamp(body, kFace, look.Base, {depth + 6 * look.Unit, depth, 0, TRampFlag::Bump});
    body.Engine.SetLineColor(look.Shaded(depth + look.RimBottom));
    DrawSharpRimAndFace(body);
}

// A display lit from the left. FXAmount brightens it and makes the middle of each side of the rim gleam.
void PaintDigiWheelBody(TFrameBody& body) {
    // The entry of the ramp that the middle of a side falls on: 1 / sqrt(2) of the way to the corners.
    constexpr int kMiddleOfSide = 179;
    const TFrameLook& look = body.Look;
    const float glow = body.Params.FXAmount;
    Radiate(body, kFace, Source::LeftEdge);
    SetRamp(body, kFace, look.Base, {12 * glow + 18, 0});
    if (glow == 0) {
        body.Engine.SetLineColor(look.Shaded(look.RimBottom));
    } else {
        const float gleam = look.RimBottom + (16 * body.Params.Pressed - look.RimBottom + 16) * glow * glow;
        Radiate(body, kRim);
        body.DIB.SetGradientShadeFrom(look.Base, gleam, look.RimBottom, kMiddleOfSide, -1.5f * glow, kRim);
    }
    DrawSharpRimAndFace(body);
}

void PaintLineBody(TFrameBody& body) {
    body.Engine.SetLineJoin(SharpJoin(body.Params.Corners));
    body.Engine.SetStrokeBand(body.Look.RimWidth - Shrinkage(body), body.Look.RimWidth + kSeamOverlap);
    body.Engine.SetLineColor(body.Look.Base);
    body.Engine.DrawPath(TAggDrawMode::Stroke);
}

void PaintFilledLineBody(TFrameBody& body) {
    constexpr double kAllTheWayIn = -1;
    body.Engine.SetLineJoin(SharpJoin(body.Params.Corners));
    body.Engine.SetStrokeBand(-Shrinkage(body), kAllTheWayIn);
    body.Engine.SetLineColor(body.Params.Color2.WithAlpha(body.Look.Base.A()));
    body.Engine.DrawPath(TAggDrawMode::Stroke);
    PaintLineBody(body);
}

void PaintPadBody(TFrameBody& body) {
    PaintGlowing(body, body.Look.Base, PadRim(body.Params.BorderStyleEx, body.Params.Pressed));
}

// A grey key whose lower half is lit while it is up, and its upper half while down. The content sits in the lit half.
void PaintSplitPadBody(TFrameBody& body) {
    PaintRaisedSober(body);
    PaintGroove(body);
    if (body.Params.Pressed > 0)
        PaintUpperHalf(body);
    if (body.Params.Pressed < 1)
        PaintLowerHalf(body);
}

}  // namespace zazodi
