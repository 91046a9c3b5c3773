#include "controls/frames/vector/frame_outline.h"

#include "graphics/dib.h"

namespace zazodi {
namespace {

constexpr int kHaloLightening = 120;
// The halo reaches this far under the frame, so that no background shows between them.
constexpr double kHaloUnderlap = 4 + kSeamOverlap;

// The two colours that the outline lies between.
struct Neighbors {
    TColor own;  // the one that the outline is a darker shade of
    TColor other;
};

Neighbors NeighborsAt(const TBtnFrameParams& params, TColor rim) {
    return params.BorderStyleEx.Has(bsxColor) ? Neighbors{rim, params.Color2} : Neighbors{params.Color2, rim};
}

std::optional<TColor> HaloOf(const TBtnFrameParams& params, Neighbors neighbors) {
    if (!params.BorderStyleEx.Has(bsxDoubleOutline))
        return std::nullopt;
    return ShadeByLuma(neighbors.own, kHaloLightening).Opaque();
}

void ChooseColors(TFrameOutline& outline, const TBtnFrameParams& params, const TFrameLook& look) {
    const bool opaque = params.BorderStyleEx.HasAny({bsxOpaque, bsxColor});
    const auto line_between = [&](Neighbors sides) {
        return (opaque ? DarkenForContrast : ShadowForContrast)(sides.own, sides.other, look.OwnContrast,
                                                                look.NeighborContrast);
    };
    Neighbors sides = NeighborsAt(params, look.Shaded(look.RimBottom));
    outline.Color = line_between(sides);
    if (opaque && params.BorderStyleEx.Has(bsxGradient)) {
        sides = NeighborsAt(params, look.Shaded(look.RimTop));
        outline.TopColor = line_between(sides);
    }
    outline.Halo = HaloOf(params, sides);
}

// Line and shadow overlap, so a translucent line gives some of its strength to the shadow.
TColor ShadowOf(TColor line) {
    return line.WithAlpha(line.A() * 3 / 8);
}

TColor OverShadow(TColor line) {
    return line.A() < 255 ? line.WithAlpha(line.A() * 3 / 4) : line;
}

class OutlinePainter {
public:
    OutlinePainter(TDIB& dib, const TBtnFrameParams& params, const TFrameOutline& outline, float rim_width)
        : dib_(dib), engine_(dib.GetVectorEngine()), params_(params), outline_(outline), rim_width_(rim_width) {}

    void Paint() {
        if (outline_.Halo) {
            PaintHalo();
        } else {
            if (outline_.ShadowDrop > 0)
                PaintShadow();
            if (params_.BorderStyleEx.Has(bsxMiter))
                engine_.SetLineJoin(SharpJoin(params_.Corners));
        }
        PaintLine();
    }

private:
    void PaintHalo() {
        engine_.SetLineColor(*outline_.Halo);
        Stroke(outline_.Reach, kHaloUnderlap);
    }

    void PaintShadow() {
        UseLineColors(ShadowOf);
        engine_.Translate(0, outline_.ShadowDrop);
        Stroke(outline_.Reach, outline_.ShadowDrop + kSeamOverlap);
        dib_.ResetEngineTransform();
    }

    void PaintLine() {
        const auto tone = [this](TColor color) { return outline_.ShadowDrop > 0 ? OverShadow(color) : color; };
        if (outline_.Underline)
            UseGradient(tone(*outline_.Color), *outline_.Underline, 1, TRampFlag::Exponential);
        else
            UseLineColors(tone);
        Stroke(params_.Metrics->LineWidthF, kSeamOverlap);
    }

    void UseLineColors(auto tone) {
        if (outline_.TopColor)
            UseGradient(tone(*outline_.TopColor), tone(*outline_.Color));
        else
            engine_.SetLineColor(tone(*outline_.Color));
    }

    void UseGradient(TColor top, TColor bottom, float curve = 0, TRampFlags flags = {}) {
        const TFrameRect& frame = params_.Rect;
        engine_.LinearGradient(frame.Left, frame.Top, frame.Left, frame.Bottom, TAggTarget::Line);
        dib_.SetGradientColors(top, bottom, curve, flags, TAggTarget::Line);
    }

    // From `reach` outside the rim's outer edge to `underlap` inside it.
    void Stroke(float reach, double underlap) {
        engine_.SetStrokeBand(reach + rim_width_, reach + underlap);
        engine_.DrawPath(TAggDrawMode::Stroke);
    }

    TDIB& dib_;
    IAggEngine& engine_;
    const TBtnFrameParams& params_;
    const TFrameOutline& outline_;
    const float rim_width_;
};

TFrameOutline BorderOutline(const TBtnFrameParams& params, const TFrameLook& look, bool casts_shadow) {
    const TQuickBorderStyleEx border = params.BorderStyleEx;
    const float line = params.Metrics->LineWidthF;
    if (border.Empty())
        return {};
    if (border.HasAny({bsxRoom, bsxBlackFill}))
        return {.Room = line, .BlackBacking = border.Has(bsxBlackFill)};

    const bool is_double = border.HasAny(kDoubleBorderFlags);
    TFrameOutline outline{.Room = is_double ? 2 * line : line};
    ChooseColors(outline, params, look);
    if (is_double && casts_shadow && !outline.Halo)
        outline.ShadowDrop = (border.Has(bsxDoubleAlt) ? 0.8f : 0.25f) * line;
    outline.Reach = outline.Room - outline.ShadowDrop;
    return outline;
}

}  // namespace

TFrameOutline NoOutline(const TBtnFrameParams&, const TFrameLook&) {
    return {};
}

TFrameOutline ContrastOutline(const TBtnFrameParams& params, const TFrameLook& look) {
    return BorderOutline(params, look, params.Pressed == 0);
}

TFrameOutline FixedOutline(const TBtnFrameParams& params, const TFrameLook& look) {
    return BorderOutline(params, look, true);
}

TFrameOutline ComboOutline(const TBtnFrameParams& params, const TFrameLook& look) {
    TFrameOutline outline = FixedOutline(params, look);
    if (params.Pressed > 0)
        outline.Underline = look.Shaded(-48 * look.Unit);
    return outline;
}

TFrameOutline PadOutline(const TBtnFrameParams& params, const TFrameLook& look) {
    const float line = params.Metrics->LineWidthF;
    const float darkening =
        params.BorderStyleEx.HasAny(kDoubleBorderFlags) ? 18 * params.Pressed + 6 : 4 * params.Pressed + 20;
    return {.Room = line,
            .Color = look.Shaded(-darkening * look.Unit),
            .Reach = PadReach(line),
            .Halo = HaloOf(params, NeighborsAt(params, look.Base))};
}

void PaintFrameOutline(TDIB& dib, const TBtnFrameParams& params, const TFrameOutline& outline, float rim_width) {
    if (outline.BlackBacking)
        dib.FillRect(params.Rect.Rounded(), ToPixel(clBlack.Opaque()));
    if (outline.Color)
        OutlinePainter(dib, params, outline, rim_width).Paint();
}

}  // namespace zazodi
