/*
 * Gives a control without a window its place in the parent's painting and mouse handling. Changes
 * of bounds, order or visibility mark the parent's paint list stale, and repaints are asked of the
 * paint root by way of the parent. ClientArea, the area that takes the mouse, follows the size and
 * is recomputed after each change that can affect it.
 */
#include "controls/core/quick_graphic_control.h"

#include "controls/core/control_input.h"
#include "controls/core/control_tools.h"
#include "controls/paint/invalidation.h"
#include "controls/paint/paint_engine.h"
#include "controls/paint/paint_root.h"
#include "framework/forms/screen.h"
#include "runtime/tools/rect_tools.h"

namespace zazodi {
namespace {

// Grows the control's own rectangle by a distance on each side.
TRect GrownControlRect(const TControl* control, const TRect& by) {
    return {-by.Left, -by.Top, control->Width() + by.Right, control->Height() + by.Bottom};
}

}  // namespace

void TQuickGraphicControl::SetSolid(bool value) {
    SetQuickFlag(qfSolid, value);
    // A control that lets the mouse through must not raise the standard mouse events either.
    ControlStyle.Set(csNoStdEvents, !value);
}

void TQuickGraphicControl::SetHotMargins(bool value) {
    SetQuickFlag(qfHotMargins, value);
    UpdateClientRect();
}

void TQuickGraphicControl::InvalidateRect(const TRect& rect) {
    // Clipped in own coordinates, then moved into the parent's. In a control at 100, 20 whose
    // outside rectangle is 0, 0, 40, 40, the rectangle 5, 5, 50, 50 becomes 105, 25, 140, 60.
    // Without a parent there is nothing to repaint.
    if (Parent())
        InvalidateInPaintRoot(Parent(), this, ClippedRect(GetRect_Outside(), rect).Moved(Left(), Top()));
}

void TQuickGraphicControl::Invalidate() {
    InvalidateRect(GetRect_Outside());
}

void TQuickGraphicControl::InvalidateControl() {
    InvalidateControlArea(this);
}

void TQuickGraphicControl::SetBounds(int left, int top, int width, int height) {
    const TRect bounds = Bounds(left, top, width, height);
    if (bounds == BoundsRect())
        return;
    const TKeepAlive keep(this);
    // The place being left has to be invalidated while the bounds are still the old ones; the
    // second call below covers the new place.
    if (Visible())
        InvalidateControlArea(this);
    UpdateBoundsRect(bounds);
    // Windows sends this to real windows only, so the control sends it to itself. Its handler also
    // refreshes ClientArea.
    Perform(WM_WINDOWPOSCHANGED);
    RequestAlign();
    InvalidateParentPaintList(this);
    if (Visible())
        InvalidateControlArea(this);
    if (!Loading() && !Destroying())
        Resize();
}

void TQuickGraphicControl::RequestAlign() {
    const TKeepAlive keep(this);
    TQuickCanvasOwner::RequestAlign();
    UpdateClientRect();
}

void TQuickGraphicControl::ChangeScale(int m, int d) {
    // How far ClientArea reaches beyond each side, read before the inherited call changes the
    // size. With a width of 100 and an area from -4 to 104 the overhang is 4 on both sides; scaled
    // by 3/2 it is 6, and the area of the control, now 150 wide, runs from -6 to 156.
    TRect overhang{-ClientArea.Left, -ClientArea.Top, ClientArea.Right - Width(), ClientArea.Bottom - Height()};
    ScaleRect(overhang, m, d);
    TQuickCanvasOwner::ChangeScale(m, d);
    // Set last, because a resize during the inherited call recomputes ClientArea from the margins.
    ClientArea = GrownControlRect(this, overhang);
}

void TQuickGraphicControl::UpdateClientRect() {
    ClientArea = GrownControlRect(this, HotMargins() ? Margins() : TRect{});
}

void TQuickGraphicControl::SetZOrderPosition(int position) {
    TQuickCanvasOwner::SetZOrderPosition(position);
    InvalidateParentPaintList(this);
    // What the framework invalidated was cut to the old order.
    Invalidate();
}

void TQuickGraphicControl::WMPaint(TMessage& message) {
    QuickGraphicPaintHandler(this, message);
}

void TQuickGraphicControl::WMWindowPosChanged(TMessage& message) {
    TQuickCanvasOwner::WMWindowPosChanged(message);
    UpdateClientRect();
}

void TQuickGraphicControl::WMRButtonDown(TMessage& message) {
    // A press that Windows made from a touch does not count, so it leaves the previous control
    // recorded.
    if (!IsTouchGeneratedMouse(this, KeysToShiftState(message.WParam)))
        RightClickControl = this;
    TQuickCanvasOwner::WMRButtonDown(message);
}

void TQuickGraphicControl::WMContextMenu(TMessage& message) {
    if (RightClickControl == this)
        TQuickCanvasOwner::WMContextMenu(message);
    else
        message.Result = 1;
}

void TQuickGraphicControl::CMVisibleChanged(TMessage& message) {
    InvalidateParentPaintList(this);
    TQuickCanvasOwner::CMVisibleChanged(message);
}

// Windows asks for the cursor only when the mouse moves, and never during a capture.
void TQuickGraphicControl::CMCursorChanged(TMessage&) {
    // A capture may belong to a windowless control, so the capture control is asked for rather
    // than the window.
    const TControl* const has_mouse = GetCapture() ? GetCaptureControl() : FindDragTarget(CursorPos(), false);
    if (has_mouse == this)
        ::SetCursor(Screen->Cursors(Cursor()));
}

void TQuickGraphicControl::CMHitTest(TMessage& message) {
    message.Result = Solid() ? HTCLIENT : HTNOWHERE;
}

void TQuickGraphicControl::CMDesignHitTest(TMessage& message) {
    // With a height of 40, clicks from Y = 11 downwards go to the control and those above to the
    // designer.
    message.Result = QuickFlags().Has(qfDesignHitZone) && LParamToPoint(message.LParam).Y > Height() / 4;
}

}  // namespace zazodi
