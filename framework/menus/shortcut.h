#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/win32.h"

namespace zazodi {

// A virtual key in the low byte, plus any of the modifiers below. 0 is no shortcut.
using TShortCut = std::uint16_t;

inline constexpr TShortCut scShift = 0x2000;
inline constexpr TShortCut scCtrl = 0x4000;
inline constexpr TShortCut scAlt = 0x8000;

// "Ctrl+Z", "Shift+Alt+F4". Empty for no shortcut, and 0 for a text that names none.
std::wstring ShortCutToText(TShortCut shortcut);
TShortCut TextToShortCut(std::wstring_view text);

// From the parameters of a key-down message and the present state of the modifier keys.
TShortCut ShortCutFromKeyMessage(WPARAM key, LPARAM key_data);

}  // namespace zazodi
