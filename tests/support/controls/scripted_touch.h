#pragma once

#include <vector>

#include "base/scope_exit.h"
#include "framework/controls/win_control.h"
#include "runtime/os_functions.h"

namespace zazodi::test {

// Stands in for the system's touch functions while it lives. Events are gathered into a batch until Send; only
// controls with csTouch take them. Points are the control's client points, in steps of a hundredth.
//     TScriptedTouch touch(window.Root());
//     touch.Down(1, wheel, {10, 10}).Send();
//     touch.Move(1, wheel, {10, 4.5}).Up(1, wheel, {10, 4.5}).Send();
class TScriptedTouch {
public:
    explicit TScriptedTouch(TWinControl* window) : window_(window) {}

    TScriptedTouch& Down(DWORD id, const TControl* control, TPointF pos);
    TScriptedTouch& Move(DWORD id, const TControl* control, TPointF pos);
    TScriptedTouch& Up(DWORD id, const TControl* control, TPointF pos);
    // With any TOUCHEVENTF_ flags, and a touched area where a size is given.
    TScriptedTouch& Add(DWORD id, const TControl* control, TPointF pos, DWORD flags, TSize area = {});
    void Send();

    int HandlesClosed() const { return handles_closed_; }

private:
    static BOOL WINAPI GetInfo(HTOUCHINPUT handle, UINT count, PTOUCHINPUT inputs, int size);
    static BOOL WINAPI CloseHandle(HTOUCHINPUT handle);

    TWinControl* window_;
    std::vector<TOUCHINPUT> batch_;
    DWORD time_ = 0;
    int handles_closed_ = 0;
    ScopedValue<decltype(os::GetTouchInputInfo)> get_info_{os::GetTouchInputInfo, &GetInfo};
    ScopedValue<decltype(os::CloseTouchInputHandle)> close_handle_{os::CloseTouchInputHandle, &CloseHandle};
};

}  // namespace zazodi::test
