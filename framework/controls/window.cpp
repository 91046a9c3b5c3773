// The life of a control's window.
#include <map>
#include <unordered_map>

#include "base/scope_exit.h"
#include "framework/components/guard.h"
#include "framework/controls/control_canvas.h"
#include "framework/controls/win_control.h"
#include "framework/system/errors.h"

namespace zazodi {
namespace {

std::unordered_map<HWND, TWinControl*> controls_by_window;
// Claims the first message of the window that is being made.
TWinControl* control_being_created = nullptr;

// One window class for each combination of class style and cursor.
std::map<std::pair<UINT, bool>, std::wstring> window_classes;
// The hidden parent of child windows that are needed before they have a place.
std::unique_ptr<TMessageWindow> parking_window;

const wchar_t* WindowClassFor(const TCreateParams& params, WNDPROC procedure) {
    std::wstring& name = window_classes[{params.ClassStyle, params.ClassCursor}];
    if (name.empty()) {
        name = L"ZazodiControl" + std::to_wstring(window_classes.size());
        const WNDCLASSW window_class{.style = params.ClassStyle,
                                     .lpfnWndProc = procedure,
                                     .hInstance = ModuleInstance(),
                                     .hCursor = params.ClassCursor ? LoadCursorW(nullptr, IDC_ARROW) : nullptr,
                                     .lpszClassName = name.c_str()};
        RegisterClassW(&window_class);
    }
    return name.c_str();
}

HWND UsableParent(const TCreateParams& params) {
    if (IsWindow(params.WndParent))
        return params.WndParent;
    if (!(params.Style & WS_CHILD))
        return nullptr;
    if (!parking_window) {
        parking_window = std::make_unique<TMessageWindow>(
            L"ZazodiParking", [](TMessage&) { return false; }, TMessageWindow::Kind::TopLevel);
    }
    return parking_window->Handle();
}

}  // namespace

TWinControl* FindControl(HWND window) {
    const auto found = controls_by_window.find(window);
    return found == controls_by_window.end() ? nullptr : found->second;
}

void DestroyControlWindows() {
    while (!controls_by_window.empty())
        controls_by_window.begin()->second->DestroyHandle();
    parking_window.reset();
    for (const auto& [kind, name] : std::exchange(window_classes, {}))
        UnregisterClassW(name.c_str(), ModuleInstance());
}

LRESULT CALLBACK TWinControl::WindowProcedure(HWND window, UINT msg, WPARAM wparam, LPARAM lparam) {
    TMessage message{msg, wparam, lparam};
    try {
        TWinControl* control = FindControl(window);
        if (!control && control_being_created) {
            control = std::exchange(control_being_created, nullptr);
            controls_by_window[window] = control;
            control->handle_ = window;
        }
        if (!control)
            return DefWindowProcW(window, msg, wparam, lparam);
        control->ReceiveMessage(message);
    } catch (...) {
        // Otherwise the message comes straight back, and the error with it.
        if (msg == WM_PAINT)
            ValidateRect(window, nullptr);
        ReportCurrentException();
    }
    TControlCanvas::ReturnBorrowedContext();
    return message.Result;
}

void TWinControl::ReceiveMessage(TMessage& message) {
    const TKeepAlive keep(this);
    const ScopeExit forget_window([this, last = message.Msg == WM_NCDESTROY] {
        if (last)
            WindowDestroyed();
    });
    switch (message.Msg) {
    case WM_DESTROY:
        LetGoOfMouse();
        DestroyWnd();
        break;
    case WM_PRINTCLIENT:
        Perform(WM_ERASEBKGND, message.WParam);
        [[fallthrough]];
    case WM_PAINT:
        // Between controls, LParam points to a bitmap to paint into; an outsider's does not.
        message = {WM_PAINT, message.WParam};
        break;
    }
    if (!TakeKey(message))
        Perform(message);
}

HWND TWinControl::Handle() {
    HandleNeeded();
    return handle_;
}

void TWinControl::HandleNeeded() {
    if (!handle_ && parent_)
        parent_->HandleNeeded();
    if (!handle_ && !Destroying())
        CreateHandle();
}

void TWinControl::CreateHandle() {
    if (handle_)
        return;
    const ScopedAlignLock lock(*this);
    const TSize guessed = GetClientRect().Size();
    CreateWnd();
    if (parent_ && handle_)
        RestackWindow();
    // Learning the true size of the client area must not move the children anchored in it.
    const TSize client = GetClientRect().Size();
    for (TControl* child : Controls()) {
        child->anchored_parent_size_.Width += client.Width - guessed.Width;
        child->anchored_parent_size_.Height += client.Height - guessed.Height;
    }
    Realign();
}

void TWinControl::CreateWnd() {
    TCreateParams params;
    CreateParams(params);
    CreateWindowHandle(params);
}

void TWinControl::CreateParams(TCreateParams& params) {
    params.Style = WS_CHILD | WS_CLIPSIBLINGS;
    if (ControlStyle.Has(csAcceptsControls))
        params.Style |= WS_CLIPCHILDREN;
    if (!enabled_)
        params.Style |= WS_DISABLED;
    if (TabStop)
        params.Style |= WS_TABSTOP;
    params.WndParent = parent_ ? parent_->handle_ : parent_window_;
    params.ClassStyle = CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS;
}

void TWinControl::CreateWindowHandle(const TCreateParams& params) {
    const wchar_t* const class_name = WindowClassFor(params, WindowProcedure);
    const HWND parent = UsableParent(params);
    {
        const ScopedValue creating(control_being_created, this);
        CreateWindowExW(params.ExStyle, class_name, text_.c_str(), params.Style, Left(), Top(), Width(), Height(),
                        parent, nullptr, ModuleInstance(), nullptr);
    }
    if (!handle_)
        throw EOutOfResources(L"Cannot create a window");
    UpdateBounds();
    if (ControlStyle.Has(csTouch) && GestureFunctions.RegisterTouchWindow)
        GestureFunctions.RegisterTouchWindow(handle_, TWF_WANTPALM);
}

void TWinControl::DestroyHandle() {
    if (!handle_)
        return;
    const TKeepAlive keep(this);
    DestroyWindow(handle_);
    // A window that was already being destroyed sends no second WM_NCDESTROY.
    WindowDestroyed();
}

void TWinControl::WindowDestroyed() {
    controls_by_window.erase(std::exchange(handle_, nullptr));
    showing_ = false;
}

void TWinControl::RecreateWnd() {
    if (handle_)
        Perform(CM_RECREATEWND);
}

void TWinControl::CMRecreateWnd(TMessage&) {
    const TWeakRef<TWinControl> focused = ContainsFocus() ? FindControl(GetFocus()) : nullptr;
    {
        ControlState.Include(csRecreating);
        const ScopeExit done([this] { ControlState.Exclude(csRecreating); });
        DestroyHandle();
        UpdateControlState();
    }
    if (focused && focused->handle_)
        ::SetFocus(focused->handle_);
}

void TWinControl::CMBorderChanged(TMessage&) {
    if (!handle_)
        return;
    SetWindowPos(handle_, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    Invalidate();
}

void TWinControl::SetParentWindow(HWND window) {
    if (parent_)
        return;
    const TKeepAlive keep(this);
    if (window != parent_window_) {
        GiveUpFocus();
        // Between two parents the window stays a child and can be kept; other moves change its style.
        if (!handle_ || !parent_window_ || !window || !::SetParent(handle_, window))
            DestroyHandle();
        parent_window_ = window;
    }
    UpdateControlState();
}

void TWinControl::UpdateControlState() {
    for (const TWinControl* above = parent_; above; above = above->parent_) {
        if (!above->showing_)
            return;
    }
    if (parent_ || StandsAlone() || IsWindow(parent_window_))
        UpdateShowing();
}

void TWinControl::UpdateShowing() {
    if (Loading())
        return;
    const TKeepAlive keep(this);
    if (visible_) {
        HandleNeeded();
        for (TWinControl* child : WeakCopy(win_controls_)) {
            if (child)
                child->UpdateShowing();
        }
    }
    if (handle_ && std::exchange(showing_, visible_) != visible_)
        Perform(CM_SHOWINGCHANGED);
}

void TWinControl::CMShowingChanged(TMessage&) {
    SetWindowPos(
        handle_, nullptr, 0, 0, 0, 0,
        SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | (showing_ ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
}

}  // namespace zazodi
