/*
 * Turns mouse input into changes of the wheel's value. A press is taken in turn as a reset, as a
 * jump to the value under the pointer, as page stepping or as a drag, and drag_state_ records
 * which of the last two is running. Idle moves keep page_dir_ up to date, and BeginPress reads it
 * to choose between stepping and dragging. Moves then feed MoveBy or change the stepping rate, and
 * EndPress undoes what the press set up. Handlers may free the wheel on the way, hence the
 * TKeepAlive objects and the tests of Destroying.
 */
#include <algorithm>
#include <cmath>

#include "controls/core/control_input.h"
#include "controls/cursors/glyph_cursors.h"
#include "controls/value/relative_drag.h"
#include "controls/value/wheel.h"
#include "runtime/timing/repeat_timer.h"
#include "runtime/windows/input_tools.h"

namespace zazodi {
namespace {

constexpr int kUnitsPerNotch = 8;
constexpr float kLeastZoneSize = 4;
// With Shift, an extra button steps as if the pointer lay this much further out in a page zone.
constexpr float kShiftPageBoost = 32;

// Beyond this many pixels to the side, a pen drag gets finer: by half for every hundred more.
constexpr double kPenSlack = 12;
constexpr double kPenHalvingsPerPixel = 0.01;

}  // namespace

bool TCustomWheel::DoMouseWheel(TShiftState shift, int wheel_delta, TPoint) {
    // During a press, or while any window of the thread has the capture, the notch is swallowed:
    // it counts as handled but changes nothing.
    if (drag_state_ != TWheelDragState::Idle || GetCapture())
        return true;
    const TKeepAlive keep(this);
    // Only the sign of wheel_delta counts. Turning up gives 1 on a vertical wheel and -1 on a
    // horizontal one.
    const int direction = (wheel_delta >= 0) == (Orientation == trVertical) ? 1 : -1;
    // A plain notch is 8 units, with Ctrl 4, and with Shift 16 when ShiftWheelFactor is 2. Alt
    // goes to the next pause instead.
    const int units = kUnitsPerNotch * direction;
    if (shift.Has(ssAlt))
        JumpToPause(direction);
    else
        WheelStep(shift.Has(ssCtrl) ? units / 2 : shift.Has(ssShift) ? units * ShiftWheelFactor : units);
    if (!Destroying())
        Fire(OnRelease);
    return true;
}

void TCustomWheel::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    if (IsTouchGeneratedMouse(this, shift))
        return;
    const TKeepAlive keep(this);
    TCustomSelector::MouseDown(button, shift, x, y);
    if (Destroying() || drag_state_ != TWheelDragState::Idle || (button == mbRight && PopupMenu()))
        return;

    // A reset is over at once, so the release is played here. drag_state_ is still Idle, which
    // makes MouseUp skip EndPress and only inform the base class.
    if (IsResetPress(button, shift)) {
        ResetToDefault();
        if (!Destroying())
            MouseUp(button, shift, x, y);
        SetCaptureControl(nullptr);
        return;
    }
    pause_bypass_ = shift.HasAny({ssShift, ssCtrl});
    if (ClickToValue(button, shift, {x, y}))
        BeginPress(button, shift, {x, y});
}

bool TCustomWheel::IsResetPress(TMouseButton button, TShiftState shift) const {
    const bool double_tap = button == mbLeft && shift.HasAll({ssDouble, ssTouch});
    // The middle button resets even without a default value, while Alt and a double tap need one
    // to count.
    return button == mbMiddle || (HasDefaultValue() && (shift.Has(ssAlt) || double_tap));
}

// False when the press is thereby over.
bool TCustomWheel::ClickToValue(TMouseButton button, TShiftState shift, TPoint pos) {
    // Ctrl also serves as a slow motion key, so it asks for a jump only over a page zone or when
    // it is the right Ctrl key.
    const bool wanted = button == mbRight || (shift.Has(ssCtrl) && (page_dir_ != 0 || IsKeyDown(VK_RCONTROL)));
    int value = 0;
    const TValueHit hit = wanted ? HitTestValue(pos.X, pos.Y, value) : TValueHit{};
    if (!hit.Has(vhSetValue))
        return true;

    UpdateValue(value, true);
    // The state is still Idle, so this move refreshes page_dir_ and the cursor for the pointer's
    // place.
    if (!Destroying())
        MouseMove({}, pos.X, pos.Y);
    pause_bypass_ = false;
    // The jump is a finished change of its own, so OnRelease fires before any drag goes on from
    // it.
    if (Destroying() || !Fire(OnRelease) || !hit.Has(vhContinueDrag))
        return false;
    // The key or button that asked for the jump is still down, and must not slow the drag.
    SlowMotionKeys = {};
    // Makes BeginPress choose a drag even when the pointer is in a page zone.
    page_dir_ = 0;
    return true;
}

