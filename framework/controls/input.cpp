#include "framework/controls/input.h"

namespace zazodi {
namespace {

// What GetMessageExtraInfo carries with the mouse messages that Windows makes from pen and touch.
constexpr LPARAM kPointerSignatureMask = 0xFFFFFF00;
constexpr LPARAM kPointerSignature = 0xFF515700;
constexpr LPARAM kPointerIsTouch = 0x80;

}  // namespace

bool IsKeyDown(int virtual_key) {
    return GetKeyState(virtual_key) < 0;
}

TShiftState KeyboardStateToShiftState() {
    return TShiftState()
        .With(ssShift, IsKeyDown(VK_SHIFT))
        .With(ssCtrl, IsKeyDown(VK_CONTROL))
        .With(ssAlt, IsKeyDown(VK_MENU))
        .With(ssLeft, IsKeyDown(VK_LBUTTON))
        .With(ssRight, IsKeyDown(VK_RBUTTON))
        .With(ssMiddle, IsKeyDown(VK_MBUTTON));
}

TShiftState PointerShiftState() {
    const LPARAM info = GetMessageExtraInfo();
    if ((info & kPointerSignatureMask) != kPointerSignature)
        return {};
    return info & kPointerIsTouch ? ssTouch : ssPen;
}

TShiftState KeysToShiftState(WPARAM keys) {
    const TShiftState marked = TShiftState()
                                   .With(ssTouch, keys & kTouchClickMark)
                                   .With(ssPen, keys & kPenClickMark)
                                   .With(ssCommand, (keys & kPenCommandClickMark) == kPenCommandClickMark);
    return (PointerShiftState() + marked)
        .With(ssShift, keys & MK_SHIFT)
        .With(ssCtrl, keys & MK_CONTROL)
        .With(ssAlt, IsKeyDown(VK_MENU))
        .With(ssLeft, keys & MK_LBUTTON)
        .With(ssRight, keys & MK_RBUTTON)
        .With(ssMiddle, keys & MK_MBUTTON);
}

TShiftState KeyDataToShiftState(LPARAM key_data) {
    return TShiftState()
        .With(ssShift, IsKeyDown(VK_SHIFT))
        .With(ssCtrl, IsKeyDown(VK_CONTROL))
        .With(ssAlt, HIWORD(key_data) & KF_ALTDOWN);
}

TPoint CursorPos() {
    POINT pos{};
    GetCursorPos(&pos);
    return ToPoint(pos);
}

}  // namespace zazodi
