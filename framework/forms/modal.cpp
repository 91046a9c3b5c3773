// Running a form modally.
#include <vector>

#include "base/scope_exit.h"
#include "framework/components/guard.h"
#include "framework/forms/application.h"
#include "framework/forms/form.h"
#include "framework/system/errors.h"

namespace zazodi {
namespace {

// Disables the thread's visible top-level windows, the host's among them, until the scope is left.
class [[nodiscard]] ScopedTaskDisable {
public:
    ScopedTaskDisable() {
        for (const HWND window : TopLevelWindows()) {
            if (GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId() && IsWindowVisible(window) &&
                IsWindowEnabled(window)) {
                disabled_.push_back(window);
                EnableWindow(window, FALSE);
            }
        }
    }
    ScopedTaskDisable(const ScopedTaskDisable&) = delete;
    ScopedTaskDisable& operator=(const ScopedTaskDisable&) = delete;
    ~ScopedTaskDisable() {
        for (const HWND window : disabled_)
            EnableWindow(window, TRUE);
    }

private:
    std::vector<HWND> disabled_;
};

}  // namespace

TModalResult TCustomForm::ShowModal() {
    if (Visible() || !Enabled() || modal_ || !Floating())
        throw EInvalidOperation(L"Only a hidden, enabled top-level form can be made modal");
    const TKeepAlive keep(this);
    CancelMouseCapture();
    const HWND was_active = GetActiveWindow();
    const HWND was_focused = GetFocus();

    modal_ = true;
    ModalResult = mrNone;
    const ScopeExit finish([&] {
        // The other windows are enabled again by now, or Windows would activate another program.
        Guarded([this] { Hide(); });
        modal_ = false;
        if (IsWindow(was_active))
            SetActiveWindow(was_active);
        if (IsWindow(was_focused))
            ::SetFocus(was_focused);
        Guarded([] { Application->ModalFinished(); });
    });
    Application->ModalStarted();
    const ScopedTaskDisable disable;
    Show();
    AnnounceActivation(true);
    RunModalLoop();
    AnnounceActivation(false);
    return ModalResult;
}

void TCustomForm::RunModalLoop() {
    for (;;) {
        // Nobody could end a form that has gone from the screen, and the host would stay disabled.
        if (!Showing() || (ModalResult == mrNone && !Application->HandleMessage())) {
            if (ModalResult == mrNone)
                ModalResult = mrCancel;
            return;
        }
        if (ModalResult == mrNone)
            continue;
        const TCloseAction action = AskCloseAction();
        if (action == caFree)
            Release();
        if (action != caNone)
            return;
        ModalResult = mrNone;
    }
}

}  // namespace zazodi
