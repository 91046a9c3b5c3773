// TCustomVectorPanel: mouse, touch and keys.
#include "controls/core/control_input.h"
#include "forms/panel/vector_panel.h"
#include "forms/vector/vector_form.h"
#include "framework/forms/screen.h"
#include "runtime/tools/number_tools.h"
#include "runtime/windows/input_tools.h"

namespace zazodi {
namespace {

constexpr TCursor kCollapseCursor = 207;
constexpr float kSizerGripSize = 16;
constexpr UINT kLastKeyNotification = CN_BASE + WM_UNICHAR;

}  // namespace

// --- The collapse arrow and the sizer grip

bool TCustomVectorPanel::IsOverCollapseArrow(int x, int y) const {
    const int side = caption_rect_.Bottom;
    if (!ScrollOptions.Has(sbCollapsible) || y >= side - Metrics().LineWidth)
        return false;
    return (collapsed_ && !ScrollOptions.Has(sbCollapseArrowOnly)) || x > Width() - side;
}

bool TCustomVectorPanel::IsOverSizerGrip(int x, int y) const {
    // The grip is a square in the bottom-right corner, scaled with the metrics.
    const int side = Metrics().TrueScaleRound(kSizerGripSize);
    return ScrollOptions.Has(sbFormSizer) && x > Width() - side && y > Height() - side;
}

void TCustomVectorPanel::ShowHoverCursor(int x, int y) {
    // Setting the cursor reaches CMCursorChanged, which records it as the panel's own. So the real
    // one is held here and put back, or the hover cursor would stick.
    const TCursor own = saved_cursor_;
    SetCursor(IsOverCollapseArrow(x, y) ? kCollapseCursor : IsOverSizerGrip(x, y) ? crSizeNWSE : own);
    saved_cursor_ = own;
}

void TCustomVectorPanel::CMCursorChanged(TMessage& message) {
    // Any change of cursor from elsewhere becomes the one shown when neither the arrow nor the
    // grip is under the mouse.
    saved_cursor_ = Cursor();
    TExtraQuickCustomControl::CMCursorChanged(message);
}

// --- The mouse

void TCustomVectorPanel::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    const TKeepAlive keep(this);
    StopScrollerInertia();
    if (button == mbLeft && !panning_) {
        // A press on the arrow or the grip ends here and reaches neither the inherited handler nor
        // PanMouse.
        if (IsOverCollapseArrow(x, y))
            return SetCollapsed(!collapsed_);
        if (auto* const form = dynamic_cast<TVectorForm*>(GetParentForm(this)); form && IsOverSizerGrip(x, y))
            return form->BeginDrag(this, shift, x, y, WMSZ_BOTTOMRIGHT);
    }
    TExtraQuickCustomControl::MouseDown(button, shift, x, y);
    if (ScrollOptions.Has(sbPan))
        PanMouse(this, button, shift, x, y);
}

void TCustomVectorPanel::MouseMove(TShiftState shift, int x, int y) {
    const TKeepAlive keep(this);
    TExtraQuickCustomControl::MouseMove(shift, x, y);
    if (!panning_)
        return ShowHoverCursor(x, y);
    // The content follows the pointer. Pressed at 100 with a scroll position of 40, the origin is
    // 140, and at 90 the panel scrolls to 50.
    if (IsScrollerUsable(trHorizontal))
        ScrollTo(trHorizontal, pan_origin_.X - x, {smSmooth, smSample});
    if (IsScrollerUsable(trVertical))
        ScrollTo(trVertical, pan_origin_.Y - y, {smSmooth, smSample});
}

void TCustomVectorPanel::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    const TKeepAlive keep(this);
    TExtraQuickCustomControl::MouseUp(button, shift, x, y);
    // The release of any button ends the pan; without one, EndPan does nothing.
    EndPan();
}

bool TCustomVectorPanel::DoMouseWheel(TShiftState shift, int wheel_delta, TPoint screen_pos) {
    const TKeepAlive keep(this);
    if (TExtraQuickCustomControl::DoMouseWheel(shift, wheel_delta, screen_pos))
        return true;
    // With nothing to scroll on either axis, the wheel is reported as unused.
    if (HMax() < 0 && VMax() < 0)
        return false;
    // The vertical scroller comes first, unless Alt or ssDouble asks for the other. From here on
    // the wheel counts as used, even if neither could take it.
    if (VScroller() && VScroller()->Max() > 0 && !shift.HasAny({ssAlt, ssDouble}))
        VScroller()->DoMouseWheel(shift, wheel_delta, screen_pos);
    else if (HScroller() && HScroller()->Max() > 0)
        HScroller()->DoMouseWheel(shift, wheel_delta, screen_pos);
    return true;
}

