#pragma once

#include "base/color.h"
#include "base/geometry.h"

namespace zazodi {

class TDIB;

// Everything that decides how a vector form looks at one moment.
struct TFormFrameLook {
    TSize Size;
    TColor Color;
    int Alpha = 256;
    // Each of these three is 0 where the form has no such thing.
    int LineWidth = 0;
    int HighlightDepth = 0;
    int GripSize = 0;

    TColor GlowColor;
    float GlowLevel = 0;
    // The sizing zone that the glow spreads from.
    int GlowZone = 0;
    TColor ShineColor;
    float ShineProgress = 1;
};

// Background, highlight, frame line and grip, from (0, 0).
void PaintFormFrame(TDIB& target, const TFormFrameLook& look);

}  // namespace zazodi
