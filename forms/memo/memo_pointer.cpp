// TQuickCustomMemo: the mouse and touch gestures.
#include <algorithm>

#include "forms/memo/quick_memo.h"
#include "graphics/fonts/quick_font.h"

namespace zazodi {

// --- Selecting

void TQuickCustomMemo::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    const TKeepAlive keep(this);
    // Asked before the base class acts on the press, which might move or change these parts.
    const bool on_text = !IsOverCollapseArrow(x, y) && !IsOverSizerGrip(x, y);
    TVectorPanel::MouseDown(button, shift, x, y);
    if (!on_text || (button != mbLeft && button != mbRight) || Destroying())
        return;
    if (Editing() && !Focused() && CanFocus()) {
        SetFocus();
        // A press that brings the focus leaves an existing selection alone, and setting the focus
        // may run handlers that destroy the memo.
        if (strings_.HasSelection() || Destroying())
            return;
    }
    if (button != mbLeft || edit_mode_ == qmViewOnly)
        return;

    const TSelectUnit unit = shift.Has(ssCtrl)     ? TSelectUnit::Lines
                             : shift.Has(ssDouble) ? TSelectUnit::Words
                                                   : TSelectUnit::Characters;
    // With Shift the fixed end stays at the old anchor and only the other end follows the pointer;
    // otherwise both start at the pressed point.
    mouse_selection_ = {unit, UnitAround(unit, shift.Has(ssShift) ? strings_.Anchor() : PositionAt({x, y}))};
    DragSelectionTo({x, y});
}

void TQuickCustomMemo::MouseMove(TShiftState shift, int x, int y) {
    const TKeepAlive keep(this);
    TVectorPanel::MouseMove(shift, x, y);
    // The release goes elsewhere when another window has taken the mouse.
    if (!shift.Has(ssLeft))
        mouse_selection_.reset();
    if (mouse_selection_ && !Destroying())
        DragSelectionTo({x, y});
}

void TQuickCustomMemo::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    // Ended before the base call, so that no member is used after a handler has run.
    mouse_selection_.reset();
    TVectorPanel::MouseUp(button, shift, x, y);
}

TTextRange TQuickCustomMemo::UnitAround(TSelectUnit unit, int pos) const {
    if (unit == TSelectUnit::Characters)
        return {pos, pos};
    return unit == TSelectUnit::Words ? WordAround(Text(), pos) : LineAround(Text(), pos);
}

void TQuickCustomMemo::DragSelectionTo(TPoint point) {
    const TTextRange anchor = mouse_selection_->Anchor;
    const TTextRange reached = UnitAround(mouse_selection_->Unit, PositionAt(point));
    // The unit first pressed stays selected in both directions. From a word at 6 to 11, reaching
    // one at 0 to 5 selects from 11 back to 0, and reaching one at 12 to 15 selects from 6 to 15.
    if (reached.Start < anchor.Start)
        Select(anchor.End, reached.Start);
    else
        Select(anchor.Start, reached.End);
}

// --- Zooming and panning

bool TQuickCustomMemo::DoMouseWheel(TShiftState shift, int wheel_delta, TPoint screen_pos) {
    if (!shift.Has(ssCtrl) || !CanZoom())
        return TVectorPanel::DoMouseWheel(shift, wheel_delta, screen_pos);
    // One full notch changes the size by a line width. The division is done in floating point, so
    // that the small deltas of fine wheels and touchpads count too.
    Zoom(static_cast<float>(wheel_delta * Metrics().LineWidth) / WHEEL_DELTA, ScreenToClient(screen_pos));
    return true;
}

void TQuickCustomMemo::DoGesture(const TGestureEventInfo& info, bool& handled) {
    const TKeepAlive keep(this);
    TVectorPanel::DoGesture(info, handled);
    if (handled || Destroying() || (info.GestureID != igiZoom && info.GestureID != igiPan))
        return;
    handled = true;
    if (info.Flags.Has(gfBegin)) {
        // Both would go on moving the view and put the position recorded below out of date.
        StopScrollerInertia();
        StopScrollerSmoothing();
        // The later events are measured from this start and not from each other, so rounding does
        // not add up.
        gesture_start_ = {info.Distance, QuickFont()->Height(), info.Location.Y + VPos()};
    } else {
        info.GestureID == igiZoom ? Pinch(info) : Pan(info);
    }
}

void TQuickCustomMemo::Pinch(const TGestureEventInfo& info) {
    // A zero distance at the start would be divided by, and one now would ask for a font without
    // height.
    if (gesture_start_.Distance <= 0 || info.Distance <= 0)
        return;
    const float spread = static_cast<float>(info.Distance) / static_cast<float>(gesture_start_.Distance);
    // The added constant marks the value as a height, where the wheel and the menu pass a step. A
    // font of 20 and fingers going from 100 to 150 apart give 30.
    Zoom(kAbsoluteZoom + gesture_start_.FontHeight * spread, info.Location);
}

void TQuickCustomMemo::Pan(const TGestureEventInfo& info) {
    // Keeps the content under the finger: touched at 100 while scrolled by 40, it holds 140, so a
    // finger at 80 scrolls to 60.
    ScrollTo(trVertical, gesture_start_.ContentY - info.Location.Y, {smSmooth, smSample});
    if (info.Flags.Has(gfEnd) && VScroller())
        VScroller()->ReleaseDrag();
}

}  // namespace zazodi
