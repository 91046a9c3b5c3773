// What a button makes of the mouse, fingers and keys.
#include "controls/button/custom_quick_btn.h"
#include "controls/core/control_input.h"
#include "controls/core/control_tools.h"
#include "controls/frames/frame_shape.h"
#include "controls/touch/touch_engine.h"
#include "graphics/scratch_pool.h"

namespace zazodi {

bool TCustomQuickBtn::CanShowHover() const {
    const HWND holder = GetCapture();
    return !holder || (Parent() && holder == Parent()->WindowHandle());
}

void TCustomQuickBtn::SetHover(bool value) {
    value = value && Enabled() && CanShowHover();
    if (std::exchange(hover_, value) == value)
        return;
    if (FXWhen == FX_OnOver)
        StartFX(value, false);
    if (options_.Has(tbOnOver))
        Invalidate();
}

void TCustomQuickBtn::CMMouseEnter(TMessage& message) {
    SetHover(true);
    TCustomSelector::CMMouseEnter(message);
}

void TCustomQuickBtn::CMMouseLeave(TMessage& message) {
    SetHover(false);
    TCustomSelector::CMMouseLeave(message);
}

bool TCustomQuickBtn::OpensPopup(TMouseButton button) const {
    const bool stands_for_left = PopupButton == mbLeft && (button == mbX1 || button == mbX2);
    return (button == PopupButton || stands_for_left) && (PopupMenu() || BeforePopup);
}

void TCustomQuickBtn::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    if (button == mbLeft && IsTouchGeneratedMouse(this, shift))
        return;
    const TKeepAlive keep(this);
    TCustomSelector::MouseDown(button, shift, x, y);
    if (Destroying())
        return;
    if (OpensPopup(button)) {
        if (PopupAlign != Popup_Normal)
            ShowPopupMenu(PopupMenu(), PopupAlign);
    } else if (button == mbLeft) {
        BeginPress(shift);
    }
}

void TCustomQuickBtn::BeginPress(TShiftState shift) {
    if (options_.Has(tbFocusParent) && Parent())
        Parent()->SetFocus();
    if (!Enabled() || Destroying())
        return;
    const bool was_down = down_before_press_.value_or(down_);
    if (was_down && options_.Has(tbNoRelease)) {
        down_before_press_.reset();
        SetMouseCapture(false);
        return;
    }

    down_before_press_ = was_down;
    SetDown(!was_down);
    SetHover(true);
    if (options_.Has(tbDirectClick)) {
        if (options2_.Has(tbStayDown))
            down_before_press_.reset();
        ClickByPointer(shift);
    }
}

// A finger never hovers, so a push button that lights up under the mouse flashes for it.
void TCustomQuickBtn::ClickByPointer(TShiftState shift) {
    if (shift.Has(ssTouch) && FXWhen == FX_OnOver && !options2_.Has(tbStayDown))
        FlashFX(true);
    if (!Destroying())
        Click();
}

void TCustomQuickBtn::MouseMove(TShiftState shift, int x, int y) {
    const TKeepAlive keep(this);
    TCustomSelector::MouseMove(shift, x, y);
    FollowPress(GetClientRect().Contains({x, y}));
}

void TCustomQuickBtn::FollowPress(bool inside) {
    if (!Pressing() || options_.Has(tbNoLostFocus) || Destroying())
        return;
    SetDown(inside != *down_before_press_);
    SetHover(inside);
}

void TCustomQuickBtn::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    const bool left = button == mbLeft;
    if (left && IsTouchGeneratedMouse(this, shift))
        return;
    const TKeepAlive keep(this);
    if (left && TPoint{x, y} == kCaptureLostPos)
        FollowPress(false);
    else if (left && hover_ && !options_.Has(tbDirectClick))
        ClickByPointer(shift);
    if (!Destroying())
        TCustomSelector::MouseUp(button, shift, x, y);
    if (!Destroying() && Enabled() && (left || Pressing()))
        EndPress(shift);
}

// A click that opens the button's menu begins no press, and the button stays down while the menu has the mouse.
void TCustomQuickBtn::CaptureLost() {
    if (Pressing())
        TCustomSelector::CaptureLost();
}

void TCustomQuickBtn::EndPress(TShiftState shift) {
    down_before_press_.reset();
    if (!options2_.Has(tbStayDown) && !options_.Has(tbOnOver))
        SetDown(false);
    if (shift.Has(ssTouch))
        SetHover(false);
    EndMouseCapture(this);
}

void TCustomQuickBtn::DoTouch() {
    const TKeepAlive keep(this);
    TCustomSelector::DoTouch();
    if (Destroying() || TouchEngine->GroupCount() == 0)
        return;
    const TTouchContact& finger = TouchEngine->GetContact(0);
    if (!finger.IsFirstOnTouchControl())
        return;
    const TPoint at{Round(finger.X), Round(finger.Y)};
    if (finger.IsDown())
        MouseDown(mbLeft, TouchShiftState(), at.X, at.Y);
    else if (finger.IsUp())
        MouseUp(mbLeft, TouchShiftState(), at.X, at.Y);
    else
        MouseMove(TouchShiftState(), at.X, at.Y);
}

void TCustomQuickBtn::CMDialogChar(TMessage& message) {
    const auto key = static_cast<wchar_t>(message.WParam);
    const bool repeated = (HIWORD(message.LParam) & KF_REPEAT) != 0;
    const bool listens = AccelKey != kNoAccelKey && Enabled() && !GetCapture();
    if (!listens || repeated || key == 0 || !(key == AccelKey || IsAccel(key, Caption())))
        return TCustomSelector::CMDialogChar(message);
    if (options2_.Has(tbStayDown))
        SetDownAndClick(!down_, true);
    else
        Click();
    message.Result = 1;
}

void TCustomQuickBtn::CMEnabledChanged(TMessage& message) {
    if (!Enabled()) {
        down_before_press_.reset();
        EndMouseCapture(this);
        SetMouseCapture(false);
        SetDownInstantly(false);
        SetHover(false);
    }
    TCustomSelector::CMEnabledChanged(message);
}

void TCustomQuickBtn::CMHitTest(TMessage& message) {
    if (!PreciseHitTest() || style_ < FS_Sober)
        return TCustomSelector::CMHitTest(message);
    TBtnFrameParams frame;
    FillFrameParams(frame, GetControlRect(this));
    const ScratchDIB engine_lender = BorrowScratchDIB(Width(), Height(), true);
    message.Result = PtInFrame(frame, *engine_lender, message.Pos().X, message.Pos().Y) ? HTCLIENT : HTNOWHERE;
}

}  // namespace zazodi
