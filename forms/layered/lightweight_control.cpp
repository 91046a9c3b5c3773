#include "forms/layered/lightweight_control.h"

#include "framework/components/guard.h"
#include "framework/controls/messages.h"
#include "framework/forms/application.h"

namespace zazodi {
namespace {

constexpr wchar_t kClassName[] = L"TLightweightLayeredControl";
constexpr DWORD kExtendedStyle =
    WS_EX_NOACTIVATE | WS_EX_LAYERED | WS_EX_TOOLWINDOW | WS_EX_TRANSPARENT | WS_EX_TOPMOST | WS_EX_NOPARENTNOTIFY;

}  // namespace

void UnregisterLightweightClass() {
    UnregisterClassW(kClassName, ModuleInstance());
}

void TLightweightLayeredControl::SetUp() {
    TComponent::SetUp();
    RegisterModuleClass(kClassName, StartupProcedure);
}

void TLightweightLayeredControl::TearDown() {
    if (handle_)
        DestroyWindow(handle_);
    TComponent::TearDown();
}

void TLightweightLayeredControl::Release() {
    if (std::exchange(releasing_, true))
        return;
    if (!handle_ || !PostMessageW(handle_, CM_RELEASE, 0, 0))
        Free();
}

// --- The picture

void TLightweightLayeredControl::SetBounds(const TRect& rect, bool repaint) {
    bounds_ = AtLeastOnePixel(rect);
    EnsureBitmap(bounds_.Width(), bounds_.Height());
    if (repaint)
        Repaint();
}

bool TLightweightLayeredControl::EnsureBitmap(int width, int height) {
    if (!bitmap_)
        bitmap_ = std::make_unique<TDIBmp>(width, height, 32, TDIBStorage::Section);
    else if (bitmap_->GetBoundsRect().Size() != TSize{width, height})
        bitmap_->SetSizeEx(width, height, 32);
    else
        return false;
    return true;
}

void TLightweightLayeredControl::Repaint() {
    const TKeepAlive keep(this);
    Paint();
    Present();
}

void TLightweightLayeredControl::Present() {
    if (visible_ && handle_ && bitmap_)
        PresentLayered(handle_, *bitmap_, bounds_.TopLeft(), Alpha, AlphaMultiplier);
}

// --- The window

void TLightweightLayeredControl::SetVisible(bool value) {
    visible_ = value;
    if (handle_)
        ShowWindow(handle_, value ? SW_SHOWNOACTIVATE : SW_HIDE);
    Present();
}

void TLightweightLayeredControl::Show() {
    const TKeepAlive keep(this);
    SetBounds(bounds_, true);
    SetVisible(true);
}

bool TLightweightLayeredControl::CreateHandle() {
    if (handle_ || Destroying())
        return handle_ != nullptr;
    const TKeepAlive keep(this);
    const HWND owner = Options.Has(lwOwnedByApplication) ? Application->Handle : nullptr;
    handle_ = CreateWindowExW(kExtendedStyle, kClassName, L"", WS_POPUP, bounds_.Left, bounds_.Top, bounds_.Width(),
                              bounds_.Height(), owner, nullptr, ModuleInstance(), this);
    if (handle_)
        Show();
    else
        bitmap_.reset();
    return handle_ != nullptr;
}

LRESULT CALLBACK TLightweightLayeredControl::StartupProcedure(HWND window, UINT msg, WPARAM wparam, LPARAM lparam) {
    if (msg != WM_NCCREATE)
        return DefWindowProcW(window, msg, wparam, lparam);
    void* const self = reinterpret_cast<const CREATESTRUCTW*>(lparam)->lpCreateParams;
    static_cast<TLightweightLayeredControl*>(self)->handle_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(WindowProcedure));
    return TRUE;
}

LRESULT CALLBACK TLightweightLayeredControl::WindowProcedure(HWND window, UINT msg, WPARAM wparam, LPARAM lparam) {
    auto* const self = reinterpret_cast<TLightweightLayeredControl*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    return Guarded(LRESULT{0}, [&] { return self->WndProc({msg, wparam, lparam}); });
}

LRESULT TLightweightLayeredControl::WndProc(const TMessage& message) {
    switch (message.Msg) {
    case CM_RELEASE:
        Free();
        return 0;
    case WM_CREATE:
    case WM_ERASEBKGND:
        return TRUE;
    case WM_PAINT:
        ValidateRect(handle_, nullptr);
        return 0;
    case WM_WINDOWPOSCHANGING:
        message.LParamAs<WINDOWPOS>()->hwndInsertAfter = HWND_TOP;
        message.LParamAs<WINDOWPOS>()->flags &= ~SWP_NOZORDER;
        return 0;
    case WM_WINDOWPOSCHANGED:
        return 0;
    case WM_NCHITTEST:
        return HTTRANSPARENT;
    case WM_MOUSEACTIVATE:
        return MA_NOACTIVATE;
    case WM_NCDESTROY:
        handle_ = nullptr;
        // The window has gone with its owner, and the posted message with the window.
        if (releasing_)
            Free();
        return 0;
    default:
        return DefWindowProcW(handle_, message.Msg, message.WParam, message.LParam);
    }
}

}  // namespace zazodi
