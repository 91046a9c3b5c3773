/*
 * The knob and the arrows are buttons that turn their own input into calls on the scroller that
 * owns them. The knob translates a press into scroller coordinates, adds the zone that was hit and
 * leaves the drag to the scroller, which reports back how the knob should look. An arrow steps the
 * value for as long as it is down, driven by a repeat timer, and ends the move when it comes up.
 */
#include "controls/scroller/scroller_buttons.h"

#include <algorithm>

#include "controls/core/control_tools.h"
#include "controls/cursors/glyph_cursors.h"
#include "controls/scroller/scroller_painters.h"
#include "runtime/timing/repeat_timer.h"

namespace zazodi {
namespace {

constexpr float kMouseEdgeSize = 7;
constexpr float kTouchEdgeSize = 24;

constexpr int kFirstRepeatMs = 240;
constexpr int kRepeatMs = 30;

}  // namespace

void TQuickScrollerPart::SetUp() {
    TQuickBtn::SetUp();
    SetOptions({});
    SetStayDown(false);
    SetParent(&Scroller);
}

void TQuickScrollerHandle::SetUp() {
    TQuickScrollerPart::SetUp();
    Tag = kScrollerKnobIndex;
    SetPreciseHitTest(true);
    SetQuickFlag(qfDesignHitZone, true);
    SetSpacing(0);
}

TQuickScroller::TZone TQuickScrollerHandle::ZoneAt(TShiftState shift, TPoint pos) const {
    using enum TQuickScroller::TZone;
    if (!Scroller.Options().Has(nbCanSelect))
        return Knob;
    const int length = Scroller.Along({Width(), Height()});
    const int reach = Metrics().ScaleRound(shift.Has(ssTouch) ? kTouchEdgeSize : kMouseEdgeSize);
    // An edge takes at most a third of the knob, so a middle remains to grab. At scale 1 with the
    // mouse, a knob of 60 has edges of 7, and one of 12 has edges of 4.
    const int edge = std::min(std::max(1, length / 3), reach);
    const int p = Scroller.Along(pos);
    return p < edge ? StartEdge : p >= length - edge ? EndEdge : Knob;
}

void TQuickScrollerHandle::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    Scroller.MouseDownAt(button, shift, InScroller(x, y), ZoneAt(shift, {x, y}));
}

void TQuickScrollerHandle::MouseMove(TShiftState shift, int x, int y) {
    using enum TQuickScroller::TZone;
    const TCursor start = Scroller.IsVertical() ? crZoneUp : crZoneLeft;
    const TCursor end = Scroller.IsVertical() ? crZoneDown : crZoneRight;
    const auto zone = ZoneAt(shift, {x, y});
    SetCursor(zone == StartEdge ? start : zone == EndEdge ? end : crDefault);
    TQuickScrollerPart::MouseMove(shift, x, y);
}

void TQuickScrollerHandle::ShowDragged() {
    SetHover(true);
    SetDown(true);
}

void TQuickScrollerHandle::ShowReleased(bool by_touch) {
    SetDown(false);
    // Leaving during a drag did not clear the hover look, so it is settled here. A touch leaves no
    // pointer behind to hover.
    SetHover(mouse_inside_ && !by_touch);
}

void TQuickScrollerHandle::CMMouseEnter(TMessage& message) {
    mouse_inside_ = true;
    TQuickScrollerPart::CMMouseEnter(message);
}

void TQuickScrollerHandle::CMMouseLeave(TMessage& message) {
    mouse_inside_ = false;
    // A knob that is held down keeps its look while the pointer is elsewhere.
    if (!Down())
        TQuickScrollerPart::CMMouseLeave(message);
}

void TQuickScrollerHandle::Paint() {
    TDIB* const dib = PaintDIB();
    if (!dib || Scroller.PaintByHandler(nbPaint_Handle, *dib, GetControlRect(this), kScrollerKnobIndex))
        return;
    if (Style() == FS_VectorTransparent && Caption().empty()) {
        PaintKnobBar(*dib, Scroller, *this);
        return;
    }
    TQuickScrollerPart::Paint();
    if (Caption().empty() && !Scroller.Options().Has(nbNoGrip))
        PaintKnobGrip(*dib, Scroller, *this);
}

void TQuickScrollerBtn::SetUp() {
    TQuickScrollerPart::SetUp();
    // A press may be handed over from anywhere on the scroller.
    SetOption(tbNoLostFocus, true);
}

void TQuickScrollerBtn::TearDown() {
    StopRepeatTimerOf(this);
    TQuickScrollerPart::TearDown();
}

void TQuickScrollerBtn::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    if (button == mbLeft)
        TQuickScrollerPart::MouseDown(button, shift, x, y);
    else
        Scroller.MouseDownAt(button, shift, InScroller(x, y), TQuickScroller::TZone::Track);
}

void TQuickScrollerBtn::SetDown(bool value) {
    // Repeated calls with the same value must neither step again nor release twice.
    if (value == Down() || Destroying())
        return;
    TQuickScrollerPart::SetDown(value);
    if (value) {
        // The first step comes at once, the next after 240 ms, and then one every 30 ms.
        StepAndRepeat(kFirstRepeatMs);
    } else {
        StopRepeatTimer<&TQuickScrollerBtn::RepeatTick>(this);
        // Stays last, after the timer has stopped, because it runs OnRelease.
        Scroller.ReleaseDrag();
    }
}

void TQuickScrollerBtn::RepeatTick() {
    StepAndRepeat(kRepeatMs);
}

void TQuickScrollerBtn::StepAndRepeat(int delay_ms) {
    // The timer comes first: OnChange may release the arrow or free it, and either stops the timer.
    StartRepeatTimer<&TQuickScrollerBtn::RepeatTick>(delay_ms, this);
    Scroller.StepByArrow(Index());
}

void TQuickScrollerBtn::Paint() {
    TDIB* const dib = PaintDIB();
    if (!dib || Scroller.PaintByHandler(nbPaint_Arrows, *dib, GetControlRect(this), static_cast<int>(Tag)))
        return;
    TQuickScrollerPart::Paint();
    PaintScrollerArrow(*dib, Scroller, *this);
}

}  // namespace zazodi
