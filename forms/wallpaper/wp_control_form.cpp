#include "forms/wallpaper/wp_control_form.h"

#include "base/scope_exit.h"
#include "controls/core/control_input.h"
#include "controls/paint/paint_root.h"

namespace zazodi {

void TWPControlForm::SetUp() {
    TWPControl::SetUp();
    SetPaintRoot(this, true);
}

void TWPControlForm::AttachToWindow(HWND window) {
    const TKeepAlive keep(this);
    if (!window)
        Hide();
    AttachToControl(window, nullptr);
    if (window)
        Show();
}

void TWPControlForm::AttachToControl(HWND window, TWinControl* control) {
    const TKeepAlive keep(this);
    SetParent(nullptr);
    SetParentWindow(control ? control->Handle() : window);
}

// --- Keys

void TWPControlForm::ForwardKeyMessage(const TMessage& message) {
    const HWND parent = HandleAllocated() ? GetParent(WindowHandle()) : nullptr;
    if (parent && message.CharCode() != 0)
        SendMessageW(parent, message.Msg, message.WParam, message.LParam);
}

void TWPControlForm::CNKeyDown(TMessage& message) {
    TWPControl::CNKeyDown(message);
    if (message.Result == 0)
        message.Result = DoKeyDown(message);
    key_offered_ = message.Result == 0;
}

void TWPControlForm::CNKeyUp(TMessage& message) {
    TWPControl::CNKeyUp(message);
    if (message.Result == 0)
        message.Result = DoKeyUp(message);
    key_offered_ = message.Result == 0;
}

void TWPControlForm::WMKeyDown(TMessage& message) {
    std::exchange(key_offered_, false) ? DefaultHandler(message) : TWPControl::WMKeyDown(message);
    ForwardKeyMessage(message);
}

void TWPControlForm::WMKeyUp(TMessage& message) {
    std::exchange(key_offered_, false) ? DefaultHandler(message) : TWPControl::WMKeyUp(message);
    ForwardKeyMessage(message);
}

void TWPControlForm::WMSysKeyDown(TMessage& message) {
    TWPControl::WMSysKeyDown(message);
    ForwardKeyMessage(message);
}

void TWPControlForm::WMSysKeyUp(TMessage& message) {
    TWPControl::WMSysKeyUp(message);
    ForwardKeyMessage(message);
}

// --- The wheel. It never goes on to the host, which might send it straight back.

void TWPControlForm::CMMouseWheel(TMessage& message) {
    // What the control under the mouse leaves unanswered comes up to us again.
    if (message.Result != 0 || ControlState.Has(csPanning))
        return;
    if (!GetCapture()) {
        {
            ControlState.Include(csPanning);
            const ScopeExit done([this] { ControlState.Exclude(csPanning); });
            RedirectMouseWheel(this, message, true);
        }
        if (message.Result == 0)
            DoMouseWheel(KeysToShiftState(GET_KEYSTATE_WPARAM(message.WParam)), message.WheelDelta(), message.Pos());
    }
    message.Result = 1;
}

void TWPControlForm::MouseWheelHandler(TMessage& message) {
    if (message.Result != 0)
        return;
    const TKeepAlive keep(this);
    if (!GetCapture()) {
        RedirectMouseWheel(this, message, false);
        if (message.Result == 0)
            TWPControl::MouseWheelHandler(message);
    }
    message.Result = 1;
}

}  // namespace zazodi
