#pragma once

namespace zazodi {

enum TVectorSliderPauseStepStyle {
    VSPS_InRuler,  // no marks: the tick of the pause that the value rests on lights up
    VSPS_None,
    VSPS_Dot,
    VSPS_Bar,
    VSPS_Ruler,
    VSPS_HorseShoe,
};

// The ticks of the "In" styles stand on the slider's edges and point at the rail; the others stand beside the rail.
enum TVectorSliderRulerStyle {
    VSRU_None,
    VSRU_Transparent,  // minor ticks are faint instead of short
    VSRU_RulerIn,
    VSRU_RulerOut,
    VSRU_InterFillIn,  // these two shade the space between the ticks
    VSRU_InterFill,
};

enum TVectorSliderRailStyle {
    VSR_None,
    VSR_Line,
    VSR_Gauge,
    VSR_AltGauge,
    VSR_Carved,
    VSR_GaugeDarkCenter,
    VSR_GaugeDarkCenterAlt,
};

enum TVectorSliderHandleStyle {
    VSH_None,
    VSH_Classic,
    VSH_ClassicAlt,
    VSH_ClassicChromed,
    VSH_Mixer,
    VSH_Flat,
    VSH_SoftBumpKnob,
    VSH_ChromeKnob,
    VSH_ChromeKnob2,
    VSH_SimpleEqKnob,
    VSH_PointUp,
};

// The mark on the handle. Each family of handles draws some of these, in its own way, and nothing for the rest.
enum TVectorSliderPointerStyle {
    VSP_None,
    VSP_CarvedLine,
    VSP_FullCarvedLine,
    VSP_CarvedLine2,
    VSP_Band,
    VSP_FullBand,
    VSP_Opening,
    VSP_Opening2,
    VSP_SideDots,
    VSP_Grid,
    VSP_Holes,
    VSP_ColorLine,
    VSP_ColorDots,
};

}  // namespace zazodi
