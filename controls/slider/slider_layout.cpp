#include "controls/slider/slider_layout.h"

#include <algorithm>
#include <cmath>

#include "controls/core/control_tools.h"
#include "controls/slider/vector_slider.h"

namespace zazodi {
namespace {

constexpr double kCarvedMarginShare = 0.15;
constexpr float kCarvedSideMargin = 3;
// In line widths: what a rail that is panned all the way leaves free, both sides together.
constexpr float kPanClearance = 6;

// These two forgive a rounding error.
constexpr double kAlmostHalf = 0.4999999702;

int PixelBefore(double x) {
    return Round(x - kAlmostHalf);
}

int PixelAfter(double x) {
    return Round(x + kAlmostHalf);
}

bool HasSquareBounds(TVectorSliderHandleStyle style) {
    constexpr TFlags<TVectorSliderHandleStyle> kSquare{VSH_None,        VSH_SoftBumpKnob, VSH_ChromeKnob,
                                                       VSH_ChromeKnob2, VSH_SimpleEqKnob, VSH_PointUp};
    return kSquare.Has(style);
}

int HandleWidth(const TVectorSlider& slider, int frame_width) {
    if (HasSquareBounds(slider.HandleStyle()))
        return slider.HandleSize();
    return WithParityOf(Round(static_cast<float>(slider.HandleSize()) * slider.HandleSizeAspect), frame_width);
}

void SizeHandle(TSliderLayout& layout, const TVectorSlider& slider) {
    const int length = slider.HandleSize();
    const int width = HandleWidth(slider, layout.Frame.Width);
    const int rows_above = (length - (slider.Metrics().ThinLineWidth & 1)) / 2;
    const double top = -rows_above;
    layout.HandleOffsets = {width * -0.5, top, width * 0.5, top + length};
    layout.ShadowLength = Round(static_cast<float>(std::max(width, length)) * slider.ShadowSize);
}

void PlaceTravel(TSliderLayout& layout, const TVectorSlider& slider) {
    const int margin = slider.RailStyle == VSR_Carved ? CarvedSlotMargin(layout.Frame.Width) : 0;
    const auto top = static_cast<float>(margin - layout.HandleOffsets.Top);
    layout.PosZero = static_cast<float>(layout.Frame.Height - layout.HandleOffsets.Bottom - margin);
    layout.Travel = top - layout.PosZero;
    layout.TravelLimits = {top, layout.PosZero + 1};
}

// The ruler gives way on the side that the rail moves to.
TSliderSpan PannedRulerArea(float width, float pan, float shift) {
    const auto pixels = static_cast<float>(Round(shift));
    if (pan < 0)
        return {pan <= -1 ? width : std::abs(pixels), width};
    return {0, pan >= 1 ? 0 : width - std::max(pixels, 0.0f)};
}

void PlaceRailAndRuler(TSliderLayout& layout, const TVectorSlider& slider) {
    const TDispMetrics& metrics = slider.Metrics();
    const auto width = static_cast<float>(layout.Frame.Width);
    const auto rail_size = static_cast<float>(slider.RailSize);
    const float margin = slider.RailStyle == VSR_Carved ? metrics.ScaleRound(kCarvedSideMargin) : 0;
    const float room = width - rail_size - 2 * slider.RailOutline - kPanClearance * metrics.LineWidthF - 2 * margin;
    const float shift = std::clamp(slider.RulerPan, -1.0f, 1.0f) * room * 0.5f;
    layout.RulerArea = PannedRulerArea(width, slider.RulerPan, shift);

    float left = (width - rail_size) * 0.5f;
    if (!slider.VectorOptions.Has(vwAltRulerPan)) {
        // The rail stops where the handle meets an edge; one too wide for the slider stays in the middle.
        const float most = std::max(width * 0.5f - static_cast<float>(layout.HandleOffsets.Right) - margin, 0.0f);
        left += Round(std::clamp(shift, -most, most));
    }
    layout.Rail = {left, left + rail_size};
}

void MakeRoomForShadow(TSliderLayout& layout) {
    int& bottom = layout.Outside.Bottom;
    if (layout.Horizontal)
        bottom = std::max(bottom, layout.HandleBounds(0, true).Bottom);
    else
        bottom += std::max(0, layout.ShadowLength);
}

void MakeRoomForPauseMarks(TSliderLayout& layout, const TVectorSlider& slider) {
    if (slider.GetPauseMarkMode() == pmmNone)
        return;
    const TPauseMarkSize mark = PauseMarkSizeOf(slider);
    // Halves go to even, so an odd reach gets a pixel to spare.
    const int reach = Round(mark.width + mark.gap + kJustBelowHalf);
    TRect& outside = layout.Outside;
    int& near_side = layout.Horizontal ? outside.Top : outside.Left;
    int& far_side = layout.Horizontal ? outside.Bottom : outside.Right;
    if (slider.RulerPan >= 0)
        near_side = -reach;
    if (slider.RulerPan <= 0)
        far_side = std::max(far_side, layout.Frame.Width + reach);
}

}  // namespace

TSliderLayout MakeSliderLayout(const TVectorSlider& slider) {
    TSliderLayout layout;
    layout.Horizontal = slider.Orientation == trHorizontal;
    layout.Frame = layout.Horizontal ? TSize{slider.Height(), slider.Width()} : slider.BoundsRect().Size();
    layout.Outside = GetControlRect(&slider);
    SizeHandle(layout, slider);
    PlaceTravel(layout, slider);
    PlaceRailAndRuler(layout, slider);
    MakeRoomForShadow(layout);
    MakeRoomForPauseMarks(layout, slider);
    return layout;
}

TPauseMarkSize PauseMarkSizeOf(const TVectorSlider& slider) {
    const auto scaled = [&metrics = slider.Metrics()](float width, float gap) {
        return TPauseMarkSize{metrics.ScaleRound(width), metrics.ScaleRound(gap)};
    };
    switch (slider.PauseStepStyle) {
    case VSPS_Dot:
        return scaled(3, 1);
    case VSPS_Bar:
        return scaled(1, 1);
    case VSPS_Ruler:
        return scaled(2, 1);
    case VSPS_HorseShoe:
        return scaled(3, 0);
    default:
        return {};
    }
}

int CarvedSlotMargin(int frame_width) {
    return std::max(0, Round(kCarvedMarginShare * frame_width));
}

float TSliderLayout::PosOfLevel(double level, bool snap) const {
    const auto pos = static_cast<float>(PosZero + level * Travel);
    return snap ? static_cast<float>(Round(pos)) : pos;
}

double TSliderLayout::LevelOfPos(int pos) const {
    return Travel == 0 ? 0 : std::clamp((static_cast<double>(pos) - PosZero) / Travel, 0.0, 1.0);
}

TRectF TSliderLayout::HandleRect(double level, bool snap) const {
    const double x = Rail.Middle();
    const double y = PosOfLevel(level, snap);
    return {x + HandleOffsets.Left, y + HandleOffsets.Top, x + HandleOffsets.Right, y + HandleOffsets.Bottom};
}

TRect TSliderLayout::HandleBounds(double level, bool snap) const {
    const TRectF handle = ToControl(HandleRect(level, snap));
    return {PixelBefore(handle.Left), PixelBefore(handle.Top), PixelAfter(handle.Right),
            PixelAfter(handle.Bottom + ShadowLength)};
}

TPointF TSliderLayout::ToControl(TPointF point) const {
    return Horizontal ? TPointF{Frame.Height - point.Y, point.X} : point;
}

TRectF TSliderLayout::ToControl(const TRectF& rect) const {
    return Horizontal ? TRectF{Frame.Height - rect.Bottom, rect.Left, Frame.Height - rect.Top, rect.Right} : rect;
}

}  // namespace zazodi
