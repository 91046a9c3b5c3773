// The slider's properties and size.
#include "controls/slider/vector_slider.h"

#include <algorithm>
#include <cmath>

#include "controls/paint/paint_root.h"
#include "runtime/tools/rect_tools.h"

namespace zazodi {
namespace {

constexpr float kGrowAboutMiddle = -0.5f;
constexpr double kLongestFittedTravel = 1 << 24;

}  // namespace

void TVectorSlider::SetUp() {
    TBaseVectorWheel::SetUp();
    SetQuickFlags(QuickFlags() + TQuickFlags{qfBuffered, qfNoCanvasDC, qfTransparent});
    VectorOptions = {vwSnapRuler, vwSnapHandle, vwFillRail};
    FXWhen = FX_OnDemand;
    SetRailRingColor(clNone);
}

void TVectorSlider::Loaded() {
    const TKeepAlive keep(this);
    TBaseVectorWheel::Loaded();
    SetRulerBigSteps(RulerBigSteps());
    UpdateLayout();
}

void TVectorSlider::SetLookColor(TColor& color, TColor value) {
    color = value;
    Invalidate();
}

void TVectorSlider::SetHandleSize(int value) {
    handle_size_ = WithParityOf(value, Metrics().ThinLineWidth);
    Invalidate();
    UpdateSliderLayout();
}

void TVectorSlider::SetHandleStyle(TVectorSliderHandleStyle value) {
    handle_style_ = value;
    Invalidate();
    UpdateSliderLayout();
}

void TVectorSlider::SetPointerStyle(TVectorSliderPointerStyle value) {
    pointer_style_ = value;
    Invalidate();
}

void TVectorSlider::UpdateSliderLayout() {
    const TSliderLayout layout = MakeSliderLayout(*this);
    if (layout.Outside == layout_.Outside) {
        layout_ = layout;
        return;
    }
    // The parent's paint list holds the old outside rectangle, and the screen what was painted in it.
    InvalidateControl();
    layout_ = layout;
    InvalidateParentPaintList(this);
    InvalidateControl();
}

void TVectorSlider::WMWindowPosChanged(TMessage& message) {
    TBaseVectorWheel::WMWindowPosChanged(message);
    // SetBounds repaints the old place and the new.
    layout_ = MakeSliderLayout(*this);
}

TSliderSpan TVectorSlider::GetFillRange(double level) const {
    const bool snap = VectorOptions.Has(vwSnapRuler);
    const float pos = layout_.PosOfLevel(level, snap);
    if (Options().Has(wwCentered)) {
        const float middle = layout_.PosOfLevel(0.5, snap);
        return {std::min(pos, middle), std::max(pos, middle) + 1};
    }
    if (Options().Has(wwRight))
        return {layout_.PosOfLevel(1, snap), pos + 1};
    return {pos, layout_.PosOfLevel(0, snap) + 1};
}

TRect TVectorSlider::GetHandleBounds() const {
    return layout_.HandleBounds(DisplayPos(), VectorOptions.Has(vwSnapHandle));
}

int TVectorSlider::GetTravelLength() const {
    return Round(std::abs(layout_.Travel));
}

void TVectorSlider::SetDisplayPosition(double pos) {
    if (!Options().Has(wwInvalidateHandle))
        return TBaseVectorWheel::SetDisplayPosition(pos);
    const TRect before = GetHandleBounds();
    StoreDisplayPos(pos);
    const TRect after = GetHandleBounds();
    if (after != before)
        InvalidateRect(UnitedRect(before, after));
}

void TVectorSlider::ApplyRulerPauses() {
    TBaseVectorWheel::ApplyRulerPauses();
    if (Options().Has(wwAutoSize) && !Loading() && RulerTicks().size() >= 2) {
        int pixels = 0;
        FitToRulerSteps(RulerTicks()[1].Position, pixels, kGrowAboutMiddle);
    }
}

void TVectorSlider::FitToRulerSteps(double step, int& pixels, float align) {
    UpdateSliderLayout();
    if (step <= 0)
        return;
    if (pixels <= 0)
        pixels = std::max(1, Round(step * GetTravelLength()));
    const double fitted = pixels * std::nearbyint(1 / step);
    if (!(fitted <= kLongestFittedTravel))
        return;
    // By the signed travel, so that a slider shorter than its handle makes up for that too.
    const int growth = Round(fitted + layout_.Travel);
    const int move = Round(static_cast<float>(growth) * align);
    if (layout_.Horizontal)
        SetBounds(Left() + move, Top(), Width() + growth, Height());
    else
        SetBounds(Left(), Top() + move, Width(), Height() + growth);
}

void TVectorSlider::ChangeScale(int m, int d) {
    if (m == d)
        return TBaseVectorWheel::ChangeScale(m, d);
    const TKeepAlive keep(this);
    const auto scaled = [factor = static_cast<double>(m) / d](int size) { return Round(size * factor); };
    RailSize = WithParityOf(scaled(RailSize), RailSize);
    RailPressedSize = WithParityOf(scaled(RailPressedSize), RailPressedSize);
    SetHandleSize(scaled(handle_size_ & ~1));
    const int old_thickness = layout_.Frame.Width;

    TBaseVectorWheel::ChangeScale(m, d);
    if (!Destroying())
        ApplyRulerPauses();
    if (Destroying())
        return;
    const int thickness = WithParityOf(layout_.Frame.Width, old_thickness);
    layout_.Horizontal ? SetHeight(thickness) : SetWidth(thickness);
}

}  // namespace zazodi
