#pragma once

#include "framework/components/message_window.h"

namespace zazodi {

// Notifications between controls. Parameters are 0 unless noted.
inline constexpr UINT CM_BASE = 0xB000;
inline constexpr UINT CM_ACTIVATE = CM_BASE + 0;
inline constexpr UINT CM_DEACTIVATE = CM_BASE + 1;
// Offered to every control of a form, with the key message's parameters, until one answers non-zero.
inline constexpr UINT CM_DIALOGKEY = CM_BASE + 5;
inline constexpr UINT CM_DIALOGCHAR = CM_BASE + 6;
inline constexpr UINT CM_PARENTFONTCHANGED = CM_BASE + 8;
// With WParam 1, LParam is the colour to take in place of the parent's.
inline constexpr UINT CM_PARENTCOLORCHANGED = CM_BASE + 9;
// Pos() is in the control's coordinates; a non-zero answer takes the mouse.
inline constexpr UINT CM_HITTEST = CM_BASE + 10;
inline constexpr UINT CM_VISIBLECHANGED = CM_BASE + 11;
inline constexpr UINT CM_ENABLEDCHANGED = CM_BASE + 12;
inline constexpr UINT CM_COLORCHANGED = CM_BASE + 13;
inline constexpr UINT CM_FONTCHANGED = CM_BASE + 14;
inline constexpr UINT CM_CURSORCHANGED = CM_BASE + 15;
inline constexpr UINT CM_TEXTCHANGED = CM_BASE + 18;
// Only the control itself hears these, not its parents.
inline constexpr UINT CM_MOUSEENTER = CM_BASE + 19;
inline constexpr UINT CM_MOUSELEAVE = CM_BASE + 20;
inline constexpr UINT CM_SHOWINGCHANGED = CM_BASE + 25;
inline constexpr UINT CM_ENTER = CM_BASE + 26;
inline constexpr UINT CM_EXIT = CM_BASE + 27;
inline constexpr UINT CM_DESIGNHITTEST = CM_BASE + 28;
inline constexpr UINT CM_RELEASE = CM_BASE + 33;
inline constexpr UINT CM_PARENTSHOWHINTCHANGED = CM_BASE + 35;
inline constexpr UINT CM_RECREATEWND = CM_BASE + 51;
// WParam is the child; LParam is 1 when it has joined, 0 when it has left the lists of children.
// Either way its Parent() is the receiver.
inline constexpr UINT CM_CONTROLCHANGE = CM_BASE + 54;
inline constexpr UINT CM_BORDERCHANGED = CM_BASE + 59;
// The parameters of WM_MOUSEWHEEL.
inline constexpr UINT CM_MOUSEWHEEL = CM_BASE + 67;
inline constexpr UINT CM_PARENTTABLETOPTIONSCHANGED = CM_BASE + 88;

// A window gets each key message in this form first; a non-zero answer consumes the key.
inline constexpr UINT CN_BASE = 0xBC00;
inline constexpr UINT CN_KEYDOWN = CN_BASE + WM_KEYDOWN;
inline constexpr UINT CN_KEYUP = CN_BASE + WM_KEYUP;
inline constexpr UINT CN_CHAR = CN_BASE + WM_CHAR;
inline constexpr UINT CN_SYSKEYDOWN = CN_BASE + WM_SYSKEYDOWN;
inline constexpr UINT CN_SYSCHAR = CN_BASE + WM_SYSCHAR;

#ifndef WM_TABLET_QUERYSYSTEMGESTURESTATUS
inline constexpr UINT WM_TABLET_QUERYSYSTEMGESTURESTATUS = 0x02CC;
#endif

}  // namespace zazodi
