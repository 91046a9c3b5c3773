// TVectorForm: moving and sizing it with the mouse or a finger.
#include <algorithm>
#include <cstdlib>

#include "controls/core/control_input.h"
#include "controls/core/control_tools.h"
#include "forms/framed/form_snapping.h"
#include "forms/framed/insets.h"
#include "forms/vector/vector_form.h"
#include "runtime/os_functions.h"
#include "runtime/windows/windows_tools.h"

#include <tpcshrd.h>

namespace zazodi {
namespace {

// In pixels at 96 PPI.
constexpr float kCornerReach = 12;
constexpr float kPanSizingReach = 96;
constexpr float kFingersTogether = 125;

constexpr int kPaintsPerSizingStep = 256;

// WMTabletQuerySystemGestureStatus returns this for points where a touch should act on the form at
// once: it turns off press-and-hold, the tap and barrel feedback of pens, and flicks. The
// assertion below pins the combined value.
constexpr LRESULT kPlainTouchInput =
    TABLET_DISABLE_PRESSANDHOLD | TABLET_DISABLE_PENTAPFEEDBACK | TABLET_DISABLE_PENBARRELFEEDBACK |
    TABLET_DISABLE_TOUCHUIFORCEON | TABLET_DISABLE_TOUCHUIFORCEOFF | TABLET_DISABLE_TOUCHSWITCH |
    TABLET_DISABLE_FLICKS | TABLET_DISABLE_SMOOTHSCROLLING | TABLET_DISABLE_FLICKFALLBACKKEYS;
static_assert(kPlainTouchInput == 0x198319);

// Takes the grip mark off, leaving the plain sum of edges. Negative values pass unchanged, as
// clearing a bit in one could turn it into another number.
constexpr int WithoutGripMark(int zone) {
    return zone < 0 ? zone : zone & ~kGripZoneMark;
}

}  // namespace

// Only points on the window border, outside `inside`, get as far as the sums below. With
// WMSZ_RIGHT = 2 and WMSZ_BOTTOM = 6, the bottom right corner gives 8, which is WMSZ_BOTTOMRIGHT.
// If the width is fixed, the same point gives 6 and sizes the height alone.
int TVectorForm::GetSizingZone(int x, int y) {
    const TRect inside = InsideBorder(GetControlRect(this), WindowBorder());
    if (!HasSizingFrame() || inside.Contains({x, y}))
        return Options.Has(wpNoMoveFromClient) ? kInertZone : kNoZone;

    // A corner takes at most a quarter of each side, so small forms keep plain edges between their
    // corners. With a reach of 12 and an inside width of 40, each corner gets 10 and the middle 20
    // belong to the edge.
    const int reach = Metrics().ScaleRound(kCornerReach);
    const TRect core = inside.Grown(-std::min(inside.Width() / 4, reach), -std::min(inside.Height() / 4, reach));
    const bool at_right = x >= core.Right;
    const bool at_bottom = y >= core.Bottom;
    // The value of a corner is the sum of those of its edges.
    int zone = kNoZone;
    if (!WidthFixed())
        zone += at_right ? WMSZ_RIGHT : x < core.Left ? WMSZ_LEFT : kNoZone;
    if (!HeightFixed())
        zone += at_bottom ? WMSZ_BOTTOM : y < core.Top ? WMSZ_TOP : kNoZone;
    // The mark depends on the place alone, so the corner is still known as the grip when one or
    // both sizes are fixed.
    return at_right && at_bottom ? zone | kGripZoneMark : zone;
}

void TVectorForm::SetZoneCursor(int zone) {
    SetCursor(ZoneCursor(WithoutGripMark(zone)));
}

// --- The drag

void TVectorForm::BeginDrag(TControl* control, TShiftState shift, int x, int y, int zone) {
    const TKeepAlive keep(this);
    // Taken in screen coordinates, since client coordinates would shift as the form itself moves
    // under the pointer.
    const TPoint pointer = control->ClientToScreen({x, y});
    // Must be read before ReleaseCapture: if the form holds the capture, WM_CAPTURECHANGED arrives
    // during that call and EndDrag sets drag_ to Idle.
    const bool was_dragging = Dragging();
    const bool on_child = control != this;
    if (on_child)
        ReleaseCapture();
    if (was_dragging || Destroying())
        return;

    // The grip of a rolled-up form only unrolls it and starts no drag. Otherwise a sizing zone
    // sizes the form and kNoZone moves it, and either may still be refused with Idle.
    const int edges = WithoutGripMark(zone);
    if (edges != zone && Captionized())
        Captionize(false, false);
    else if (IsSizingZone(edges))
        drag_ = BeginSizing(pointer, edges);
    else if (edges == kNoZone)
        drag_ = BeginMoving(pointer, shift);

    // A refused drag must not keep the capture. One begun on a child hands it to the form, whose
    // own MouseMove and MouseUp then carry the drag on.
    if (!Dragging())
        ReleaseCapture();
    else if (on_child)
        BeginMouseCapture(this);
}

TVectorForm::TDragState TVectorForm::BeginSizing(TPoint pointer, int zone) {
    if (!HasSizingFrame())
        return TDragState::Idle;
    const TRect r = BoundsRect();
    // The anchor is the pointer's distance from the edges being moved, so they don't jump to the
    // pointer. If the right edge is at 500 and the pointer at 497, the anchor is -3, and a pointer
    // at 520 later asks for an edge at 523.
    drag_anchor_ = pointer - TPoint{MovesRightEdge(zone) ? r.Right : r.Left, MovesBottomEdge(zone) ? r.Bottom : r.Top};
    // Stays set after the drag, because Paint still needs the zone while the glow fades out.
    last_zone_ = zone;
    SetZoneCursor(zone);
    SetGlow(true);
    return TDragState::Sizing;
}

TVectorForm::TDragState TVectorForm::BeginMoving(TPoint pointer, TShiftState shift) {
    if (!Options.Has(wpMovable) || WindowState() != wsNormal)
        return TDragState::Idle;
    drag_anchor_ = pointer - GetControlPos(this);
    // A finger has travelled some way before Windows reports it.
    return shift.Has(ssTouch) ? TDragState::Moving : TDragState::Pressed;
}

void TVectorForm::TrackDrag(TControl* control, TShiftState shift, int x, int y) {
    TPoint wanted = control->ClientToScreen({x, y}) - drag_anchor_;
    switch (drag_) {
    case TDragState::Idle:
        break;
    case TDragState::Pressed:
        // The event that passes the threshold only changes the state. The anchor stays as it was,
        // so the next event moves the form by the whole distance since the press.
        if (std::abs(wanted.X - Left()) >= DragThreshold || std::abs(wanted.Y - Top()) >= DragThreshold)
            drag_ = TDragState::Moving;
        break;
    case TDragState::Moving:
        // `wanted` is worked out afresh from the pointer for each event and not from the snapped
        // position, so a snapped form comes loose once the pointer has gone far enough.
        SnapFormPosition(this, wanted);
        SetBounds(wanted.X, wanted.Y, Width(), Height());
        break;
    case TDragState::Sizing:
        TrackSizing(wanted, shift);
        break;
    }
}

void TVectorForm::TrackSizing(TPoint edges, TShiftState shift) {
    const TKeepAlive keep(this);
    // Resizing and painting below can run handlers that end the drag, so the zone is kept in a
    // local.
    const int zone = last_zone_;
    const TRect old = BoundsRect();
    // Edges outside the zone keep their old places, so the unused coordinate of `edges` has no
    // effect.
    TRect r{MovesLeftEdge(zone) ? edges.X : old.Left, MovesTopEdge(zone) ? edges.Y : old.Top,
            MovesRightEdge(zone) ? edges.X : old.Right, MovesBottomEdge(zone) ? edges.Y : old.Bottom};
    if (shift.Has(ssShift))
        SquareFromCorner(r, zone);
    SnapFormRect(this, zone, r);
    ConstrainPosition(r.Left, r.Top, r.Width(), r.Height());
    SetBoundsRect(r);
    if (Options.Has(wpNoFlickerSizing))
        ProcessPaintMessages(kPaintsPerSizingStep);
    // If the drag ended during the step, EndDrag has already restored the default cursor, which
    // must not be replaced.
    if (Dragging())
        SetZoneCursor(zone);
}

void TVectorForm::EndDrag() {
    // drag_ becomes Idle before anything else happens. Giving up the capture below brings
    // WMCaptureChanged back here, and that nested call then finds Idle and does nothing.
    const TDragState ended = std::exchange(drag_, TDragState::Idle);
    if (ended == TDragState::Sizing) {
        SetCursor(crDefault);
        SetGlow(false);
        StoreExpandedSize();
    }
    if (ended != TDragState::Idle)
        EndMouseCapture(this);
}

// --- The mouse

void TVectorForm::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    const TKeepAlive keep(this);
    // A double tap by touch starts no drag, while a double click with the mouse still does.
    if (button == mbLeft && !Dragging() && !shift.HasAll({ssDouble, ssTouch}))
        BeginDrag(this, shift, x, y, GetSizingZone(x, y));
    TUnpaintedWPForm::MouseDown(button, shift, x, y);
}

