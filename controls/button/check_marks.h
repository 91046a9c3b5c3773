#pragma once

#include "base/color.h"
#include "base/geometry.h"

namespace zazodi {

class TDIB;

enum TVectorCheckBoxCheckStyle : std::uint8_t {
    VCS_RoundLed,
    VCS_RoundLed2,
    VCS_Flat,
    VCS_FlatRound,
    VCS_RectangleLed,
    VCS_RectangleLedVert,
    VCS_Velutra,  // a power button
    VCS_RoundLed3,
};

// The colours are plain ones, not system colours.
struct TCheckMark {
    TRect Rect;
    TColor OffColor;
    TColor OnColor;
    TColor GlossColor;
    TColor RimColor = clNone;  // of VCS_RoundLed and VCS_RoundLed3, in place of their socket
    int Progress = 0;          // from 0, off, to kFullFX
    float LineWidth = 1;
};

// An unknown style draws nothing.
void PaintCheckMark(TVectorCheckBoxCheckStyle style, TDIB& target, const TCheckMark& mark);

}  // namespace zazodi
