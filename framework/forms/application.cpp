#include "framework/forms/application.h"

#include <ranges>

#include "base/scope_exit.h"
#include "framework/components/guard.h"
#include "framework/controls/control_canvas.h"
#include "framework/forms/form.h"
#include "framework/forms/screen.h"

namespace zazodi {

TApplication* Application = nullptr;

void StartFramework() {
    BindGestureFunctions();
    Screen = Create<TScreen>(nullptr);
    Application = Create<TApplication>(nullptr);
}

void FreeApplicationComponents() {
    Application->DestroyComponents();
    while (!Screen->Forms().empty())
        Screen->Forms().back()->Free();
}

void StopFramework() {
    FreeApplicationComponents();
    TControlCanvas::ReturnBorrowedContext();
    DestroyControlWindows();
    FreeAndNil(Application);
    FreeAndNil(Screen);
}

std::vector<HWND> TopLevelWindows() {
    std::vector<HWND> windows;
    const WNDENUMPROC collect = [](HWND window, LPARAM list) -> BOOL {
        return Guarded([&] { reinterpret_cast<std::vector<HWND>*>(list)->push_back(window); });
    };
    EnumWindows(collect, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

void CancelMouseCapture() {
    if (const HWND holder = GetCapture()) {
        SendMessageW(holder, WM_CANCELMODE, 0, 0);
        ReleaseCapture();
    }
}

HWND TApplication::MainFormHandle() const {
    HWND window = nullptr;
    if (OnGetMainFormHandle)
        OnGetMainFormHandle(window);
    return !window && MainForm ? MainForm->WindowHandle() : window;
}

HWND TApplication::OwnerWindow() const {
    if (const HWND main = MainFormOnTaskBar ? MainFormHandle() : nullptr; IsWindow(main))
        return main;
    return IsWindow(Handle) ? Handle : nullptr;
}

HWND TApplication::ActiveFormHandle() const {
    const HWND active = GetActiveWindow();
    return active ? active : OwnerWindow();
}

void TApplication::Minimize() {
    if (const HWND window = OwnerWindow())
        ShowWindow(window, SW_MINIMIZE);
}

TApplication::TQueueState TApplication::ProcessMessage() {
    MSG msg;
    if (!PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
        return TQueueState::Empty;
    if (msg.message == WM_QUIT) {
        PostQuitMessage(static_cast<int>(msg.wParam));
        return TQueueState::Quit;
    }
    bool handled = false;
    if (OnMessage)
        Guarded([&] { OnMessage(msg, handled); });
    if (!handled) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return TQueueState::Dispatched;
}

void TApplication::ProcessMessages() {
    while (ProcessMessage() == TQueueState::Dispatched) {
    }
}

bool TApplication::HandleMessage() {
    const TQueueState state = ProcessMessage();
    if (state == TQueueState::Empty) {
        bool done = true;
        Guarded([&] { Fire(OnIdle, done); });
        // Unlike WaitMessage, this also wakes for a message that the idle handler only peeked at.
        if (done)
            MsgWaitForMultipleObjectsEx(0, nullptr, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    }
    return state != TQueueState::Quit;
}

void TApplication::ModalStarted() {
    if (++modal_level_ > 1)
        return;
    DoShowOwnedPopups_Alt(false);
    Fire(OnModalBegin);
}

void TApplication::ModalFinished() {
    if (--modal_level_ > 0)
        return;
    DoShowOwnedPopups_Alt(true);
    Fire(OnModalEnd);
}

void TApplication::CollectOwnedWindows() {
    const HWND main = MainForm ? MainForm->WindowHandle() : nullptr;
    owned_windows_ = TopLevelWindows();
    std::erase_if(owned_windows_, [&](HWND window) {
        return GetWindow(window, GW_OWNER) != Handle || !IsWindowVisible(window) || window == main;
    });
}

void TApplication::DoShowOwnedPopups_Alt(bool show) {
    if (!Handle || (show && popup_level_ <= 0))
        return;
    const bool outermost = show ? --popup_level_ == 0 : popup_level_++ == 0;
    if (outermost && !show)
        CollectOwnedWindows();
    if (!outermost || !MainForm || !MainFormOnTaskBar)
        return;
    for (const HWND window : owned_windows_ | std::views::reverse)
        ShowWindow(window, show ? SW_SHOWNOACTIVATE : SW_HIDE);
    if (show)
        owned_windows_.clear();
}

void TApplication::SetHint(std::wstring value) {
    if (value == hint_)
        return;
    hint_ = std::move(value);
    Fire(OnHint);
}

void TApplication::MouseOver(TControl* control) {
    if (ManualHintControl)
        return;
    HintControl = control;
    while (control && control->Hint.empty())
        control = control->Parent();
    SetHint(control ? control->Hint : L"");
}

void TApplication::HelpContext(int context) {
    Fire(OnHelp, context);
}

int TApplication::MessageBox(const std::wstring& text, const std::wstring& caption, UINT flags) {
    CancelMouseCapture();
    const HWND owner = ActiveFormHandle();
    return MessageBoxW(owner, text.c_str(), caption.c_str(), owner ? flags : flags | MB_TASKMODAL);
}

void TApplication::HandleException(const Exception& error) {
    if (OnException) {
        Fire(OnException, error);
        return;
    }
    // The box runs a message loop, so an error in a timer would otherwise bury the screen in boxes.
    if (showing_error_.exchange(true))
        return;
    const ScopeExit shown([this] { showing_error_ = false; });
    MessageBox(error.Message(), kErrorCaption, MB_ICONERROR);
}

}  // namespace zazodi
