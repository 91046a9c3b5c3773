#include "framework/dialogs/common_dialog.h"

#include "base/scope_exit.h"
#include "framework/components/guard.h"
#include "framework/forms/application.h"
#include "framework/system/float_modes.h"
#include "framework/system/ole.h"

namespace zazodi {

bool UseLatestCommonDialogs = true;

namespace {

constexpr wchar_t kDialogProperty[] = L"Zazodi.CommonDialog";

// The innermost dialog being run; its window is the next to reach the hook.
TCommonDialog* running_dialog = nullptr;

}  // namespace

bool TCommonDialog::RunModal(const std::function<bool(HWND owner)>& show) {
    const TKeepAlive keep(this);
    const ScopedOle ole;
    const ScopedValue running(running_dialog, this);
    const HWND owner = Application->ActiveFormHandle();
    const HWND focus = GetFocus();

    Application->ModalStarted();
    const ScopeExit finish([&] {
        Guarded([] { Application->ModalFinished(); });
        if (IsWindow(focus))
            SetFocus(focus);
    });
    // The dialog loads shell extensions, some of which change the floating-point modes.
    const ScopedFloatModes modes;
    return show(owner) && !Destroying();
}

UINT_PTR CALLBACK TCommonDialog::Hook(HWND window, UINT msg, WPARAM, LPARAM lparam) {
    if (msg == WM_INITDIALOG)
        SetPropW(window, kDialogProperty, running_dialog);
    auto* const dialog = static_cast<TCommonDialog*>(GetPropW(window, kDialogProperty));
    if (dialog && !dialog->Destroying())
        Guarded([&] { dialog->HookMessage(window, msg, lparam); });
    if (msg == WM_DESTROY)
        RemovePropW(window, kDialogProperty);
    // For this one message, true asks for the default: the system sets the focus.
    return msg == WM_INITDIALOG;
}

void TCommonDialog::HookMessage(HWND window, UINT msg, LPARAM) {
    if (msg == WM_INITDIALOG) {
        handle_ = window;
    } else if (msg == WM_DESTROY) {
        const ScopeExit forget([&] { handle_ = nullptr; });
        DoClose();
    }
}

}  // namespace zazodi
