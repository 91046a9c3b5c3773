#include <algorithm>

#include "controls/slider/painters/classic_handle.h"
#include "graphics/dib_scopes.h"

namespace zazodi {
namespace {

constexpr unsigned kGrooveBottomAlpha = 0x40;

double PointerMiddle(const TClassicHandle& handle) {
    return handle.PointerLine(0, 0).Top + handle.thin_line * 0.5;
}

// What is in sight between the outlines of the caps.
double OpenBandHeight(const TClassicHandle& handle) {
    return handle.band.Height() + handle.edge;
}

// Across the band and half way into the pinch.
TRectF LineSpan(const TClassicHandle& handle) {
    return GrownRectF(handle.band, handle.pinch * 0.5, 0);
}

void PaintCarvedLine(const TClassicHandle& handle) {
    handle.PaintCarvedLine(LineSpan(handle).Left, LineSpan(handle).Right, kGrooveBottomAlpha);
}

void PaintFullCarvedLine(const TClassicHandle& handle) {
    handle.PaintCarvedLine(handle.rim.Left, handle.rim.Right, kGrooveBottomAlpha);
}

void PaintEmbossedLine(const TClassicHandle& handle) {
    constexpr float kTopOffset = -96;
    handle.PaintEmbossedLine(LineSpan(handle).Left, LineSpan(handle).Right, kTopOffset);
}

void PaintColorLine(const TClassicHandle& handle) {
    handle.PaintInlaidLine(LineSpan(handle).Left, LineSpan(handle).Right, handle.pinch * 0.5);
}

void PaintDarkBand(const TClassicHandle& handle, double left, double right) {
    constexpr double kShareOfBand = 0.1;
    const int spread = std::min(handle.metrics.IntScale, Round(handle.resting_band_height * kShareOfBand));
    handle.target.SetGradientColors(clBlack.WithAlpha(0xE0), clBlack.WithAlpha(0x78), -0.5f);
    handle.GradientRectangle(GrownRectF(handle.PointerLine(left, right), 0, spread));
}

void PaintBand(const TClassicHandle& handle) {
    constexpr double kInsetShare = 0.12;
    const double inset = handle.band.Width() * kInsetShare;
    PaintDarkBand(handle, handle.band.Left + inset, handle.band.Right - inset);
}

void PaintFullBand(const TClassicHandle& handle) {
    PaintDarkBand(handle, handle.rim.Left, handle.rim.Right);
}

// Across the whole rim, `reach` above and below the pointer's middle.
TRectF Slit(const TClassicHandle& handle, double reach) {
    return {handle.rim.Left, PointerMiddle(handle) - reach, handle.rim.Right, PointerMiddle(handle) + reach};
}

// The accent colour, as bright as the FX level, fading from `drop` below the middle of the slit to its sides.
void PaintGlow(const TClassicHandle& handle, TAggBlendMode mode, double reach, double drop, float curve) {
    const ScopedBlendMode blend(handle.engine, mode);
    const TColor light = handle.accent_color;
    handle.GradientAround({MiddleX(handle.rim), PointerMiddle(handle) + drop}, handle.rim.Width() * 0.5, reach);
    handle.target.SetGradientColors(light.WithAlpha(Round(handle.fx * 255)), light.WithAlpha(0), curve,
                                    TRampFlag::Bump);
    handle.Rectangle(Slit(handle, reach));
}

// A slit that opens under a press and lets light out, which may spill over the caps.
template <bool WithHalo>
void PaintOpening(const TClassicHandle& handle) {
    constexpr double kShutReach = 0.75;
    constexpr double kOpenShareOfBand = 0.1;
    constexpr double kGlowShare = 0.7;
    constexpr double kHaloFactor = 6;
    const double thin = handle.thin_line;
    const double opening = std::max(OpenBandHeight(handle) * kOpenShareOfBand - thin, thin);
    const double reach = thin * kShutReach + handle.fx * opening;
    handle.target.SetGradientColors(clBlack.WithAlpha(0xA0), clBlack.WithAlpha(0x80));
    handle.GradientRectangle(Slit(handle, reach));
    if (handle.fx <= 0)
        return;
    if (WithHalo)
        PaintGlow(handle, TAggBlendMode::HardLight, reach * kGlowShare * kHaloFactor, thin * 0.5, -0.4f);
    PaintGlow(handle, TAggBlendMode::Screen, reach * kGlowShare, 0, 0);
}

void PaintSideDots(const TClassicHandle& handle) {
    constexpr double kInwardShare = 0.1;
    const TRectF& band = handle.band;
    const double inwards = band.Width() * kInwardShare;
    const double outwards = handle.pinch * 0.25;
    handle.PaintCarvedLine(band.Left - outwards, band.Left + inwards, kGrooveBottomAlpha);
    handle.PaintCarvedLine(band.Right - inwards, band.Right + outwards, kGrooveBottomAlpha);
}

// Ribs: a dark line with a light one under it.
void PaintGrid(const TClassicHandle& handle) {
    constexpr double kInsetShare = 0.1;
    constexpr float kDarkening = 48;
    constexpr float kLightening = 16;
    const auto apply = [&](TPixelMode mode, const TRectF& row, float amount) {
        const ScopedPixelMode scope(handle.target, mode);
        handle.target.FillRectF(row, ColorAdd(TPixel(), Round(amount * handle.brightness)), kFullAlpha,
                                TCoverageCurve::Medium);
    };
    const double thin = handle.thin_line;
    const TRectF span = GrownRectF(handle.band, -handle.band.Width() * kInsetShare, 0);
    // A press narrows the band by this much, and must not cost a rib.
    const double pressed_away = 2 * handle.fx;
    const int ribs = Round((OpenBandHeight(handle) + pressed_away + 0.25) / (4 * thin));
    double top = handle.PointerLine(0, 0).Bottom - ribs * thin;
    for (int rib = 0; rib < ribs; ++rib, top += 2 * thin) {
        apply(TPixelMode::Subtract, {span.Left, top, span.Right, top + thin}, kDarkening);
        apply(TPixelMode::Add, {span.Left, top + thin, span.Right, top + thin + 1}, kLightening);
    }
}

// Three dimples, lit at the bottom.
void PaintHoles(const TClassicHandle& handle) {
    constexpr double kPitchShare = 0.28;
    constexpr double kRadiusOfPitch = 0.35;
    const double pitch = handle.band.Width() * kPitchShare;
    const double radius = pitch * kRadiusOfPitch;
    const double y = PointerMiddle(handle);
    handle.UseShade({-48, 80, 0.4f});
    for (const int place : {-1, 0, 1}) {
        const double x = MiddleX(handle.band) + place * pitch;
        handle.engine.RadialGradient(x, y - radius * 0.5, radius * 1.5, TAggTarget::Fill);
        handle.engine.Ellipse(x, y, radius, radius);
    }
}

constexpr TStylePainter<TVectorSliderPointerStyle, const TClassicHandle> kPointers[] = {
    {VSP_CarvedLine, PaintCarvedLine},
    {VSP_FullCarvedLine, PaintFullCarvedLine},
    {VSP_CarvedLine2, PaintEmbossedLine},
    {VSP_Band, PaintBand},
    {VSP_FullBand, PaintFullBand},
    {VSP_Opening, PaintOpening<false>},
    {VSP_Opening2, PaintOpening<true>},
    {VSP_SideDots, PaintSideDots},
    {VSP_Grid, PaintGrid},
    {VSP_Holes, PaintHoles},
    {VSP_ColorLine, PaintColorLine},
};

}  // namespace

void PaintClassicPointer(const TClassicHandle& handle) {
    PaintStyle(kPointers, handle.slider.PointerStyle(), handle);
}

}  // namespace zazodi
