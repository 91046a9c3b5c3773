// What the slider adds to the wheel's input: values and page zones by position, and the cursor's way back.
#include <algorithm>

#include "controls/core/control_input.h"
#include "controls/slider/vector_slider.h"
#include "controls/value/relative_drag.h"
#include "runtime/windows/input_tools.h"

namespace zazodi {
namespace {

// A press this near the handle, as a share of its length, still drags it.
constexpr double kGripMargin = 0.2;

}  // namespace

int TVectorSlider::ValueAtPos(int pos) const {
    return static_cast<int>(Min() + Round64(layout_.LevelOfPos(pos) * static_cast<double>(RangeLength())));
}

TValueHit TVectorSlider::HitTestValue(int x, int y, int& value) {
    value = ValueAtPos(layout_.Horizontal ? layout_.MirrorPixel(x) : y);
    return {vhSetValue, vhContinueDrag};
}

int TVectorSlider::GetPageZone(int p) {
    const int wheel_zone = TBaseVectorWheel::GetPageZone(p);
    if (!Options().Has(wwSliderIncMode))
        return wheel_zone;
    if (MovesHorizontally())
        p = Width() - p - 1;

    const double level = LevelOfValue(Value());
    const TRectF handle = GetHandleRect(level, true);
    double grip_top = handle.Top - handle.Height() * kGripMargin;
    double grip_bottom = handle.Bottom + handle.Height() * kGripMargin;
    if (DragState() == TWheelDragState::PageZone) {
        // Steps go on until the handle's line is under the pointer. Where values lie pixels apart it may never be, and
        // the handle would swing about the nearest one.
        PressValue = ValueAtPos(p);
        if (PressValue == Value())
            return wheel_zone;
        grip_top = layout_.PosOfLevel(level);
        grip_bottom = grip_top + 1;
    }

    // The steps quicken with the distance beyond the travel's end.
    if (p < grip_top)
        return 1 + std::max(0, Round(layout_.TravelLimits.Start) - p);
    if (p >= grip_bottom)
        return -1 - std::max(0, p - Round(layout_.TravelLimits.End));
    return wheel_zone;
}

void TVectorSlider::PageStep(int& interval) {
    const TKeepAlive keep(this);
    TBaseVectorWheel::PageStep(interval);
    // The handle has moved under the pointer, which may now be in another zone.
    if (!Destroying())
        SendMouseMoveAtCursor(*this);
}

void TVectorSlider::SetHover(bool value) {
    if (value == Pressed())
        return;
    TBaseVectorWheel::SetHover(value);
    Invalidate();
}

void TVectorSlider::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    if (IsTouchGeneratedMouse(this, shift))
        return;
    const bool hid_cursor = DragState() == TWheelDragState::Value || DragState() == TWheelDragState::PageButton;
    // A slider that is being freed has left its parent, and has no place on the screen.
    if (hid_cursor && IsRelativeDragRunning() && Parent() && !Options().Has(wwNoMouseRelocation))
        ReturnCursorToHandle({x, y});
    TBaseVectorWheel::MouseUp(button, shift, x, y);
}

// Only along the travel: across it the cursor comes back where the drag began.
void TVectorSlider::ReturnCursorToHandle(TPoint release_pos) {
    const int line = Round(layout_.PosOfLevel(LevelOfValue(Value())));
    TPoint pos = ClientToScreen(layout_.Horizontal ? TPoint{layout_.MirrorPixel(line), release_pos.Y}
                                                   : TPoint{release_pos.X, line});
    ControlPointToPhysical(this, pos);
    if (layout_.Horizontal)
        DragStartPos.X = pos.X;
    else
        DragStartPos.Y = pos.Y;
}

TPauseMarkMode TVectorSlider::GetPauseMarkMode() const {
    if (PauseValues().empty() || PauseStepStyle == VSPS_InRuler || PauseStepStyle == VSPS_None)
        return pmmNone;
    return Pressed() ? pmmPressed : pmmReleased;
}

}  // namespace zazodi
