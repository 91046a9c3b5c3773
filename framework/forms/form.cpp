#include "framework/forms/form.h"

#include <dwmapi.h>

#include "base/handles.h"
#include "base/scope_exit.h"
#include "framework/components/guard.h"
#include "framework/drawing/colors.h"
#include "framework/forms/application.h"
#include "framework/forms/screen.h"
#include "framework/menus/menu_item.h"

namespace zazodi {
namespace {

constexpr TSize kDefaultSize{320, 240};

int ShowCommand(TWindowState state, bool activate) {
    switch (state) {
    case wsMinimized:
        return SW_SHOWMINNOACTIVE;
    case wsMaximized:
        return SW_SHOWMAXIMIZED;
    default:
        return activate ? SW_SHOWNORMAL : SW_SHOWNOACTIVATE;
    }
}

// False where the system has no desktop composition, or the call fails.
template <typename Function, typename... Args>
bool CallCompositor(const char* name, Args... args) {
    const UniqueModule library(LoadLibraryExW(L"dwmapi.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32));
    Function* function = nullptr;
    return BindExport(function, library.get(), name) && SUCCEEDED(function(args...));
}

}  // namespace

TCustomForm* GetParentForm(TControl* control) {
    TCustomForm* outermost = nullptr;
    for (; control; control = control->Parent()) {
        if (auto* const form = dynamic_cast<TCustomForm*>(control))
            outermost = form;
    }
    return outermost;
}

void TCustomForm::SetUp() {
    TCustomControl::SetUp();
    Screen->forms_.push_back(this);
    ControlStyle.Include(csAcceptsControls);
    UpdateBoundsRect(Bounds(0, 0, kDefaultSize.Width, kDefaultSize.Height));
    SetVisible(false);
    SetColor(clBtnFace);
}

void TCustomForm::AfterConstruction() {
    TCustomControl::AfterConstruction();
    Load([this] { ReadLayout(); });
    Fire(OnCreate);
}

void TCustomForm::BeforeDestruction() {
    std::erase(Screen->forms_, this);
    // The window has to go whatever the handlers throw.
    Guarded([this] { Hide(); });
    Guarded([this] { Fire(OnDestroy); });
    TCustomControl::BeforeDestruction();
}

// clang-format off
void TCustomForm::Dispatch(TMessage& message) {
    switch (message.Msg) {
    case WM_ACTIVATE:              return WMActivate(message);
    case WM_NCACTIVATE:            return WMNCActivate(message);
    case WM_COMMAND:               return WMCommand(message);
    case WM_CLOSE:                 return WMClose(message);
    case WM_NCDESTROY:             return WMNCDestroy(message);
    case WM_GETMINMAXINFO:         return WMGetMinMaxInfo(message);
    case WM_SIZING:                return WMSizing(message);
    case WM_DWMCOMPOSITIONCHANGED: return WMDwmCompositionChanged(message);
    case CM_ACTIVATE:              return CMActivate(message);
    case CM_DEACTIVATE:            return CMDeactivate(message);
    case CM_RELEASE:               return CMRelease(message);
    default:                       return TCustomControl::Dispatch(message);
    }
}
// clang-format on

void TCustomForm::WMCommand(TMessage& message) {
    const bool from_menu = message.LParam == 0;
    if (!from_menu || !DispatchMenuCommand(LOWORD(message.WParam)))
        DefaultHandler(message);
}

void TCustomForm::Paint() {
    Fire(OnPaint);
}

void TCustomForm::MouseWheelHandler(TMessage& message) {
    if (active_control_ && !Parent())
        message.Result = active_control_->Perform(CM_MOUSEWHEEL, message.WParam, message.LParam);
    else
        TCustomControl::MouseWheelHandler(message);
}

DWORD TCustomForm::FrameStyle() const {
    if (border_style_ == TFormBorderStyle::bsNone)
        return Floating() ? WS_POPUP : 0;
    DWORD style = WS_CAPTION;
    if (border_style_ == TFormBorderStyle::bsSizeable)
        style |= WS_THICKFRAME;
    if (border_icons_.Has(biSystemMenu))
        style |= WS_SYSMENU;
    if (border_icons_.Has(biMinimize))
        style |= WS_MINIMIZEBOX;
    if (border_icons_.Has(biMaximize))
        style |= WS_MAXIMIZEBOX;
    return style;
}

TRect TCustomForm::FrameInsets() const {
    RECT frame{};
    AdjustWindowRect(&frame, FrameStyle(), FALSE);
    return {-frame.left, -frame.top, frame.right, frame.bottom};
}

void TCustomForm::CreateParams(TCreateParams& params) {
    TCustomControl::CreateParams(params);
    params.ClassStyle = CS_DBLCLKS;
    if (Floating()) {
        params.Style &= ~(WS_CHILD | WS_TABSTOP);
        params.WndParent = Application->OwnerWindow();
    }
    params.Style |= FrameStyle();
    if (form_style_ == fsStayOnTop && !Parent())
        params.ExStyle |= WS_EX_TOPMOST;
}

void TCustomForm::CreateWnd() {
    active_ = false;
    TCustomControl::CreateWnd();
    // A child window starts out below its siblings, whatever its style says; on the desktop that is below everything.
    if (!Parent() && ParentWindow())
        SetWindowPos(WindowHandle(), form_style_ == fsStayOnTop ? HWND_TOPMOST : HWND_TOP, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
    if (glass_frame_.Enabled)
        UpdateGlassFrame();
}

void TCustomForm::SetBorderStyle(TFormBorderStyle value) {
    ChangeFrame(value, border_icons_);
}

void TCustomForm::SetBorderIcons(TBorderIcons value) {
    ChangeFrame(border_style_, value);
}

void TCustomForm::ChangeFrame(TFormBorderStyle style, TBorderIcons icons) {
    if (style == border_style_ && icons == border_icons_)
        return;
    const ScopedAlignLock lock(*this);
    const TSize client = GetClientRect().Size();
    border_style_ = style;
    border_icons_ = icons;
    RecreateWnd();
    SetClientSize(client.Width, client.Height);
}

void TCustomForm::SetFormStyle(TFormStyle value) {
    if (std::exchange(form_style_, value) == value || !HandleAllocated() || Parent())
        return;
    SetWindowPos(WindowHandle(), value == fsStayOnTop ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
}

void TCustomForm::SetWindowState(TWindowState value) {
    if (std::exchange(window_state_, value) != value && Showing())
        ShowWindow(WindowHandle(), ShowCommand(value, ActivatesOnShow()));
}

void TCustomForm::WMWindowPosChanged(TMessage& message) {
    // A hidden form keeps the state in which it is to be shown.
    if (const LONG style = GetWindowLongW(WindowHandle(), GWL_STYLE); style & WS_VISIBLE)
        window_state_ = style & WS_MINIMIZE ? wsMinimized : style & WS_MAXIMIZE ? wsMaximized : wsNormal;
    TCustomControl::WMWindowPosChanged(message);
}

void TCustomForm::SetGlassFrame(const TGlassFrame& value) {
    if (std::exchange(glass_frame_, value) != value)
        UpdateGlassFrame();
}

bool TCustomForm::GlassFrameExtended() const {
    BOOL composed = FALSE;
    return glass_frame_.Enabled && (glass_frame_.SheetOfGlass || glass_frame_.Insets != TRect{}) &&
           CallCompositor<decltype(DwmIsCompositionEnabled)>("DwmIsCompositionEnabled", &composed) && composed;
}

void TCustomForm::UpdateGlassFrame() {
    if (!HandleAllocated())
        return;
    constexpr TRect kWholeWindow{-1, -1, -1, -1};
    const TRect insets = !glass_frame_.Enabled       ? TRect{}
                         : glass_frame_.SheetOfGlass ? kWholeWindow
                                                     : glass_frame_.Insets;
    const MARGINS margins{insets.Left, insets.Right, insets.Top, insets.Bottom};
    CallCompositor<decltype(DwmExtendFrameIntoClientArea)>("DwmExtendFrameIntoClientArea", WindowHandle(), &margins);
    Invalidate();
}

void TCustomForm::WMDwmCompositionChanged(TMessage& message) {
    UpdateGlassFrame();
    DefaultHandler(message);
}

void TCustomForm::Show() {
    const TKeepAlive keep(this);
    SetVisible(true);
    BringToFront();
}

void TCustomForm::DoShow() {
    Fire(OnShow);
}

void TCustomForm::DoHide() {
    Fire(OnHide);
}

void TCustomForm::CMShowingChanged(TMessage& message) {
    if (!Showing()) {
        TCustomControl::CMShowingChanged(message);
        // Windows leaves a hidden window active when it finds no other to activate.
        active_ = active_ && !Floating();
        AnnounceActivation(false);
        DoHide();
        return;
    }
    // A failing handler must not leave a form that counts as shown without a window to be seen.
    Guarded([this] { DoShow(); });
    if (Showing())
        ShowFormWindow();
}

void TCustomForm::ShowFormWindow() {
    if (Position == poScreenCenter && Floating()) {
        const TRect area = Screen->MonitorFromWindow(Application->ActiveFormHandle()).WorkareaRect;
        SetBounds(area.Left + (area.Width() - Width()) / 2, area.Top + (area.Height() - Height()) / 2, Width(),
                  Height());
    }
    if (GetWindowLongW(WindowHandle(), GWL_STYLE) & WS_VISIBLE)
        return;
    {
        // OnActivate may run a loop of its own, so it waits until the form is on the screen.
        const ScopedValue appearing(appearing_, true);
        ShowWindow(WindowHandle(), ShowCommand(window_state_, ActivatesOnShow()));
    }
    if (Floating()) {
        active_ = GetActiveWindow() == WindowHandle();
        AnnounceActivation(active_);
    }
}

void TCustomForm::Close() {
    if (modal_) {
        ModalResult = mrCancel;
        return;
    }
    const TKeepAlive keep(this);
    const TCloseAction action = AskCloseAction();
    if (action == caHide)
        Hide();
    else if (action == caFree)
        Release();
}

TCloseAction TCustomForm::AskCloseAction() {
    TCloseAction action = caHide;
    Fire(OnClose, action);
    return action;
}

void TCustomForm::Release() {
    if (Handle())
        releasing_ = PostMessageW(Handle(), CM_RELEASE, 0, 0);
}

void TCustomForm::WMNCDestroy(TMessage& message) {
    TCustomControl::Dispatch(message);
    // The window has gone with its owner, and the posted message with the window.
    if (releasing_)
        Free();
}

void TCustomForm::Activate() {
    Fire(OnActivate);
}

void TCustomForm::Deactivate() {
    Fire(OnDeactivate);
}

void TCustomForm::WMActivate(TMessage& message) {
    active_ = LOWORD(message.WParam) != WA_INACTIVE;
    if (active_ && !active_control_)
        active_control_ = FindNextControl(nullptr, true, true);
    DefaultHandler(message);
    if (Floating() && !appearing_)
        AnnounceActivation(active_);
}

void TCustomForm::AnnounceActivation(bool active) {
    if (std::exchange(announced_active_, active) != active)
        Perform(active ? CM_ACTIVATE : CM_DEACTIVATE);
}

void TCustomForm::SetActiveControl(TWinControl* control) {
    active_control_ = control == this ? nullptr : control;
    if (active_ || ContainsFocus())
        FocusActiveControl();
}

void TCustomForm::FocusControl(TWinControl* control) {
    active_control_ = control == this ? nullptr : control;
    FocusActiveControl();
}

void TCustomForm::SetFocus() {
    if (GetParentForm(this) == this)
        FocusActiveControl();
    else
        TCustomControl::SetFocus();
}

void TCustomForm::FocusActiveControl() {
    // Focusing a hidden form would activate it.
    if (!Destroying() && IsWindowVisible(WindowHandle()))
        ::SetFocus(active_control_ ? active_control_->Handle() : WindowHandle());
}

void TCustomForm::SetFocusedControl(TWinControl* control) {
    active_control_ = control == this ? nullptr : control;
    MoveFocusTo(control);
}

void TCustomForm::WMSetFocus(TMessage& message) {
    if (ContainsControl(active_control_) && active_control_->CanFocus())
        ::SetFocus(active_control_->Handle());
    else
        TCustomControl::WMSetFocus(message);
}

}  // namespace zazodi
