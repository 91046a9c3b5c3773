#include "runtime/windows/windows_tools.h"

#include <algorithm>
#include <cmath>

#include "base/numeric.h"
#include "framework/dialogs/common_dialog.h"
#include "framework/drawing/font.h"
#include "framework/forms/application.h"
#include "framework/forms/form.h"
#include "framework/forms/screen.h"
#include "framework/system/numbers.h"
#include "framework/system/text.h"

namespace zazodi {
namespace {

void ChooseUIFont() {
    constexpr const wchar_t* kPreferred = L"Segoe UI";
    const bool installed =
        std::ranges::any_of(Screen->Fonts(), [](const std::wstring& name) { return SameText(name, kPreferred); });
    UIFontName = installed ? kPreferred : L"Tahoma";
    UIFontFace = installed ? L"segoeui" : L"arial";
}

// Peeking yields WM_QUIT whatever the filter says; it goes back, for the host's loop to find.
bool TakeMessage(MSG& message, HWND window, UINT first, UINT last, UINT kinds = 0) {
    if (!PeekMessageW(&message, window, first, last, PM_REMOVE | kinds))
        return false;
    if (message.message != WM_QUIT)
        return true;
    PostQuitMessage(static_cast<int>(message.wParam));
    return false;
}

}  // namespace

void StartWindowsTools() {
    BindExport(UpdateLayeredWindowFunc, GetModuleHandleW(L"User32.dll"), "UpdateLayeredWindow");
    ChooseUIFont();
    // The framework never reads the regional settings, so these hold for good.
    FormatSettings.ThousandSeparator = 0;
    FormatSettings.DecimalSeparator = L'.';
    UseLatestCommonDialogs = false;
}

int HintMessageBox(std::wstring_view text, UINT flags) {
    return Application->MessageBox(GetLongHint(text), GetShortHint(text), flags);
}

void DebugMessage(const std::wstring& text, bool show) {
    if (show)
        Application->MessageBox(text, L"Debug", MB_ICONINFORMATION);
}

void SetFontQuality(TFont& font, BYTE quality, float width_factor) {
    LOGFONTW description;
    if (!GetObjectW(font.Handle(), sizeof description, &description))
        return;
    description.lfQuality = quality;
    if (width_factor > 0)
        description.lfWidth = Round(std::abs(description.lfHeight * width_factor));
    if (const HFONT handle = CreateFontIndirectW(&description))
        font.SetHandle(handle);
}

bool GetMinimizeAnimation() {
    ANIMATIONINFO info{.cbSize = sizeof info};
    return SystemParametersInfoW(SPI_GETANIMATION, sizeof info, &info, 0) && info.iMinAnimate != 0;
}

void SetMinimizeAnimation(bool on) {
    ANIMATIONINFO info{.cbSize = sizeof info, .iMinAnimate = on};
    SystemParametersInfoW(SPI_SETANIMATION, sizeof info, &info, 0);
}

void LockRedraw(TWinControl& control) {
    if (control.Visible())
        SendMessageW(control.Handle(), WM_SETREDRAW, FALSE, 0);
}

void UnlockRedraw(TWinControl& control, UINT redraw_flags) {
    if (!control.Visible())
        return;
    const HWND window = control.Handle();
    SendMessageW(window, WM_SETREDRAW, TRUE, 0);
    RedrawWindow(window, nullptr, nullptr, redraw_flags);
}

TCustomForm* FindParentForm(TControl* control) {
    for (; control; control = control->Parent()) {
        if (auto* const form = dynamic_cast<TCustomForm*>(control))
            return form;
    }
    return nullptr;
}

void RemovePendingMessage(UINT first, UINT last, HWND window) {
    MSG message;
    TakeMessage(message, window, first, last);
}

void RemovePendingMouseMove(HWND window) {
    RemovePendingMessage(WM_MOUSEMOVE, WM_MOUSEMOVE, window);
}

void ProcessPaintMessages(int count) {
    for (MSG message; count > 0 && TakeMessage(message, nullptr, 0, 0, PM_QS_PAINT); --count)
        DispatchMessageW(&message);
}

}  // namespace zazodi
