#pragma once

#include "companions/abi/agg_engine.h"
#include "controls/frames/frame_params.h"
#include "runtime/tools/color_math.h"

// From the outside in, a vector frame is an outline, a rim and a face. Rim and face make up the body, and are shades
// of one base colour. A style is a look, a way to choose the outline and a painter for the body.
namespace zazodi {

// The step in which a colour is shaded. It grows with the colour's brightness, so dark frames stay calm.
inline float ShadeUnit(TColor color) {
    return static_cast<float>(3.85 * SingleWeightLuma(color));
}

struct TFrameLook {
    // The look that each style starts from.
    TFrameLook(TColor color, float line) : Base(color.Opaque()), Unit(ShadeUnit(color)), RimWidth(line) {}

    TColor Shaded(float levels) const { return ColorAdd(Base, Round(levels)); }
    // In units.
    void ShadeRim(float top, float bottom) {
        RimTop = top * Unit;
        RimBottom = bottom * Unit;
    }

    TColor Base;
    float Unit;
    float RimWidth;
    // Levels above Base.
    float RimTop = -18 * Unit;
    float RimBottom = 14.4f * Unit;
    // Units above Base, at half height.
    float FaceShade = 0;
    // How many 256ths darker the outline is at least than the colour it is made from, and than its other neighbour.
    int OwnContrast = 60;
    int NeighborContrast = 60;
};

TFrameLook SoberLook(const TBtnFrameParams& params);
TFrameLook ComboLook(const TBtnFrameParams& params);
TFrameLook DarkBottomLook(const TBtnFrameParams& params);
TFrameLook FlatLook(const TBtnFrameParams& params);
TFrameLook LightLook(const TBtnFrameParams& params);
TFrameLook LightFillLook(const TBtnFrameParams& params);
TFrameLook GlassLook(const TBtnFrameParams& params);
TFrameLook PlainLook(const TBtnFrameParams& params);
TFrameLook PadLook(const TBtnFrameParams& params);
TFrameLook RimlessLook(const TBtnFrameParams& params);
TFrameLook SunkenLook(const TBtnFrameParams& params);
TFrameLook LineLook(const TBtnFrameParams& params);
TFrameLook FadeOutLineLook(const TBtnFrameParams& params);
TFrameLook FadeInLineLook(const TBtnFrameParams& params);
TFrameLook FadeInLook(const TBtnFrameParams& params);
TFrameLook ChannelLook(const TBtnFrameParams& params);
TFrameLook PanelTabLook(const TBtnFrameParams& params);
TFrameLook ColorBtnLook(const TBtnFrameParams& params);
TFrameLook SplitPadLook(const TBtnFrameParams& params);

// Mitred, unless the shape has cusps, from which a mitre would stick far out.
TAggLineJoin SharpJoin(const TBtnCorners& corners);

// How far a pad's halo reaches beyond its rim; a pressed pad sinks by the rest of a line.
inline float PadReach(float line) {
    return static_cast<float>(Round(0.8f * line));
}

}  // namespace zazodi
