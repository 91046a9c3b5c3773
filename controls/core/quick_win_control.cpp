/*
 * Keeps a real window and the paint lists of its root in agreement. Each change of place, order,
 * parent or visibility first takes effect and then marks the lists stale, after which the visible
 * area is invalidated. Moving takes the most care: Windows carries the old pixels along where it
 * can, and the root repaints where it cannot. Flags also reach the window style, which is applied
 * again whenever a handle is created.
 */
#include "controls/core/quick_win_control.h"

#include <algorithm>

#include "base/numeric.h"
#include "controls/core/control_input.h"
#include "controls/core/control_tools.h"
#include "controls/core/quick_menu_link.h"
#include "controls/paint/invalidation.h"
#include "controls/paint/paint_list.h"
#include "controls/paint/paint_root.h"
#include "controls/touch/touch_engine.h"
#include "controls/touch/touch_hit_test.h"
#include "framework/forms/form.h"
#include "runtime/tools/rect_tools.h"

namespace zazodi {
namespace {

// Windows asks a moved window itself for the pixels that it cannot carry along. A window that its root paints ignores
// the request, so the root has to be told unless all of them were on the screen.
bool MovingLeavesGaps(TWinControl* control, bool resized) {
    // A window that no root paints answers Windows' request for pixels itself.
    if (!IsPaintedByRoot(control))
        return false;
    const TQuickPaintList* const list = GetPaintList(control->Parent());
    // Without a current list nobody can tell what was visible, so gaps are assumed.
    if (resized || !list || !IsPaintListReady(FindPaintRoot(control)))
        return true;
    // Only an entry with no region and with the full bounds proves that the whole window was on
    // the screen. For bounds of 0, 0, 100, 50, an entry of 0, 0, 100, 30 means that the lower 20
    // rows were hidden and have no pixels to carry.
    const TPaintEntry* const entry = list->FindEntry(control);
    return !entry || entry->Region || entry->Bounds != control->BoundsRect();
}

}  // namespace

void TQuickWinControl::SetQuickFlags(TQuickFlags flags) {
    TQuickControlBase::SetQuickFlags(flags);
    UpdateWindowStyle();
}

void TQuickWinControl::MakeTransparent(bool solid) {
    // Both flags change in one call, so the style and the paint lists are updated once.
    SetQuickFlags(QuickFlags().With(qfTransparent).With(qfSolid, solid));
    Invalidate();
}

void TQuickWinControl::Invalidate() {
    InvalidateControlRect(this, GetRect_Outside());
}

void TQuickWinControl::InvalidateAreaInRoot(const TRect& rect) {
    // Without a window nothing is on the screen yet.
    if (HandleAllocated())
        InvalidateInPaintRoot(this, this, ClippedRect(GetRect_Outside(), rect));
}

void TQuickWinControl::InvalidateInRoot() {
    InvalidateAreaInRoot(GetRect_Outside());
}

// The control's own list was cut to what could be seen of it in the old parent.
void TQuickWinControl::SetParent(TWinControl* parent) {
    const TKeepAlive keep(this);
    TQuickControlBase::SetParent(parent);
    InvalidatePaintListsAround(this);
}

void TQuickWinControl::SetBounds(int left, int top, int width, int height) {
    const TRect bounds = Bounds(left, top, width, height);
    if (bounds == BoundsRect())
        return;
    // A window that is missing or minimized is left to the framework, which keeps the bounds for
    // it.
    if (HandleAllocated() && !IsIconic(WindowHandle()))
        MoveWindowTo(bounds);
    else
        TQuickControlBase::SetBounds(left, top, width, height);
}

void TQuickWinControl::MoveWindowTo(const TRect& bounds) {
    const TKeepAlive keep(this);
    const bool resized = bounds.Size() != BoundsRect().Size();
    // The pixels of such a window contain what lies below it. Carried along, they would show the
    // old background in the new place, so SWP_NOCOPYBITS is set for it.
    const bool see_through = Transparent() || QuickFlags().Has(qfNoSelfPaint) || IsFadedInRoot(this);
    // Has to be asked before the move, since it compares the list with the old bounds.
    const bool leaves_gaps = Visible() && MovingLeavesGaps(this, resized);
    if (Visible())
        InvalidateControlArea(this);

    const UINT flags = SWP_NOZORDER | SWP_NOACTIVATE | (see_through ? SWP_NOCOPYBITS : 0) | (resized ? 0 : SWP_NOSIZE);
    SetWindowPos(WindowHandle(), nullptr, bounds.Left, bounds.Top, bounds.Width(), bounds.Height(), flags);
    // The window has reported where it went, which is elsewhere when its size is constrained.
    UpdateBoundsRect(BoundsRect());
    // Aligning comes after the final bounds are known, and the lists are marked stale after both,
    // so that they are rebuilt from the settled layout.
    RequestAlign();
    InvalidatePaintListsAround(this);

    // An opaque window that was wholly visible, kept its size and draws nothing outside its client
    // area needs no repaint: Windows has already copied it.
    if (Visible() && (see_through || leaves_gaps || GetRect_Outside() != GetClientRect()))
        InvalidateControlArea(this);
}

TRect TQuickWinControl::GetChildExtents(TExtentsMode mode) const {
    // Left and top start at the far end so that the first child replaces them. With a single child
    // from -50 to -10, the right edge ends at -10 for Exact and at 0 for AtLeastZero.
    const int start = mode == TExtentsMode::AtLeastZero ? 0 : -MaxInt;
    TRect extents{MaxInt, MaxInt, start, start};
    for (const TControl* const child : Controls()) {
        if (!child->Visible() || GetQuickFlags(child).Has(qfNoScroll))
            continue;
        extents = UnitedRect(extents, child->BoundsRect());
    }
    return extents;
}

void TQuickWinControl::RemoveFocus() {
    if (!Focused())
        return;
    // The form is asked first because it keeps track of its focused control; clearing the focus
    // behind its back would leave that record wrong.
    if (TCustomForm* const form = GetParentForm(this))
        form->FocusControl(nullptr);
    else
        ::SetFocus(nullptr);
}

void TQuickWinControl::UpdateWindowStyle() {
    // Nothing is lost by returning: CreateWindowHandle calls this again once there is a window.
    if (!HandleAllocated())
        return;
    // A root paints over the windows of its children.
    SetWindowStyleBits(WindowHandle(), GWL_STYLE, WS_CLIPCHILDREN, !QuickFlags().Has(qfPaintRoot));
    // A container registers even without being a target, since its children may attract a finger.
    if (ControlStyle.Has(csAcceptsControls) || QuickFlags().Has(qfTouchTarget))
        RegisterForTouchHitTesting(WindowHandle());
}

void TQuickWinControl::CreateParams(TCreateParams& params) {
    TQuickControlBase::CreateParams(params);
    params.ClassCursor = false;
}

void TQuickWinControl::CreateWindowHandle(const TCreateParams& params) {
    TQuickControlBase::CreateWindowHandle(params);
    UpdateWindowStyle();
    PlaceInRootChanged();
}

void TQuickWinControl::AlignControls(TControl* changed, TRect& area) {
    const TKeepAlive keep(this);
    {
        // Aligning can move many children. The lock ends with the inner block, before the list is
        // marked stale once for all of them.
        const ScopedPaintListLock lock(this);
        TQuickControlBase::AlignControls(changed, area);
    }
    InvalidatePaintList(this);
}

void TQuickWinControl::SetZOrderPosition(int position) {
    TQuickControlBase::SetZOrderPosition(position);
    PlaceInRootChanged();
}

// Windows tells only the window itself that it has come into view.
void TQuickWinControl::PlaceInRootChanged() {
    InvalidatePaintListsAround(this);
    if (Visible() && IsPaintedByRoot(this))
        InvalidateControlArea(this);
}

void TQuickWinControl::WMEraseBkgnd(TMessage& message) {
    if (QuickFlags().Has(qfEraseBkgnd))
        TQuickControlBase::WMEraseBkgnd(message);
    else
        message.Result = 1;
}

// A window that called BeginMouseCapture overrides this to end its own drag.
void TQuickWinControl::WMCaptureChanged(TMessage& message) {
    // When this window is not the recorded owner, the capture that ended may be another control's,
    // which has to be told.
    if (CaptureOwner != this)
        CaptureLost();
    TQuickControlBase::WMCaptureChanged(message);
}

void TQuickWinControl::WMTouch(TMessage& message) {
    TouchEngine->ProcessTouchInput(this, message);
    DefaultHandler(message);
}

void TQuickWinControl::WMGestureNotify(TMessage& message) {
    if (!BlockGesturesOutsideMenu(this))
        TQuickControlBase::WMGestureNotify(message);
}

void TQuickWinControl::CMVisibleChanged(TMessage& message) {
    TQuickControlBase::CMVisibleChanged(message);
    InvalidatePaintListsAround(this);
    InvalidateControlArea(this);
}

void TQuickWinControl::CMControlChange(TMessage& message) {
    auto* const child = reinterpret_cast<TControl*>(message.WParam);
    // LParam is nonzero when the child is being added. A form is passed over and keeps its own
    // metrics.
    if (message.LParam != 0 && !dynamic_cast<TCustomForm*>(child))
        PropagateMetrics(child, GetControlMetrics(this));
    // Done for a child that leaves as well, as its place must be painted over.
    InvalidateControlArea(child);
    InvalidatePaintList(this);
    TQuickControlBase::CMControlChange(message);
}

void TQuickWinControl::CMParentTabletOptionsChanged(TMessage& message) {
    TQuickControlBase::CMParentTabletOptionsChanged(message);
    // Tested after the inherited handler, which may have taken over the parent's tablet options.
    if (Touch.TabletOptions().Has(toFlickFallbackKeys)) {
        Touch.InteractiveGestures = {};
        Touch.InteractiveGestureOptions.Exclude(igoParentPassthrough);
    }
}

}  // namespace zazodi