// --- Panning

bool TCustomVectorPanel::PanMouse(TControl* source, TMouseButton button, TShiftState shift, int x, int y) {
    const bool across = IsScrollerUsable(trHorizontal);
    const bool down = IsScrollerUsable(trVertical);
    if (panning_ || button == mbLeft || button == mbRight || !(across || down))
        return false;
    const TKeepAlive keep(this);
    const TPoint pos = PointFromControl(this, source, {x, y});
    if (button == mbMiddle) {
        BeginPan(pos);
        // No window chooses a cursor while the mouse is captured, so this one lasts as long as the pan.
        ::SetCursor(Screen->Cursors(!down ? crSizeWE : !across ? crSizeNS : crSizeAll));
        return true;
    }
    // Other buttons go to a scroller as if pressed there: the vertical one, or the horizontal one
    // with Alt or when it is the only one usable. With Alt and no horizontal one, nothing is
    // taken.
    TControl* const scroller = down && !shift.Has(ssAlt) ? VScroller() : across ? HScroller() : nullptr;
    if (scroller)
        HandOverMousePress(*this, *scroller, button, shift, pos.X, pos.Y);
    return scroller != nullptr;
}

void TCustomVectorPanel::BeginPan(TPoint pos) {
    // The motion has to stop before ScrollPos is read below, or the origin would be out of date at
    // once.
    StopScrollerInertia();
    BeginMouseCapture(this);
    // Set after the capture is taken, so that a capture message on the way finds no pan to end.
    panning_ = true;
    pan_origin_ = pos + ScrollPos();
}

void TCustomVectorPanel::EndPan() {
    // The flag is cleared first, because releasing the capture can bring WMCaptureChanged and with
    // it a second call, which must do nothing.
    if (!std::exchange(panning_, false))
        return;
    for (const TAxis axis : kAxes) {
        if (IsScrollerUsable(axis))
            Scroller(axis)->ReleaseDrag();
    }
    EndMouseCapture(this);
    // BeginPan's caller forced a cursor on the system, and the one that fits the position has to
    // replace it.
    Screen->RefreshCursor();
}

// Once another window has the mouse, the release that ends a pan never comes.
void TCustomVectorPanel::WMCaptureChanged(TMessage& message) {
    TExtraQuickCustomControl::WMCaptureChanged(message);
    // LParam is the window that gains the capture; if it is this one, the pan goes on.
    if (reinterpret_cast<HWND>(message.LParam) != WindowHandle())
        EndPan();
}

// --- Touch and keys

TRect TCustomVectorPanel::TouchTargetRect() const {
    const TRect whole = TExtraQuickCustomControl::TouchTargetRect();
    // Where the inherited target is empty, the strip at the height of the band, across the whole
    // width, still takes touches.
    return whole.Empty() ? TRect{caption_rect_.Left, caption_rect_.Top, Width(), caption_rect_.Bottom} : whole;
}

void TCustomVectorPanel::WMGestureNotify(TMessage& message) {
    // A new gesture must not compete with a drag still held by either scroller.
    for (const TAxis axis : kAxes) {
        if (Scroller(axis))
            Scroller(axis)->ReleaseDrag();
    }
    TExtraQuickCustomControl::WMGestureNotify(message);
}

void TCustomVectorPanel::WndProc(TMessage& message) {
    // Key notifications go to the parent first. A result other than 0 means that it used the key,
    // and the panel then leaves it alone; with 0 the key is handled here as usual.
    if (ScrollOptions.Has(sbForwardKeys) && IsInRange(message.Msg, CN_KEYDOWN, kLastKeyNotification) && Parent()) {
        message.Result = SendMessageW(Parent()->Handle(), message.Msg, message.WParam, message.LParam);
        if (message.Result != 0 || Destroying())
            return;
    }
    TExtraQuickCustomControl::WndProc(message);
}

}  // namespace zazodi
