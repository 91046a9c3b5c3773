// The handles of a mixing desk: a ridge between two sloping caps and two bevelled sides, or a flat arrow.
#include <algorithm>

#include "controls/slider/painters/handle.h"

namespace zazodi {
namespace {

struct TBox : THandleScene {
    explicit TBox(const THandleScene& scene) : THandleScene(scene) {
        const auto width = static_cast<float>(handle.Width());
        const auto height = static_cast<float>(handle.Height());
        // A press narrows the ridge across the travel.
        pinch = Round(width * slider.HandlePinch) + (layout.Horizontal ? 0 : Give(width));
        const double cap = Round(height * slider.HandleMiddle * 0.5f) + (layout.Horizontal ? Give(height) : 0);
        ridge = GrownRectF(handle, -pinch, -cap);
        bulge = slider.HandleStyle() == VSH_Flat ? 0 : pinch * slider.HandleBorder;
    }

    // The ridge at its widest, and the pointer's groove, which runs on a little way down the sides.
    TRectF Crest() const { return GrownRectF(ridge, bulge, 0); }
    double GrooveOverhang() const { return std::min<double>(pinch, 2 * thin_line); }
    TRectF Groove() const { return GrownRectF(Crest(), GrooveOverhang(), 0); }

    TRectF ridge;
    // The width of a bevelled side, and how far the ridge swells into it.
    double pinch;
    double bulge;
};

// It narrows as the handle does towards its ridge.
void PaintShadow(const TBox& box) {
    constexpr double kRoundingShare = 0.1;
    const TRectF& handle = box.handle;
    const double rounding = handle.Width() * kRoundingShare;
    const double inset = std::min(handle.Width() * 0.5, box.pinch + 2 * rounding);
    const double y = handle.Bottom + box.shadow_length;
    const double left = handle.Left + inset;
    const double right = handle.Right - inset;
    box.engine.SetFillColor(kHandleShadowColor);
    box.StartPath(handle.Left, handle.Bottom);
    box.engine.HorLineTo(handle.Right);
    box.engine.CubicCurveTo(right + rounding, y, right + rounding, y, right, y);
    box.engine.HorLineTo(left);
    box.engine.CubicCurveTo(left - rounding, y, left - rounding, y, handle.Left, handle.Bottom);
    box.FillPath();
}

// Each reaches a pixel under the ridge, so that no seam shows.
void PaintCaps(const TBox& box, THandleShade top_shade) {
    constexpr THandleShade kBottomShade{-24, -80, 0.25f};
    const TRectF& handle = box.handle;
    box.GradientDown(handle.Top, box.ridge.Top);
    box.UseShade(top_shade);
    box.Rectangle({handle.Left, handle.Top, handle.Right, box.ridge.Top + 1});
    box.GradientDown(box.ridge.Bottom, handle.Bottom);
    box.UseShade(kBottomShade);
    box.Rectangle({handle.Left, box.ridge.Bottom - 1, handle.Right, handle.Bottom});
}

// `inwards` is 1 for the top cap and -1 for the bottom one.
void ReflectInCap(const TBox& box, double tip_y, double ridge_y, double fill_end, double inwards) {
    const double depth = std::min((ridge_y - tip_y) * inwards, (tip_y - fill_end) * inwards);
    if (depth <= 0)
        return;
    const double y = tip_y + inwards * depth;
    box.GradientDown(tip_y, ridge_y);
    box.TracePolygon({{box.fill.Left, tip_y}, {box.fill.Right, tip_y}, {box.fill.Right, y}});
    box.engine.QuadCurveTo(MiddleX(box.fill), y + inwards * *box.fill_bulge, box.fill.Left, y);
    box.FillPath();
}

// A cap mirrors as much of the fill as lies in front of it.
void PaintReflection(const TBox& box) {
    if (!box.slider.VectorOptions.Has(vwReflection) || box.layout.Horizontal || !box.fill_bulge)
        return;
    box.target.SetGradientColors(box.accent_color.WithAlpha(0x40), box.accent_color.WithAlpha(0), -0.5f);
    ReflectInCap(box, box.handle.Top, box.ridge.Top, box.fill.Top, 1);
    ReflectInCap(box, box.handle.Bottom, box.ridge.Bottom, box.fill.Bottom, -1);
}

void PaintBevels(const TBox& box, THandleShade shade) {
    const auto paint_side = [&](double outer_x, double ridge_x, double outwards) {
        const TRectF& ridge = box.ridge;
        box.engine.LinearGradient(outer_x, box.handle.Bottom, ridge_x, box.handle.Top, TAggTarget::Fill);
        box.TracePolygon({{outer_x, box.handle.Bottom}, {outer_x, box.handle.Top}, {ridge_x, ridge.Top}});
        box.engine.QuadCurveTo(ridge_x + outwards * 2 * box.bulge, ridge.Top + ridge.Height() * 0.5, ridge_x,
                               ridge.Bottom);
        box.FillPath();
    };
    box.UseShade(shade);
    paint_side(box.handle.Left, box.ridge.Left, -1);
    paint_side(box.handle.Right, box.ridge.Right, 1);
}

// The light on the edges of the top cap. It may run on down the sides of the ridge.
void PaintHighlight(const TBox& box, bool down_the_ridge) {
    const TRectF& ridge = box.ridge;
    box.TracePolygon({{ridge.Left, ridge.Top},
                      {box.handle.Left, box.handle.Top},
                      {ridge.Left + box.line, ridge.Top - box.line},
                      {ridge.Right - box.line, ridge.Top - box.line},
                      {box.handle.Right, box.handle.Top},
                      {ridge.Right, ridge.Top}});
    if (down_the_ridge) {
        box.engine.LineTo(ridge.Right, ridge.Bottom);
        box.engine.LineTo(ridge.Right - 1, ridge.Top);
        box.engine.LineTo(ridge.Left + 1, ridge.Top);
        box.engine.LineTo(ridge.Left, ridge.Bottom);
    }
    box.engine.SetFillColor(clWhite.WithAlpha(0x1A));
    box.FillPath();
}

// Its ridge is hollow, for the finger.
void PaintMixer(const TBox& box) {
    constexpr THandleShade kTopCap{8, 96, -0.4f};
    constexpr THandleShade kHollow{-16, 48, 0.8f};
    constexpr THandleShade kSides{-24, 24};
    const TRectF& ridge = box.ridge;
    PaintCaps(box, kTopCap);
    box.GradientDown(ridge.Top, ridge.Bottom);
    box.UseShade(kHollow);
    box.Rectangle({box.handle.Left, ridge.Top, box.handle.Right, ridge.Bottom});
    PaintReflection(box);
    PaintBevels(box, kSides);
    PaintHighlight(box, false);
    const TRectF lower_lip{ridge.Left, ridge.Bottom - 1, ridge.Right, ridge.Bottom};
    box.Rectangle(lower_lip, clWhite.WithAlpha(0x10));
}

void PaintFlat(const TBox& box) {
    constexpr THandleShade kTopCap{8, 104};
    constexpr float kRidgeOffset = 48;
    constexpr THandleShade kSides{-32, 8};
    PaintCaps(box, kTopCap);
    const double under_the_sides = std::min(box.pinch, 1.0);
    box.Rectangle(GrownRectF(box.ridge, under_the_sides, 0), box.Tinted(kRidgeOffset));
    PaintReflection(box);
    PaintBevels(box, kSides);
    PaintHighlight(box, true);
}

// A pentagon with a right angle at its apex. Its shades are the same for every brightness.
void PaintArrow(const TBox& box) {
    constexpr int kOutlineOffset = -16;
    constexpr THandleShade kFace{-4, -52};
    const TRectF base = GrownRectF(box.handle, -2 * box.metrics.IntScale, -2 * box.metrics.IntScale);
    const TPointF apex{MiddleX(base), box.handle.Top + 1};
    const double shoulder_y = std::min(apex.Y + base.Width() * 0.5, base.Bottom);
    box.TracePolygon(
        {{base.Left, base.Bottom}, {base.Left, shoulder_y}, apex, {base.Right, shoulder_y}, {base.Right, base.Bottom}});
    box.engine.ClosePolygon();
    box.GradientDown(box.handle.Top, box.handle.Bottom);
    box.target.SetGradientShade(box.color, kFace.from, kFace.to);
    box.engine.SetLineColor(ColorAdd(box.color, kOutlineOffset));
    box.engine.SetLineWidth(box.thin_line);
    box.engine.DrawPath(TAggDrawMode::FillThenStroke);
    box.engine.NoLine();
    PaintReflection(box);
}

constexpr TStylePainter<TVectorSliderHandleStyle, const TBox> kBodies[] = {
    {VSH_Mixer, PaintMixer},
    {VSH_Flat, PaintFlat},
    {VSH_PointUp, PaintArrow},
};

constexpr unsigned kGrooveBottomAlpha = 0x30;

void PaintCarvedLine(const TBox& box) {
    box.PaintCarvedLine(box.Groove().Left, box.Groove().Right, kGrooveBottomAlpha);
}

void PaintEmbossedLine(const TBox& box) {
    constexpr float kTopOffset = -128;
    box.PaintEmbossedLine(box.Groove().Left, box.Groove().Right, kTopOffset);
}

void PaintSideDots(const TBox& box) {
    constexpr double kInwardShare = 0.1;
    const TRectF between = GrownRectF(box.Crest(), -box.Crest().Width() * kInwardShare, 0);
    box.PaintCarvedLine(box.Groove().Left, between.Left, kGrooveBottomAlpha);
    box.PaintCarvedLine(between.Right, box.Groove().Right, kGrooveBottomAlpha);
}

void PaintColorLine(const TBox& box) {
    box.Rectangle(box.PointerLine(box.Crest().Left, box.Crest().Right), box.accent_color);
}

// The colour line, carried on at half strength down the sides, under a shadow.
void PaintFullCarvedLine(const TBox& box) {
    constexpr unsigned kHalfAlpha = 0x80;
    const double inset = box.GrooveOverhang() * 0.5;
    const TRectF line = box.PointerLine(box.handle.Left + inset, box.handle.Right - inset);
    box.Rectangle({line.Left, line.Top - 1, line.Right, line.Top}, clBlack.WithAlpha(kHalfAlpha));
    box.Rectangle(line, box.accent_color.WithAlpha(kHalfAlpha));
    PaintColorLine(box);
}

void PaintUprightCarvedLine(const TBox& box) {
    constexpr int kOffset = -48;
    const TRectF line{box.PointerColumn(), box.ridge.Top, box.PointerColumn() + box.thin_line, box.ridge.Bottom};
    box.Rectangle(GrownRectF(line, box.thin_line * 0.1, box.thin_line * 2), ColorAdd(box.color, kOffset));
}

void PaintUprightColorLine(const TBox& box) {
    const TRectF axis{MiddleX(box.ridge), box.ridge.Top, MiddleX(box.ridge), box.ridge.Bottom};
    const int scale = box.metrics.IntScale;
    if (box.slider.HandleStyle() == VSH_PointUp)
        box.Rectangle(GrownRectF(axis, box.thin_line, 2 * scale), clBlack.Opaque());
    else if (box.slider.HandleStyle() == VSH_Mixer)
        box.Rectangle(GrownRectF(axis, box.thin_line * 0.5, -scale), box.accent_color);
}

using TBoxPointer = TStylePainter<TVectorSliderPointerStyle, const TBox>;

constexpr TBoxPointer kVerticalPointers[] = {
    {VSP_CarvedLine, PaintCarvedLine}, {VSP_FullCarvedLine, PaintFullCarvedLine}, {VSP_CarvedLine2, PaintEmbossedLine},
    {VSP_SideDots, PaintSideDots},     {VSP_ColorLine, PaintColorLine},
};

constexpr TBoxPointer kHorizontalPointers[] = {
    {VSP_FullCarvedLine, PaintUprightCarvedLine},
    {VSP_ColorLine, PaintUprightColorLine},
};

}  // namespace

void PaintBoxHandle(const THandleScene& scene) {
    const TBox box(scene);
    PaintShadow(box);
    PaintStyle(kBodies, scene.slider.HandleStyle(), box);
    if (scene.layout.Horizontal)
        PaintStyle(kHorizontalPointers, scene.slider.PointerStyle(), box);
    else
        PaintStyle(kVerticalPointers, scene.slider.PointerStyle(), box);
}

}  // namespace zazodi