void TCustomWheel::BeginPress(TMouseButton button, TShiftState shift, TPoint pos) {
    if (button != mbLeft)
        BeginMouseCapture(this);
    if (pause_bypass_ && GetPauseMarkMode() != pmmNone)
        DisplayChanged();
    SetHover(true);
    GestureAccum = 0;

    const bool by_button = button == mbX1 || button == mbX2;
    if (by_button) {
        // At a scale of 1, Shift turns the multiplier of 1 into 33, with the sign of the button.
        const int boost = shift.Has(ssShift) ? Round(Metrics().TrueScaleFloat(kShiftPageBoost)) : 0;
        page_dir_ = (button == mbX1 ? -1 : 1) * (1 + boost);
    } else if (shift.Has(ssShift) || (shift.Has(ssTouch) && Touch.TabletOptions().Has(toPressAndHold))) {
        page_dir_ = 0;
    }

    if (page_dir_ != 0)
        BeginPageStepping(by_button, shift, pos);
    else
        BeginValueDrag(shift, pos);
    // Either the relative drag could not begin, or a handler ended the press during the first page
    // step. The pressed look must not stay on.
    if (drag_state_ == TWheelDragState::Idle)
        LeavePressedState();
    else
        FollowHoverWithFX(true);
}

void TCustomWheel::BeginPageStepping(bool by_button, TShiftState shift, TPoint pos) {
    pause_bypass_ = true;
    // Must be set before StepAndRepeat, which starts the timer only while the wheel is page
    // stepping.
    drag_state_ = by_button ? TWheelDragState::PageButton : TWheelDragState::PageZone;
    // Quick presses in a zone are then separate single presses rather than double clicks.
    // BeginValueDrag allows double clicks again.
    ControlStyle.Exclude(csDoubleClicks);
    if (by_button)
        BeginRelativeDrag(this, ClientToScreen(pos), shift);
    else
        SetZoneCursor();
    StepAndRepeat(rdFirst);
}

void TCustomWheel::AutoRepeatTick() {
    StepAndRepeat(rdRepeat);
}

// The timer is set anew after each step, so the interval can follow page_dir_ as the pointer moves
// within a zone.
void TCustomWheel::StepAndRepeat(TRepeatDelay which) {
    const TKeepAlive keep(this);
    int interval = GetRepeatDelay(which);
    PageStep(interval);
    // OnChange may have ended the press.
    if (IsPageStepping())
        StartRepeatTimer<&TCustomWheel::AutoRepeatTick>(interval, this);
}

void TCustomWheel::BeginValueDrag(TShiftState shift, TPoint pos) {
    // Leaves drag_state_ Idle, by which BeginPress knows that the drag failed.
    if (!BeginRelativeDrag(this, ClientToScreen(pos), shift))
        return;
    if (options_.Has(wwFixedMoveSpeed))
        DragSpeed = 1;
    drag_state_ = TWheelDragState::Value;
    ControlStyle.Include(csDoubleClicks);
    SyncBothWheels();
}

void TCustomWheel::SyncBothWheels() {
    SyncPosition();
    if (LinkedWheel)
        LinkedWheel->SyncPosition();
}

void TCustomWheel::MoveBothWheels(double along, double across, TShiftState shift) {
    MoveBy(along, shift);
    if (LinkedWheel)
        LinkedWheel->MoveBy(across, shift);
}

void TCustomWheel::MouseMove(TShiftState shift, int x, int y) {
    if (IsTouchGeneratedMouse(this, shift))
        return;
    const TKeepAlive keep(this);
    if (drag_state_ == TWheelDragState::Value) {
        FollowRelativeDrag(shift);
    } else if (drag_state_ == TWheelDragState::Idle || drag_state_ == TWheelDragState::PageZone) {
        page_dir_ = GetPageZone(MovesHorizontally() ? x : y);
        SetZoneCursor();
    }
    if (!Destroying())
        TCustomSelector::MouseMove(shift, x, y);
}

void TCustomWheel::FollowRelativeDrag(TShiftState shift) {
    GetRelativeDragDelta();
    const double to_logical = 1.0 / Metrics().TrueScale;
    double along = DragDelta.Y * to_logical;
    double across = -DragDelta.X * to_logical;
    if (MovesHorizontally())
        std::swap(along, across);
    // With a linked wheel the sideways movement is that wheel's own input, so it cannot also make
    // this one finer. Otherwise, at a DragSpeed of 1, 112 pixels aside are 100 beyond the slack
    // and halve the movement; up to 12 pixels change nothing.
    if (IsPenOrTouchDrag() && !LinkedWheel) {
        GestureAccum += across;
        along *= std::exp2(-kPenHalvingsPerPixel * std::max(std::abs(GestureAccum / DragSpeed) - kPenSlack, 0.0));
    }
    MoveBothWheels(along, across, shift);
}

