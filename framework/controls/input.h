#pragma once

#include "base/flags.h"
#include "base/geometry.h"
#include "base/win32.h"
#include "framework/menus/hotkey.h"

namespace zazodi {

enum TMouseButton { mbLeft, mbRight, mbMiddle, mbX1, mbX2 };

enum TShiftStateFlag { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble, ssTouch, ssPen, ssCommand };
using TShiftState = TFlags<TShiftStateFlag>;

enum TMouseActivate { maDefault, maActivate, maActivateAndEat, maNoActivate, maNoActivateAndEat };

// Where MouseUp is said to happen when a press ends because the mouse capture was lost.
inline constexpr TPoint kCaptureLostPos{-1, -1};

// Added to the key flags of a click that is posted again, since Windows then forgets its source.
inline constexpr WPARAM kTouchClickMark = 0x4000;
inline constexpr WPARAM kPenClickMark = 0x8000;
inline constexpr WPARAM kPenCommandClickMark = 0x18000;

bool IsKeyDown(int virtual_key);
// The modifier keys and mouse buttons that are down.
TShiftState KeyboardStateToShiftState();
// ssTouch or ssPen when the message being handled came from one of those.
TShiftState PointerShiftState();
// From a mouse message's WParam, with Alt and PointerShiftState.
TShiftState KeysToShiftState(WPARAM keys);
// From a key message's LParam: Shift, Ctrl and Alt.
TShiftState KeyDataToShiftState(LPARAM key_data);

// The mouse position on the screen.
TPoint CursorPos();

// An index into Screen->Cursors. Ours are positive.
using TCursor = int;
inline constexpr TCursor crDefault = 0;
inline constexpr TCursor crNone = -1;
inline constexpr TCursor crArrow = -2;
inline constexpr TCursor crCross = -3;
inline constexpr TCursor crIBeam = -4;
inline constexpr TCursor crSizeNESW = -6;
inline constexpr TCursor crSizeNS = -7;
inline constexpr TCursor crSizeNWSE = -8;
inline constexpr TCursor crSizeWE = -9;
inline constexpr TCursor crUpArrow = -10;
inline constexpr TCursor crHourGlass = -11;
inline constexpr TCursor crDrag = -12;
inline constexpr TCursor crNoDrop = -13;
inline constexpr TCursor crHSplit = -14;
inline constexpr TCursor crVSplit = -15;
inline constexpr TCursor crMultiDrag = -16;
inline constexpr TCursor crSQLWait = -17;
inline constexpr TCursor crNo = -18;
inline constexpr TCursor crAppStart = -19;
inline constexpr TCursor crHelp = -20;
inline constexpr TCursor crHandPoint = -21;
inline constexpr TCursor crSizeAll = -22;

}  // namespace zazodi
