#pragma once

#include "controls/slider/vector_slider.h"

namespace zazodi::test {

// The look and feel of the editor's sliders, 54 x 185 pixels for 0..256. The travel runs from row 170 up to row 14.
inline void MakeGaugeSlider(TVectorSlider& slider) {
    slider.SetOptions(wwSliderIncMode);
    slider.SetMax(256);
    slider.MoveSpeed = 16;
    slider.FXWhen = FX_OnPress;
    slider.RailStyle = VSR_Gauge;
    slider.RulerStyle = VSRU_InterFill;
    slider.PauseStepStyle = VSPS_InRuler;
    slider.HandleSizeAspect = 1.1f;
    slider.HandlePinch = 0.1f;
    slider.HandleBorder = 0.05f;
    slider.HandleMiddle = 0.77f;
    slider.HandleCornerSize = 0.1f;
    slider.SetHandleSize(29);
    slider.SetPointerStyle(VSP_Band);
    slider.SetRailColor(TColor::FromRGB(48, 54, 58));
    slider.SetFillColor(TColor::FromRGB(255, 168, 48));
    slider.SetFillPressedColor(TColor::FromRGB(255, 126, 49));
    slider.SetRulerBigSteps(1);
    slider.SetBounds(slider.Left(), slider.Top(), 54, 185);
}

}  // namespace zazodi::test
