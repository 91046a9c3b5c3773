#include "framework/components/message_window.h"

#include <utility>

#include "base/errors.h"
#include "framework/components/guard.h"

namespace zazodi {

void RegisterModuleClass(const wchar_t* class_name, WNDPROC procedure) {
    const WNDCLASSW window_class{.lpfnWndProc = procedure, .hInstance = ModuleInstance(), .lpszClassName = class_name};
    // A class left behind by an earlier load of the library points at code that may be gone.
    if (WNDCLASSW old; GetClassInfoW(ModuleInstance(), class_name, &old) && old.lpfnWndProc != procedure)
        UnregisterClassW(class_name, ModuleInstance());
    RegisterClassW(&window_class);
}

TMessageWindow::TMessageWindow(const wchar_t* class_name, THandler handler, Kind kind)
    : class_name_(class_name), handler_(std::move(handler)) {
    RegisterModuleClass(class_name, WindowProcedure);
    handle_ = CreateWindowExW(WS_EX_TOOLWINDOW, class_name, L"", WS_POPUP, 0, 0, 0, 0,
                              kind == Kind::MessageOnly ? HWND_MESSAGE : nullptr, nullptr, ModuleInstance(), nullptr);
    if (!handle_) {
        UnregisterClassW(class_name, ModuleInstance());
        throw Exception(L"Cannot create a window");
    }
    SetWindowLongPtrW(handle_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

TMessageWindow::~TMessageWindow() {
    SetWindowLongPtrW(handle_, GWLP_USERDATA, 0);
    DestroyWindow(handle_);
    UnregisterClassW(class_name_, ModuleInstance());
}

LRESULT CALLBACK TMessageWindow::WindowProcedure(HWND window, UINT msg, WPARAM wparam, LPARAM lparam) {
    TMessage message{msg, wparam, lparam};
    const auto* self = reinterpret_cast<TMessageWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // The handler is copied because it may destroy its window.
    const bool handled = self && Guarded(true, [&] { return THandler(self->handler_)(message); });
    return handled ? message.Result : DefWindowProcW(window, msg, wparam, lparam);
}

}  // namespace zazodi
