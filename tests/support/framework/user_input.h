#pragma once

#include <string_view>

#include "framework/controls/control.h"

namespace zazodi::test {

// Mouse input at a point in `control`'s coordinates. The pointer is moved there, and the message
// goes where Windows would send it: to the window that holds the capture, else to the control's
// own or its parent's. `held` names the modifier keys and the other buttons that are down. Each
// returns when the message has been handled.
void MoveMouse(TControl* control, TPoint pos, TShiftState held = {});
void PressMouse(TControl* control, TPoint pos, TMouseButton button = mbLeft, TShiftState held = {});
void ReleaseMouse(TControl* control, TPoint pos, TMouseButton button = mbLeft, TShiftState held = {});
void ClickMouse(TControl* control, TPoint pos, TMouseButton button = mbLeft, TShiftState held = {});
void DoubleClickMouse(TControl* control, TPoint pos, TMouseButton button = mbLeft, TShiftState held = {});
void TurnWheel(TControl* control, TPoint pos, int delta, TShiftState held = {});

// Presses and releases a key in the focused window, through the queue and a plain message loop.
void PressKey(WORD key, TShiftState held = {});
// Sends the characters to the focused window.
void TypeText(std::wstring_view text);

// Makes the thread see these modifier keys and buttons as down until the scope is left.
class [[nodiscard]] ScopedHeldKeys {
public:
    explicit ScopedHeldKeys(TShiftState held);
    ScopedHeldKeys(const ScopedHeldKeys&) = delete;
    ScopedHeldKeys& operator=(const ScopedHeldKeys&) = delete;
    ~ScopedHeldKeys() { SetKeyboardState(saved_); }

private:
    BYTE saved_[256];
};

}  // namespace zazodi::test
