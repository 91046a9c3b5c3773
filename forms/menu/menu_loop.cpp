#include "forms/menu/menu_loop.h"

#include "base/scope_exit.h"
#include "controls/core/quick_menu_link.h"
#include "forms/menu/menu_bar_link.h"
#include "forms/menu/menu_keys.h"
#include "forms/menu/menu_mouse.h"
#include "forms/menu/menu_stack.h"
#include "framework/components/guard.h"
#include "framework/forms/application.h"
#include "framework/forms/screen.h"

namespace zazodi {
namespace {

// What Windows puts in the queue for F1; it has no name in the SDK.
constexpr UINT WM_KEYF1 = 0x4D;

using UniqueHook = UniqueHandle<HHOOK, UnhookWindowsHookEx>;

TMenuStack* open_stack = nullptr;

bool IsFrameClick(WPARAM message) {
    return message == WM_NCLBUTTONDOWN || message == WM_NCRBUTTONDOWN || message == WM_NCMBUTTONDOWN;
}

// Sent messages, and those that another loop takes from the queue, never reach ours.
LRESULT CALLBACK WindowProcedureHook(int code, WPARAM wparam, LPARAM lparam) {
    if (code == HC_ACTION && reinterpret_cast<const CWPSTRUCT*>(lparam)->message == WM_ACTIVATEAPP)
        Guarded(CloseQuickMenu);
    return CallNextHookEx(nullptr, code, wparam, lparam);
}

LRESULT CALLBACK MouseHook(int code, WPARAM wparam, LPARAM lparam) {
    if (code >= 0 && IsFrameClick(wparam))
        Guarded(CloseQuickMenu);
    return CallNextHookEx(nullptr, code, wparam, lparam);
}

UniqueHook HookThisThread(int kind, HOOKPROC procedure) {
    return UniqueHook(SetWindowsHookExW(kind, procedure, nullptr, GetCurrentThreadId()));
}

// One showing of a menu. A handler may open a menu from inside it, even the same one: this showing is closed first,
// the new one has all its own state, and this one returns as soon as it gets control back.
class TMenuLoop {
public:
    explicit TMenuLoop(TQuickPopupMenu& menu) : menu_(menu), stack_(menu), mouse_(stack_) {
        stack_.OnClosed = [this] { Finish(); };
    }

    void Show(TMenuItem& root) {
        OpenMenu = &menu_;
        open_stack = &stack_;
        const ScopeExit close([this] { stack_.CloseWindow(nullptr); });
        Screen->SetCursor(crArrow);
        stack_.OpenWindow(root, menu_.PopupPoint.X, menu_.PopupPoint.Y);
        if (stack_.TopWindow())
            RunLoop();
    }

private:
    void RunLoop() {
        running_ = true;
        // A bar keeps the mouse, so that a held button can slide from one of its menus to the next.
        if (!MenuBarControl && GetCapture())
            SetCapture(stack_.Windows().front()->Handle());
        if (stack_.Closed())
            return;
        window_procedure_hook_ = HookThisThread(WH_CALLWNDPROC, WindowProcedureHook);
        mouse_hook_ = HookThisThread(WH_MOUSE, MouseHook);
        HideCaret(nullptr);
        const ScopeExit show_caret([] { ShowCaret(nullptr); });
        while (!stack_.Closed()) {
            if (MSG msg; PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
                Process(msg);
            else
                Idle();
        }
    }

    void Process(MSG& msg) {
        if (msg.message == WM_QUIT) {
            stack_.CloseWindow(nullptr);
            return PostQuitMessage(static_cast<int>(msg.wParam));
        }
        bool handled = false;
        if (const TMessageEvent filter = Application->OnMessage)
            filter(msg, handled);
        // The menu can have closed while the message was fetched.
        if (handled || (!stack_.Closed() && Take(msg)))
            return;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }

    // False for a message that is to be dispatched.
    bool Take(const MSG& msg) {
        if (msg.message == WM_KEYF1) {
            ShowMenuHelp(stack_);
            return true;
        }
        if (msg.message >= WM_KEYFIRST && msg.message <= WM_KEYLAST) {
            HandleKey(stack_, msg.message, msg.wParam, msg.lParam);
            return true;
        }
        if (msg.message >= WM_MOUSEFIRST && msg.message <= WM_MOUSELAST)
            return mouse_.HandleMouse(msg);
        if (msg.message == WM_CLOSE || IsFrameClick(msg.message))
            stack_.CloseWindow(nullptr);
        return false;
    }

    void Idle() {
        bool done = true;
        menu_.Fire(Application->OnIdle, done);
        if (done && !stack_.Closed())
            MsgWaitForMultipleObjectsEx(0, nullptr, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    }

    // Runs as the last window goes, which can be long before the loop has control again.
    void Finish() {
        OpenMenu = nullptr;
        open_stack = nullptr;
        window_procedure_hook_.reset();
        mouse_hook_.reset();
        Screen->SetCursor(crDefault);
        if (!running_)
            return;
        Guarded([this] { menu_.Fire(menu_.OnSelectItem, nullptr); });
        if (MenuBarControl)
            ReleaseCapture();
        Guarded([this] { menu_.Fire(menu_.OnCloseMenu); });
    }

    TQuickPopupMenu& menu_;
    TMenuStack stack_;
    TMenuMouse mouse_;
    UniqueHook window_procedure_hook_;
    UniqueHook mouse_hook_;
    bool running_ = false;
};

class TQuickMenus final : public IQuickMenus {
public:
    void Run(TQuickPopupMenu& menu, TMenuItem& root) override { TMenuLoop(menu).Show(root); }
    bool IsMenuWindow(const TControl* form) const override { return dynamic_cast<const TQuickPopupMenuWindow*>(form); }
    void Close() override { open_stack->CloseWindow(nullptr); }
    void UpdateStackAlpha() override { open_stack->UpdateStackAlpha(); }
    bool HandleHostKey(std::intptr_t code, std::intptr_t value) override {
        return zazodi::HandleHostKey(*open_stack, code, value);
    }
};

constinit TQuickMenus quick_menus;

}  // namespace

void StartQuickMenus() {
    QuickMenus = &quick_menus;
}

void StopQuickMenus() {
    CloseQuickMenu();
    for (TCustomForm* const form : WeakCopy(Screen->Forms())) {
        if (quick_menus.IsMenuWindow(form))
            form->Free();
    }
    QuickMenus = nullptr;
}

TMenuStack* OpenMenuStack() {
    return open_stack;
}

}  // namespace zazodi
