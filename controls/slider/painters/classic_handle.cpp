#include "controls/slider/painters/classic_handle.h"

#include <algorithm>

#include "base/scope_exit.h"

namespace zazodi {
namespace {

constexpr double kThinnestEdge = 1.2;

void FillRoundedBox(const TClassicHandle& handle, const TRectF& box, double corner_factor, double corner_extra) {
    const double rx = handle.corner_radius.X * corner_factor + corner_extra;
    const double ry = handle.corner_radius.Y * corner_factor + corner_extra;
    IAggEngine& engine = handle.engine;
    handle.StartPath(box.Left, box.Top + ry);
    engine.QuadCurveTo(box.Left, box.Top, box.Left + rx, box.Top);
    engine.HorLineTo(box.Right - rx);
    engine.QuadCurveTo(box.Right, box.Top, box.Right, box.Top + ry);
    engine.LineTo(box.Right, box.Bottom - ry);
    engine.QuadCurveTo(box.Right, box.Bottom, box.Right - rx, box.Bottom);
    engine.HorLineTo(box.Left + rx);
    engine.QuadCurveTo(box.Left, box.Bottom, box.Left, box.Bottom - ry);
    handle.FillPath();
}

void PaintShadow(const TClassicHandle& handle) {
    constexpr double kCornerFactor = 1.25;
    constexpr double kSoftEnd = 0.3;
    TRectF shadow = GrownRectF(handle.body, -handle.metrics.ScaleFloat(1 / 3.0f), 0);
    shadow.Bottom += handle.shadow_length - kSoftEnd;
    handle.engine.SetFillColor(kHandleShadowColor);
    FillRoundedBox(handle, shadow, kCornerFactor, handle.border + handle.metrics.ScaleFloat(2));
}

void PaintRim(const TClassicHandle& handle) {
    constexpr THandleShade kShade{0, -48, -0.5f};
    constexpr double kCornerFactor = 1.2;
    handle.GradientDown(handle.rim.Top, handle.rim.Bottom);
    handle.UseShade(kShade);
    FillRoundedBox(handle, handle.rim, kCornerFactor, handle.border + handle.metrics.ScaleFloat(0.5f));
}

// It reaches a pixel under each cap, so that no seam shows.
void PaintBand(const TClassicHandle& handle, THandleShade shade) {
    handle.GradientDown(handle.band.Top, handle.band.Bottom);
    handle.UseShade(shade);
    handle.Rectangle(GrownRectF(handle.band, 0, 1));
}

// A cap runs from its round-cornered tip to the band, towards which its sides curve in.
struct TCap {
    double left;
    double right;
    double tip_y;
    double band_y;
    // 1 when the band lies below the tip, else -1.
    double inwards;
    TPointF corner_radius;
    // How far each side has come in at the band, and how far the handle of that curve has.
    double waist;
    double waist_handle;

