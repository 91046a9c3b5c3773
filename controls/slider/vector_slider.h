#pragma once

#include "controls/slider/slider_layout.h"
#include "controls/slider/slider_styles.h"
#include "controls/value/vector_wheel.h"

namespace zazodi {

struct TSliderScene;

// What the owner may change about one painting. The fill's ends are in the slider frame.
struct TParams_VectorSlider {
    TColor FillColor;  // with its alpha
    float FillStart = 0;
    float FillEnd = 0;
    int ShadowLength = 0;
};

using TOnAdjustParams_VectorSlider = std::function<void(TComponent* sender, TParams_VectorSlider& params)>;
// Of what the handler leaves, the colour (with its alpha) and the top and bottom of the rectangle are used.
using TOnAdjustFilling = std::function<void(TComponent* sender, TColor& color, TColor& pressed_color, TRect& rect)>;

// A linear fader: a handle on a rail, with a ruler, pause marks and a fill.
//
// Setting a plain field neither repaints nor lays out. Set them while loading, or follow with UpdateSliderLayout and
// Invalidate.
class TVectorSlider : public TBaseVectorWheel {
public:
    TColor FillColor() const { return fill_color_; }
    TColor FillPressedColor() const { return fill_pressed_color_; }
    TColor HandleColor() const { return handle_color_; }
    // clNone keeps HandleColor.
    TColor HandlePressedColor() const { return handle_pressed_color_; }
    void SetFillColor(TColor value) { SetLookColor(fill_color_, value); }
    void SetFillPressedColor(TColor value) { SetLookColor(fill_pressed_color_, value); }
    void SetHandleColor(TColor value) { SetLookColor(handle_color_, value); }
    void SetHandlePressedColor(TColor value) { SetLookColor(handle_pressed_color_, value); }

    // Along the travel. It is made odd or even like the thin line width, so that a tick meets the handle's middle.
    int HandleSize() const { return handle_size_; }
    void SetHandleSize(int value);
    TVectorSliderHandleStyle HandleStyle() const { return handle_style_; }
    void SetHandleStyle(TVectorSliderHandleStyle value);
    TVectorSliderPointerStyle PointerStyle() const { return pointer_style_; }
    void SetPointerStyle(TVectorSliderPointerStyle value);

    const TSliderLayout& Layout() const { return layout_; }
    void UpdateSliderLayout();
    // 0 for a range without length.
    double LevelOfValue(int value) const { return (static_cast<double>(value) - Min()) * InvRange(); }
    // These two are in the slider frame.
    TRectF GetHandleRect(double level, bool snap) const { return layout_.HandleRect(level, snap); }
    TSliderSpan GetFillRange(double level) const;
    TRectF ToControlRect(const TRectF& rect) const { return layout_.ToControl(rect); }
    // The pixels of the handle where it is shown, with its shadow, in control coordinates.
    TRect GetHandleBounds() const;
    int GetTravelLength() const;
    // Resizes the slider so that `step`, a fraction of the travel, is `pixels` long; 0 asks for the nearest whole
    // number and receives it. The slider's near end moves by `align` times the growth.
    void FitToRulerSteps(double step, int& pixels, float align);

    void Paint() override;
    TRect GetRect_Outside() const override { return layout_.Outside; }
    void ChangeScale(int m, int d) override;
    // With wwAutoSize this also fits the length to the ruler.
    void ApplyRulerPauses() override;

    TPauseMarkMode GetPauseMarkMode() const override;
    int GetPageZone(int p) override;
    TValueHit HitTestValue(int x, int y, int& value) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

    TVectorSliderRailStyle RailStyle = VSR_Line;
    int RailSize = 2;
    int RailPressedSize = 2;
    // Of the gauges' frame, in line widths.
    float RailOutline = 1;

    TVectorSliderRulerStyle RulerStyle = VSRU_RulerOut;
    // From -1 to 1: moves the rail aside and gives the ruler the side that becomes free.
    float RulerPan = 0;
    TVectorSliderPauseStepStyle PauseStepStyle = VSPS_Dot;

    // The handle's proportions.
    float HandleSizeAspect = 0.6f;  // width to length, unless the style is round
    float HandlePinch = 0;          // how far the sides are drawn in at the middle
    float HandleMiddle = 0.7f;      // the share of the two caps; the middle band has the rest
    float HandleBorder = 0;
    float HandleCornerSize = 0;
    float HandleCornerAspect = 1;
    float ShadowSize = 0.2f;

    // Before every painting.
    TOnAdjustParams_VectorSlider OnAdjustParams;
    // Only for a VSR_Line with vwFillRail.
    TOnAdjustFilling OnAdjustFilling;

protected:
    void SetUp() override;
    void Loaded() override;
    void UpdateLayout() override { UpdateSliderLayout(); }
    void SetDisplayPosition(double pos) override;
    void SetHover(bool value) override;
    void PageStep(int& interval) override;
    void WMWindowPosChanged(TMessage& message) override;

private:
    void SetLookColor(TColor& color, TColor value);
    bool PreparePainting(TSliderScene& scene);
    int ValueAtPos(int pos) const;
    void ReturnCursorToHandle(TPoint release_pos);

    TColor fill_color_ = clWhite.Opaque();
    TColor fill_pressed_color_ = clWhite.Opaque();
    TColor handle_color_ = TColor::FromRGB(139, 142, 151);
    TColor handle_pressed_color_ = clNone;
    int handle_size_ = 30;
    TVectorSliderHandleStyle handle_style_ = VSH_Classic;
    TVectorSliderPointerStyle pointer_style_ = VSP_CarvedLine;
    TSliderLayout layout_;
};

}  // namespace zazodi
