/*
 * Turns calls on a control into the messages that a user's mouse and keyboard would cause. Mouse
 * functions build a TSpot, which fixes the window and the screen point, and send their messages
 * directly; PressKey posts to the queue and pumps it instead. While the input is handled,
 * ScopedHeldKeys makes the thread's key state agree with the modifiers given.
 */
#include "tests/support/framework/user_input.h"

#include <algorithm>

#include "framework/controls/win_control.h"
#include "tests/support/framework/message_pump.h"

namespace zazodi::test {
namespace {

struct THeldKey {
    TShiftStateFlag flag;
    int key;
    WPARAM mouse_flag;
};

// Ties each shift state flag to its virtual key and to its bit in a mouse message's WPARAM. Alt
// has no such bit, hence the 0; touch and pen have no key but mark the WPARAM.
constexpr THeldKey kHeldKeys[] = {
    {ssShift, VK_SHIFT, MK_SHIFT},    {ssCtrl, VK_CONTROL, MK_CONTROL},  {ssAlt, VK_MENU, 0},
    {ssLeft, VK_LBUTTON, MK_LBUTTON}, {ssRight, VK_RBUTTON, MK_RBUTTON}, {ssMiddle, VK_MBUTTON, MK_MBUTTON},
    {ssTouch, 0, kTouchClickMark},    {ssPen, 0, kPenClickMark},
};

// In the order of TMouseButton. The release and the double click follow the press.
struct TButtonMessage {
    UINT press;
    TShiftState held;
    WPARAM number;
};

constexpr TButtonMessage kButtons[] = {
    {WM_LBUTTONDOWN, ssLeft, 0},
    {WM_RBUTTONDOWN, ssRight, 0},
    {WM_MBUTTONDOWN, ssMiddle, 0},
    {WM_XBUTTONDOWN, {}, MAKEWPARAM(0, XBUTTON1)},
    {WM_XBUTTONDOWN, {}, MAKEWPARAM(0, XBUTTON2)},
};
// The same distances hold for each button: 0x201, 0x202 and 0x203 for the left one, 0x20B, 0x20C
// and 0x20D for the X buttons.
constexpr UINT kToRelease = WM_LBUTTONUP - WM_LBUTTONDOWN;
constexpr UINT kToDoubleClick = WM_LBUTTONDBLCLK - WM_LBUTTONDOWN;

// Where input goes, worked out first because the control may not survive it.
struct TSpot {
    // A control without a window of its own gets its input through its parent's handle, so it must
    // have a parent.
    TSpot(TControl* control, TPoint pos)
        : window((control->AsWinControl() ? control->AsWinControl() : control->Parent())->Handle()),
          screen(control->ClientToScreen(pos)) {}

    void Send(UINT msg, WPARAM wparam, TShiftState held) const {
        // Asked anew for each message, because a press may set the capture and the release must
        // then follow it.
        const HWND target = GetCapture() ? GetCapture() : window;
        POINT point = ToPOINT(screen);
        SetCursorPos(point.x, point.y);
        if (msg != WM_MOUSEWHEEL)
            ScreenToClient(target, &point);
        for (const THeldKey& entry : kHeldKeys)
            wparam |= held.Has(entry.flag) ? entry.mouse_flag : 0;
        const ScopedHeldKeys keys(held);
        SendMessageW(target, msg, wparam, PointToLParam(ToPoint(point)));
    }

    // As in Windows, the button's own flag is set in its press but not in its release.
    void Press(TMouseButton button, TShiftState held, UINT offset = 0) const {
        Send(kButtons[button].press + offset, kButtons[button].number, held + kButtons[button].held);
    }

    void Release(TMouseButton button, TShiftState held) const {
        Send(kButtons[button].press + kToRelease, kButtons[button].number, held);
    }

    void Click(TMouseButton button, TShiftState held) const {
        Send(WM_MOUSEMOVE, 0, held);
        Press(button, held);
        Release(button, held);
    }

    HWND window;
    TPoint screen;
};

}  // namespace

ScopedHeldKeys::ScopedHeldKeys(TShiftState held) {
    GetKeyboardState(saved_);
    BYTE state[std::size(saved_)];
    // Starting from the real state leaves other keys as they are; those in the table are set or
    // cleared. The high bit, 0x80, means down.
    std::ranges::copy(saved_, state);
    for (const THeldKey& entry : kHeldKeys)
        state[entry.key] = held.Has(entry.flag) ? 0x80 : 0;
    SetKeyboardState(state);
}

void MoveMouse(TControl* control, TPoint pos, TShiftState held) {
    TSpot(control, pos).Send(WM_MOUSEMOVE, 0, held);
}

void PressMouse(TControl* control, TPoint pos, TMouseButton button, TShiftState held) {
    TSpot(control, pos).Press(button, held);
}

void ReleaseMouse(TControl* control, TPoint pos, TMouseButton button, TShiftState held) {
    TSpot(control, pos).Release(button, held);
}

void ClickMouse(TControl* control, TPoint pos, TMouseButton button, TShiftState held) {
    TSpot(control, pos).Click(button, held);
}

void DoubleClickMouse(TControl* control, TPoint pos, TMouseButton button, TShiftState held) {
    const TSpot spot(control, pos);
    spot.Click(button, held);
    // The second press arrives as the double click message, so the window sees down, up, double
    // click, up.
    spot.Press(button, held, kToDoubleClick);
    spot.Release(button, held);
}

void TurnWheel(TControl* control, TPoint pos, int delta, TShiftState held) {
    TSpot(control, pos).Send(WM_MOUSEWHEEL, MAKEWPARAM(0, delta), held);
}

void PressKey(WORD key, TShiftState held) {
    const ScopedHeldKeys keys(held);
    const bool alt = held.Has(ssAlt);
    // This becomes the high word of the LPARAM: the scan code with the KF_ flags above it. The low
    // word is the repeat count, 1.
    const WORD data = MapVirtualKeyW(key, MAPVK_VK_TO_VSC) | (alt ? KF_ALTDOWN : 0);
    PostMessageW(GetFocus(), alt ? WM_SYSKEYDOWN : WM_KEYDOWN, key, MAKELPARAM(1, data));
    PumpMessages();
    // The focus is read again, since handling the key press may have moved it.
    PostMessageW(GetFocus(), alt ? WM_SYSKEYUP : WM_KEYUP, key, MAKELPARAM(1, data | KF_UP | KF_REPEAT));
    PumpMessages();
}

void TypeText(std::wstring_view text) {
    for (const wchar_t character : text)
        SendMessageW(GetFocus(), WM_CHAR, character, 1);
}

}  // namespace zazodi::test
