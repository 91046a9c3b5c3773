#pragma once

#include <string>
#include <string_view>

#include "base/win32.h"

namespace zazodi {

class TControl;
class TCustomForm;
class TFont;
class TWinControl;

// Null on a Windows without layered windows.
inline decltype(&UpdateLayeredWindow) UpdateLayeredWindowFunc = nullptr;

// The interface font, and the name of its file without the extension.
inline const wchar_t* UIFontName = L"Tahoma";
inline const wchar_t* UIFontFace = L"arial";

// Sets the three values above, and fixes the number format and the style of the common dialogs.
void StartWindowsTools();

// `text` reads "caption|message"; `flags` are MB_ values. Returns the button chosen.
int HintMessageBox(std::wstring_view text, UINT flags);
void DebugMessage(const std::wstring& text, bool show = true);

// A positive width factor makes the characters that share of their height wide.
void SetFontQuality(TFont& font, BYTE quality, float width_factor = 0);

// Windows' own minimise and restore animation; the change is not saved to the user's profile.
bool GetMinimizeAnimation();
void SetMinimizeAnimation(bool on);

// Both leave a hidden control alone. `redraw_flags` are RDW_ values.
void LockRedraw(TWinControl& control);
void UnlockRedraw(TWinControl& control, UINT redraw_flags);

// The control itself or its nearest parent that is a form, or null.
TCustomForm* FindParentForm(TControl* control);

// Removes the first waiting message in the range. A request to quit is kept.
void RemovePendingMessage(UINT first, UINT last, HWND window);
void RemovePendingMouseMove(HWND window);

// Dispatches up to `count` waiting paint messages of this thread.
void ProcessPaintMessages(int count);

}  // namespace zazodi