void TCustomWheel::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    if (IsTouchGeneratedMouse(this, shift))
        return;
    const TKeepAlive keep(this);
    // A Touch drag is not ended here but in EndTouchDrag.
    if (drag_state_ == TWheelDragState::Value || IsPageStepping())
        EndPress(shift);
    TCustomSelector::MouseUp(button, shift, x, y);
}

void TCustomWheel::EndPress(TShiftState shift) {
    const bool was_stepping = IsPageStepping();
    // First of all, so that a handler which takes the capture or frees the wheel cannot end the press again.
    drag_state_ = TWheelDragState::Idle;
    EndRelativeDrag();
    if (was_stepping) {
        SetZoneCursor();
        StopRepeatTimer<&TCustomWheel::AutoRepeatTick>(this);
        page_dir_ = 0;
    }
    StopRepeatTimer<&TCustomWheel::DelayedChangeTick>(this);
    // Page stepping reports its end in any case, a drag only when NeedsRelease says so. Pressed is
    // still true while the handler runs.
    if (was_stepping || NeedsRelease())
        Fire(OnRelease);
    LeavePressedState();
    // A finger leaves no pointer hovering, so the FX goes down after a touch even if hovered_ is
    // set.
    if (shift.Has(ssTouch) || !hovered_)
        FollowHoverWithFX(false);
}

void TCustomWheel::LeavePressedState() {
    SetHover(false);
    if (std::exchange(pause_bypass_, false) && GetPauseMarkMode() != pmmNone)
        DisplayChanged();
    // Gives SlowMotionKeys back their usual keys, which ClickToValue may have cleared.
    SetMouseButton(mouse_button_);
    EndMouseCapture(this);
}

bool TCustomWheel::NeedsRelease() const {
    return options_.Has(wwNeedRelease) || Value() != PressValue;
}

int TCustomWheel::GetPageZone(int p) {
    // Do not call this during a value drag: it would wipe the start value that NeedsRelease
    // compares with.
    PressValue = MaxInt;
    if (!options_.Has(wwIncMode) || MovesHorizontally())
        return 0;
    const TRect area = ClientRect();
    const int least = Metrics().ScaleRound(kLeastZoneSize);
    const int zone = std::max(area.Height() / 3, least);
    // Only the rim of a zone starts the stepping; the rest keeps it going.
    const int rim = std::max(area.Height() / 8, least);
    // With a height of 240 at a scale of 1, a zone is 80 pixels and its rim 30. At 10 pixels from
    // the top the result is 20. At 50 it is 0 while idle, but 1 once a press is held, so stepping
    // goes on slowly.
    const int held = drag_state_ != TWheelDragState::Idle ? 1 : 0;
    const auto unscaled = [&](int pixels) { return Round(Metrics().Unscale(static_cast<float>(pixels))); };
    if (p < area.Top + zone)
        return std::max(unscaled(area.Top + rim - p), held);
    if (p >= area.Bottom - zone)
        return std::min(unscaled(area.Bottom - rim - p - 1), -held);
    return 0;
}

void TCustomWheel::SetZoneCursor() {
    const TCursor up = Orientation == trHorizontal ? crZoneRight : crZoneUp;
    const TCursor down = Orientation == trHorizontal ? crZoneLeft : crZoneDown;
    // SetCursor leads to CMCursorChanged, which overwrites saved_cursor_ with the zone cursor. The
    // wheel's own cursor is therefore kept aside and put back.
    const TCursor own = saved_cursor_;
    SetCursor(page_dir_ > 0 ? up : page_dir_ < 0 ? down : own);
    saved_cursor_ = own;
}

void TCustomWheel::CMCursorChanged(TMessage& message) {
    saved_cursor_ = Cursor();
    TCustomSelector::CMCursorChanged(message);
}

void TCustomWheel::CMMouseEnter(TMessage& message) {
    hovered_ = Enabled();
    const HWND capture = GetCapture();
    // While another window has the capture, the pointer is only passing in some other drag. A
    // capture by the parent's window does not hold the FX back.
    if (!capture || (Parent() && capture == Parent()->WindowHandle()))
        FollowHoverWithFX(hovered_);
    TCustomSelector::CMMouseEnter(message);
}

void TCustomWheel::CMMouseLeave(TMessage& message) {
    hovered_ = false;
    if (FXWhen == FX_OnOver) {
        Invalidate();
        // A wheel that is still pressed keeps its FX when the pointer leaves it.
        SetFXTarget(pressed_);
    }
    // Otherwise a later press without a move in between would step by an outdated multiplier.
    page_dir_ = 0;
    TCustomSelector::CMMouseLeave(message);
}

}  // namespace zazodi
