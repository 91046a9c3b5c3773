// TCustomWPForm: its window, painting, showing and input.
#include "forms/framed/custom_wp_form.h"

#include "base/scope_exit.h"
#include "controls/core/control_input.h"
#include "controls/core/control_tools.h"
#include "controls/core/quick_menu_link.h"
#include "controls/paint/invalidation.h"
#include "controls/paint/paint_engine.h"
#include "controls/paint/paint_root.h"
#include "controls/touch/touch_engine.h"
#include "controls/touch/touch_hit_test.h"
#include "framework/forms/application.h"
#include "framework/forms/screen.h"
#include "runtime/tools/rect_tools.h"
#include "runtime/windows/windows_tools.h"

namespace zazodi {
namespace {

constexpr int kDefaultSnapBuffer = 8;

}  // namespace

void TCustomWPForm::SetUp() {
    TForm::SetUp();
    InstallQuickCanvas(this);
    SetPaintRoot(this, true);
    Touch.InteractiveGestures = igPressAndTap;
    Touch.InteractiveGestureOptions = igoParentPassthrough;
    SnapBuffer = kDefaultSnapBuffer;
}

void TCustomWPForm::TearDown() {
    if (LastActiveWPForm == this)
        LastActiveWPForm = nullptr;
    TForm::TearDown();
}

void TCustomWPForm::Dispatch(TMessage& message) {
    message.Msg == kUnlockParentMessage ? UnlockParent() : TForm::Dispatch(message);
}

// --- The window

void TCustomWPForm::CreateWindowHandle(const TCreateParams& params) {
    TForm::CreateWindowHandle(params);
    UpdateWindowStyle();
    InvalidatePaintListsAround(this);
}

void TCustomWPForm::DestroyWnd() {
    // The message that was to do this will never arrive.
    UnlockParent();
    TForm::DestroyWnd();
}

void TCustomWPForm::SetQuickFlags(TQuickFlags flags) {
    StoreQuickFlags(this, flags);
    UpdateWindowStyle();
}

void TCustomWPForm::UpdateWindowStyle() {
    if (!HandleAllocated())
        return;
    SetWindowStyleBits(WindowHandle(), GWL_EXSTYLE, WS_EX_TRANSPARENT, !IsSolid());
    SetWindowStyleBits(WindowHandle(), GWL_STYLE, WS_CLIPCHILDREN, !QuickFlags().Has(qfPaintRoot));
    RegisterForTouchHitTesting(WindowHandle());
}

void TCustomWPForm::ShowNoActivate() {
    NoActivate = true;
    SetVisible(true);
}

void TCustomWPForm::CMShowingChanged(TMessage& message) {
    if (Showing() && normal_ && window_border_ != TRect{} && Floating())
        FramePaintPending = true;

    // The system's animation would show the system's caption.
    const bool pause_animation =
        BorderStyle() != TFormBorderStyle::bsNone && Application->MainForm.get() == this && GetMinimizeAnimation();
    if (pause_animation)
        SetMinimizeAnimation(false);
    const ScopeExit resume_animation([pause_animation] {
        if (pause_animation)
            SetMinimizeAnimation(true);
    });
    TForm::CMShowingChanged(message);
}

void TCustomWPForm::SetZOrder(bool topmost) {
    if (Parent())
        TForm::SetZOrder(topmost);
    else if (HandleAllocated())
        SetWindowPos(WindowHandle(), topmost ? HWND_TOP : HWND_BOTTOM, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | (NoActivate ? SWP_NOACTIVATE : 0));
}

// --- Painting

void TCustomWPForm::WMPaint(TMessage& message) {
    QuickPaintHandler(this, message);
}

void TCustomWPForm::InvalidateFormRect(const TRect& rect) {
    InvalidateInPaintRoot(this, this, ClippedRect(rect, GetRect_Outside()));
}

void TCustomWPForm::InvalidateForm() {
    InvalidateFormRect(GetRect_Outside());
}

void TCustomWPForm::AlignControls(TControl* changed, TRect& area) {
    TForm::AlignControls(changed, area);
    InvalidatePaintList(this);
}

void TCustomWPForm::SetZOrderPosition(int position) {
    TForm::SetZOrderPosition(position);
    InvalidatePaintListsAround(this);
}

void TCustomWPForm::CMControlChange(TMessage& message) {
    if (const auto* const child = message.WParamAs<TControl>()) {
        InvalidateControlArea(child);
        InvalidatePaintList(this);
    }
    TForm::CMControlChange(message);
}

// --- Input

void TCustomWPForm::MouseWheelHandler(TMessage& message) {
    if (message.Result != 0)
        return;
    const TKeepAlive keep(this);
    if (Options.Has(wpWheelOnCapture) || !GetCapture())
        RedirectMouseWheel(this, message, true);
    else
        message.Result = 1;
    if (message.Result == 0 && !Destroying())
        TForm::MouseWheelHandler(message);
}

void TCustomWPForm::WMSetCursor(TMessage& message) {
    const bool refused = static_cast<short>(LOWORD(message.LParam)) == HTERROR &&
                         (reinterpret_cast<HWND>(message.WParam) == WindowHandle() || Application->ModalLevel() > 0);
    TForm::WMSetCursor(message);
    if (refused) {
        ::SetCursor(Screen->Cursors(crDefault));
        message.Result = TRUE;
    }
}

void TCustomWPForm::DoGetGestureOptions(TInteractiveGestures& gestures, TInteractiveGestureOptions& options) {
    gestures = Touch.InteractiveGestures;
    options = Touch.InteractiveGestureOptions;
}

void TCustomWPForm::WMGestureNotify(TMessage& message) {
    if (!BlockGesturesOutsideMenu(this))
        TForm::WMGestureNotify(message);
}

void TCustomWPForm::WMTouch(TMessage& message) {
    TouchEngine->ProcessTouchInput(this, message);
    TForm::WMTouch(message);
}

void TCustomWPForm::WMTouchHitTesting(TMessage& message) {
    TTouchHitTest test(message);
    const TRect r = ScreenRect();
    if (QuickFlags().HasAll({qfSolid, qfTouchTarget})) {
        test.Evaluate(r);
    } else if (HasSizingFrame()) {
        if (!HeightFixed()) {
            test.Evaluate({r.Left, r.Top, r.Right, r.Top + nc_border_.Top});
            test.Evaluate({r.Left, r.Bottom - nc_border_.Bottom, r.Right, r.Bottom});
        }
        if (!WidthFixed()) {
            test.Evaluate({r.Left, r.Top, r.Left + nc_border_.Left, r.Bottom});
            test.Evaluate({r.Right - nc_border_.Right, r.Top, r.Right, r.Bottom});
        }
    }
    test.EvaluateChildTouchProximity(this);
    message.Result = test.Result();
}

}  // namespace zazodi