void TVectorForm::MouseMove(TShiftState shift, int x, int y) {
    const TKeepAlive keep(this);
    Dragging() ? TrackDrag(this, shift, x, y) : SetZoneCursor(GetSizingZone(x, y));
    TUnpaintedWPForm::MouseMove(shift, x, y);
}

void TVectorForm::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    EndDrag();
    TUnpaintedWPForm::MouseUp(button, shift, x, y);
}

void TVectorForm::WMCaptureChanged(TMessage& message) {
    // Also ends a drag whose capture was taken by another window, when no MouseUp would follow.
    EndDrag();
    TUnpaintedWPForm::WMCaptureChanged(message);
}

// Windowless children without a cursor of their own show the form's.
void TVectorForm::CMMouseLeave(TMessage& message) {
    if (!Dragging())
        SetZoneCursor(kNoZone);
    TUnpaintedWPForm::CMMouseLeave(message);
}

// --- Touch

void TVectorForm::DoGesture(const TGestureEventInfo& info, bool& handled) {
    if (info.GestureID != igiPan && info.GestureID != igiTwoFingerTap)
        return;
    handled = true;
    info.GestureID == igiPan ? TrackPan(info) : TwoFingerTap(info.Distance);
}

// A pan that begins near a side sizes the form from that top corner.
void TVectorForm::TrackPan(const TGestureEventInfo& info) {
    const TKeepAlive keep(this);
    const auto [x, y] = info.Location;
    if (info.Flags.Has(gfBegin)) {
        // At least the middle third is left for moving the form. At 96 PPI a form 240 wide has
        // sizing sides of 80 rather than 96.
        const int reach = std::min(Width() / 3, Metrics().TrueScaleRound(kPanSizingReach));
        BeginDrag(this, ssTouch, x, y, x < reach ? WMSZ_TOPLEFT : x >= Width() - reach ? WMSZ_TOPRIGHT : kNoZone);
        return;
    }
    TrackDrag(this, ssTouch, x, y);
    // The last location is tracked first, so the form ends where the finger left it.
    if (info.Flags.Has(gfEnd))
        EndDrag();
}

void TVectorForm::TwoFingerTap(int distance) {
    if (distance >= Metrics().TrueScaleRound(kFingersTogether))
        Close();
    else if (HasUnboundedSize())
        SetMaximized(!Maximized());
}

void TVectorForm::WMTabletQuerySystemGestureStatus(TMessage& message) {
    // The position arrives in physical screen pixels and has to become logical, then client,
    // coordinates before GetSizingZone can judge it.
    TPoint point = message.Pos();
    PhysicalToLogical(WindowHandle(), point);
    point = ScreenToClient(point);
    // With wpNoMoveFromClient the client area counts too, as GetSizingZone returns kInertZone
    // there. Points over a child are left to the inherited handler.
    if (GetSizingZone(point.X, point.Y) != kNoZone && !ControlAtPos(point, false, true))
        message.Result = kPlainTouchInput;
    else
        TUnpaintedWPForm::WMTabletQuerySystemGestureStatus(message);
}

}  // namespace zazodi