    // The cap within its outline.
    TCap Inset(double edge, double corner_loss) const {
        const auto less = [](double size, double loss) { return std::max(size - loss, 0.0); };
        return {.left = left + edge,
                .right = right - edge,
                .tip_y = tip_y + inwards * edge,
                .band_y = band_y - inwards * edge,
                .inwards = inwards,
                .corner_radius = {less(corner_radius.X, corner_loss), less(corner_radius.Y, corner_loss)},
                .waist = less(waist, edge),
                .waist_handle = 0};
    }
};

TCap MakeCap(const TClassicHandle& handle, double tip_y, double band_y, double inwards, double waist_handle) {
    const double half_edge = handle.edge * 0.5;
    return {.left = handle.face.Left,
            .right = handle.face.Right,
            .tip_y = tip_y,
            .band_y = band_y,
            .inwards = inwards,
            .corner_radius = {handle.corner_radius.X + half_edge, handle.corner_radius.Y + half_edge},
            .waist = handle.pinch + half_edge,
            .waist_handle = waist_handle};
}

void FillCap(const TClassicHandle& handle, const TCap& cap) {
    const double shoulder_y = cap.tip_y + cap.inwards * cap.corner_radius.Y;
    IAggEngine& engine = handle.engine;
    handle.StartPath(cap.left, shoulder_y);
    engine.QuadCurveTo(cap.left, cap.tip_y, cap.left + cap.corner_radius.X, cap.tip_y);
    engine.HorLineTo(cap.right - cap.corner_radius.X);
    engine.QuadCurveTo(cap.right, cap.tip_y, cap.right, shoulder_y);
    engine.QuadCurveTo(cap.right - cap.waist_handle, cap.band_y, cap.right - cap.waist, cap.band_y);
    engine.HorLineTo(cap.left + cap.waist);
    engine.QuadCurveTo(cap.left + cap.waist_handle, cap.band_y, cap.left, shoulder_y);
    handle.FillPath();
}

// The caps' gradients. Each starts at the tip and ends short of the band by a share of the waist.

void SlopeOfTop(const TClassicHandle& handle, const TCap& cap, double waist_share) {
    handle.GradientDown(cap.tip_y, handle.band.Top - handle.edge * 0.5 - cap.waist * waist_share);
}

void SlopeOfBottom(const TClassicHandle& handle, const TCap& cap, double waist_share) {
    handle.GradientDown(cap.tip_y - 0.5, cap.band_y + cap.waist * waist_share + 0.5);
}

void HollowAtTip(const TClassicHandle& handle, const TCap& cap, double waist_share) {
    handle.GradientAround({(cap.left + cap.right) * 0.5, cap.tip_y}, cap.right - cap.left,
                          cap.band_y - cap.inwards * cap.waist * waist_share - cap.tip_y);
}

// Each cap is filled twice, the second time inset, so that the first fill remains as its outline.
struct TCaps {
    TCap top_edge;
    TCap top;
    TCap bottom_edge;
    TCap bottom;
};

TCaps MakeCaps(const TClassicHandle& handle) {
    const TCap top = MakeCap(handle, handle.face.Top, handle.band.Top, 1, handle.edge * 0.5);
    const TCap bottom = MakeCap(handle, handle.face.Bottom, handle.band.Bottom, -1, handle.edge);
    return {top, top.Inset(handle.edge, handle.edge), bottom, bottom.Inset(handle.edge, 0)};
}

using TCapGradient = void (*)(const TClassicHandle&, const TCap&, double waist_share);

void PaintCap(const TClassicHandle& handle, const TCap& cap, TCapGradient gradient, double waist_share,
              THandleShade shade) {
    gradient(handle, cap, waist_share);
    handle.UseShade(shade);
    FillCap(handle, cap);
}

void PaintSlopingCaps(const TClassicHandle& handle, const TCaps& caps) {
    constexpr double kWaistShare = 1 / 3.0;
    PaintCap(handle, caps.top_edge, SlopeOfTop, kWaistShare, {48, 92});
    PaintCap(handle, caps.top, SlopeOfTop, kWaistShare, {5, 80});
    PaintCap(handle, caps.bottom_edge, SlopeOfBottom, kWaistShare, {22, -64});
    PaintCap(handle, caps.bottom, SlopeOfBottom, kWaistShare, {-5, -89});
}

void PaintHollowCaps(const TClassicHandle& handle, const TCaps& caps) {
    constexpr double kWaistShare = 0.8;
    // The same for every colour, so that even a black handle keeps a sheen.
    constexpr float kSheen = 16;
    PaintCap(handle, caps.top_edge, SlopeOfTop, kWaistShare, {60, 84, 1});
    HollowAtTip(handle, caps.top, kWaistShare);
    handle.target.SetGradientShade(handle.color, kSheen, 80 * handle.brightness, 0.5f);
    FillCap(handle, caps.top);
    PaintCap(handle, caps.bottom_edge, SlopeOfBottom, kWaistShare, {24, -64});
    PaintCap(handle, caps.bottom, HollowAtTip, kWaistShare, {24, -96, 0.5f});
}

// Two gradients that meet in the middle, as what polished metal mirrors does.
struct TPolish {
    float tip;
    float middle;
    float band;
    float tip_curve;
    float band_curve;
};

void PaintPolishedCap(const TClassicHandle& handle, const TCap& cap, TCapGradient gradient, const TPolish& polish) {
    gradient(handle, cap, 0);
    handle.target.SetGradientColors3(handle.Tinted(polish.tip), handle.Tinted(polish.middle),
                                     handle.Tinted(polish.band), kAggGradientEntries / 2, polish.tip_curve,
                                     polish.band_curve, TRampFlag::Bump);
    FillCap(handle, cap);
}

void PaintChromedCaps(const TClassicHandle& handle, const TCaps& caps) {
    PaintCap(handle, caps.top_edge, SlopeOfTop, 0, {60, 80});
    PaintPolishedCap(handle, caps.top, SlopeOfTop, {-16, 88, 8, -0.1f, 0.1f});
    PaintCap(handle, caps.bottom_edge, SlopeOfBottom, 0, {96, -20, -1});
    PaintPolishedCap(handle, caps.bottom, SlopeOfBottom, {64, -16, -96, 0.2f, -0.4f});
}

struct TClassicLook {
    // A press leaves the border and the band of a rigid one alone.
    bool rigid;
    THandleShade band;
    void (*paint_caps)(const TClassicHandle&, const TCaps&);
};

const TClassicLook& LookOf(const THandleScene& scene) {
    static constexpr TClassicLook kLooks[] = {
        {false, {56, -8}, PaintSlopingCaps},  // VSH_Classic
        {false, {56, -8}, PaintHollowCaps},   // VSH_ClassicAlt
        {true, {60, 24}, PaintChromedCaps},   // VSH_ClassicChromed
    };
    return kLooks[scene.slider.HandleStyle() - VSH_Classic];
}

void PaintCaps(const TClassicHandle& handle) {
    constexpr double kCoarseCurves = 1;
    constexpr double kUsualCurves = 2;
    handle.engine.SetDensityFactor(kCoarseCurves);
    const ScopeExit restore([&] { handle.engine.SetDensityFactor(kUsualCurves); });
    LookOf(handle).paint_caps(handle, MakeCaps(handle));
}

}  // namespace

TClassicHandle::TClassicHandle(const THandleScene& scene) : THandleScene(scene) {
    const auto width = static_cast<float>(handle.Width());
    const auto height = static_cast<float>(handle.Height());
    pinch = std::max(Round(width * slider.HandlePinch) - 0.5, 0.0);
    border = Round(width * slider.HandleBorder) - 0.1;
    edge = std::max<double>(thin_line, kThinnestEdge);
    double cap_height = Round(height * slider.HandleMiddle * 0.5f);
    resting_band_height = height - 2 * cap_height;

    double squeeze = Give(height);
    if (!LookOf(scene).rigid) {
        border += Give(width);
        cap_height += fx;
    }
    // These two pointers push the caps apart.
    if (slider.PointerStyle() == VSP_Opening || slider.PointerStyle() == VSP_Opening2) {
        cap_height -= 2 * fx * line;
        squeeze -= fx * line;
    }

    body = GrownRectF(handle, 0, -squeeze);
    rim = GrownRectF(body, -line - std::min(border, 0.5), metrics.ScaleFloat(0.5f) - line);
    face = GrownRectF(body, -line - border, -line);
    band = GrownRectF(handle, -line - border - pinch, -cap_height);
    const double corner = std::min(width, height) * slider.HandleCornerSize;
    corner_radius = {std::min(corner * slider.HandleCornerAspect, (face.Width() - edge) * 0.5), corner};
}

void PaintClassicHandle(const THandleScene& scene) {
    const TClassicHandle handle(scene);
    PaintShadow(handle);
    PaintRim(handle);
    PaintBand(handle, LookOf(handle).band);
    PaintCaps(handle);
    PaintClassicPointer(handle);
}

}  // namespace zazodi
