#include "controls/frames/vector/frame_look.h"

#include <algorithm>

namespace zazodi {
namespace {

constexpr auto kOverlap = static_cast<float>(kSeamOverlap);
constexpr int kSoftContrast = 35;
constexpr TColor kSplitPadGray{0x47423A};

float LineOf(const TBtnFrameParams& params) {
    return params.Metrics->LineWidthF;
}

TFrameLook DefaultLook(const TBtnFrameParams& params) {
    return {params.Color, LineOf(params)};
}

TFrameLook WithOpacity(TFrameLook look, int alpha) {
    look.Base = look.Base.WithAlpha(SaturateByte(alpha));
    return look;
}

// Lit from above, with a rim that ends well below the face's shade.
TFrameLook RaisedDarkBottomLook(const TBtnFrameParams& params, TColor color) {
    TFrameLook look(color, std::max(LineOf(params), 1.1f));
    look.ShadeRim(18.4f, -22);
    look.FaceShade = -5;
    look.NeighborContrast = params.BorderStyleEx.Has(bsxGradient) ? 85 : kSoftContrast;
    return look;
}

// Color3 while up, turning into Color as the pad goes down.
TColor PadColor(const TBtnFrameParams& params) {
    if (params.Color3 == clBlack)
        return params.Color;
    if (params.LightAmount > 0)
        return ColorAdd(params.Color3, Round(params.LightAmount * 96));
    const auto mix = [&](int byte) {
        return SaturateByte(
            Round(params.Color.Byte(byte) * params.Pressed + params.Color3.Byte(byte) * (1 - params.Pressed)));
    };
    return TColor::FromRGB(mix(0), mix(1), mix(2));
}

}  // namespace

TAggLineJoin SharpJoin(const TBtnCorners& corners) {
    return std::ranges::count(corners, BC_Drop_In_H) > 0 ? TAggLineJoin::Round : TAggLineJoin::Miter;
}

TFrameLook SoberLook(const TBtnFrameParams& params) {
    TFrameLook look = DefaultLook(params);
    if (params.Pressed > 0) {
        look.RimWidth += 0.1f * LineOf(params);
        look.ShadeRim(-18, -22);
        look.NeighborContrast = kSoftContrast;
    } else {
        look.ShadeRim(18.4f, -6);
        look.FaceShade = -5;
    }
    return look;
}

TFrameLook ComboLook(const TBtnFrameParams& params) {
    TFrameLook look = DefaultLook(params);
    look.FaceShade = 16 * params.Pressed;
    look.ShadeRim(look.FaceShade + 43.44f, look.FaceShade + 19.7f);
    look.OwnContrast = look.NeighborContrast = 50;
    return look;
}

TFrameLook DarkBottomLook(const TBtnFrameParams& params) {
    TFrameLook look = RaisedDarkBottomLook(params, params.Color);
    if (params.Pressed > 0) {
        look.RimWidth = 1.2f * LineOf(params);
        look.ShadeRim(-18, -26);
        look.FaceShade = 0;
    }
    return look;
}

TFrameLook FlatLook(const TBtnFrameParams& params) {
    TFrameLook look = ColorBtnLook(params);
    if (params.Pressed > 0) {
        look.Base = look.Shaded(-5 * look.Unit);
        look.ShadeRim(0, -14);
        look.NeighborContrast = kSoftContrast;
    }
    return look;
}

TFrameLook LightLook(const TBtnFrameParams& params) {
    TFrameLook look = DefaultLook(params);
    if (params.Pressed > 0) {
        look.Base = look.Shaded(10 * look.Unit * params.Pressed);
        look.Unit *= 0.5f * params.Pressed + 1;
    }
    look.ShadeRim(0, 14.4f);
    return look;
}

TFrameLook LightFillLook(const TBtnFrameParams& params) {
    TFrameLook look = RimlessLook(params);
    look.Base = ColorScale(look.Base, Round(128 * params.Pressed) + 256);
    return look;
}

TFrameLook GlassLook(const TBtnFrameParams& params) {
    TFrameLook look = ColorBtnLook(params);
    look.RimWidth = LineOf(params) + 0.1f - kOverlap;
    look.Base = look.Shaded(20 * params.Pressed);
    return look;
}

TFrameLook PlainLook(const TBtnFrameParams& params) {
    TFrameLook look = RimlessLook(params);
    look.Base = look.Shaded(-5 * params.Pressed * look.Unit);
    return look;
}

TFrameLook PadLook(const TBtnFrameParams& params) {
    const float line = LineOf(params);
    TFrameLook look(PadColor(params), line);
    if (params.BorderStyleEx.HasAny(kDoubleBorderFlags))
        look.RimWidth += Round((std::max(params.Rect.Width(), params.Rect.Height()) - line) * 0.04f);
    else
        look.RimWidth += (line - PadReach(line)) * params.Pressed + 0.15f;
    return look;
}

TFrameLook RimlessLook(const TBtnFrameParams& params) {
    TFrameLook look(params.Color, 0);
    look.ShadeRim(0, 0);
    return look;
}

TFrameLook SunkenLook(const TBtnFrameParams& params) {
    TFrameLook look = DefaultLook(params);
    look.ShadeRim(0, -20);
    return look;
}

// The rim is the line; its band adds the overlap back.
TFrameLook LineLook(const TBtnFrameParams& params) {
    const bool heavy = params.BorderStyleEx.Has(bsxDouble);
    TFrameLook look = RimlessLook(params);
    look.RimWidth = (heavy ? params.Metrics->ScaleFloat(1.6f) : LineOf(params) + 0.3f) - kOverlap;
    return look;
}

TFrameLook FadeOutLineLook(const TBtnFrameParams& params) {
    return WithOpacity(LineLook(params), 255 - Round(160 * params.Pressed));
}

TFrameLook FadeInLineLook(const TBtnFrameParams& params) {
    return WithOpacity(LineLook(params), Round(255 * params.Pressed));
}

TFrameLook FadeInLook(const TBtnFrameParams& params) {
    return WithOpacity(RimlessLook(params), Round(255 * params.Pressed));
}

TFrameLook ChannelLook(const TBtnFrameParams& params) {
    TFrameLook look = DefaultLook(params);
    look.OwnContrast = 70;
    if (params.Pressed > 0) {
        look.RimWidth += 0.2f * LineOf(params);
        look.ShadeRim(-20.4f, -23.6f);
    } else {
        look.ShadeRim(11.2f, -19.4f);
        look.FaceShade = -5;
    }
    return look;
}

TFrameLook PanelTabLook(const TBtnFrameParams& params) {
    TFrameLook look = RimlessLook(params);
    if (params.Pressed == 0)
        look.NeighborContrast = 43;
    return look;
}

TFrameLook ColorBtnLook(const TBtnFrameParams& params) {
    TFrameLook look = DefaultLook(params);
    look.RimTop = 0;
    return look;
}

TFrameLook SplitPadLook(const TBtnFrameParams& params) {
    return RaisedDarkBottomLook(params, kSplitPadGray);
}

}  // namespace zazodi
