#pragma once

#include "base/win32.h"
#include "framework/components/component.h"

namespace zazodi {

// Off, an open dialog always has its classic look.
extern bool UseLatestCommonDialogs;

// One of the system's modal dialogs.
class TCommonDialog : public TComponent {
public:
    TNotifyEvent OnShow;
    TNotifyEvent OnClose;

    // True when the user confirmed.
    virtual bool Execute() = 0;

    // The dialog's window while it is open.
    HWND Handle() const { return handle_; }

protected:
    virtual void DoShow() { Fire(OnShow); }
    virtual void DoClose() { Fire(OnClose); }

    // Runs `show`, which gets the owner window, with the application in its modal state.
    bool RunModal(const std::function<bool(HWND owner)>& show);

    // The hook procedure of a classic dialog. It passes every message to HookMessage, inside the exception guard.
    static UINT_PTR CALLBACK Hook(HWND window, UINT msg, WPARAM wparam, LPARAM lparam);
    // The base keeps Handle and calls DoClose.
    virtual void HookMessage(HWND window, UINT msg, LPARAM lparam);

private:
    HWND handle_ = nullptr;
};

}  // namespace zazodi
