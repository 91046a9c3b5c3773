// Who gets the mouse, and what a control makes of it.
#include <optional>

#include "framework/controls/win_control.h"
#include "framework/forms/application.h"
#include "framework/forms/screen.h"
#include "framework/menus/popup_menu.h"

namespace zazodi {
namespace {

// The windowless control on whose behalf its parent's window holds the capture.
TWeakRef<TControl> capturing_child;
// The control that has had CM_MOUSEENTER and no CM_MOUSELEAVE since.
TWeakRef<TControl> hovered;

// Stands for the keyboard in WM_CONTEXTMENU.
constexpr TPoint kNoPoint{-1, -1};

TWinControl* WindowOf(TControl* control) {
    return control->AsWinControl() ? control->AsWinControl() : control->Parent();
}

void SetHovered(TControl* control) {
    const TWeakRef<TControl> entered = control;
    if (TControl* const left = std::exchange(hovered, entered))
        left->Perform(CM_MOUSELEAVE);
    if (entered && hovered.get() == entered.get())
        entered->Perform(CM_MOUSEENTER);
    if (Application)
        Application->MouseOver(hovered);
}

std::optional<TMouseButton> XButtonOf(const TMessage& message) {
    switch (GET_XBUTTON_WPARAM(message.WParam)) {
    case XBUTTON1:
        return mbX1;
    case XBUTTON2:
        return mbX2;
    default:
        return std::nullopt;
    }
}

std::optional<TMouseButton> ButtonPressedBy(UINT msg) {
    switch (msg) {
    case WM_LBUTTONDOWN:
    case WM_NCLBUTTONDOWN:
        return mbLeft;
    case WM_RBUTTONDOWN:
    case WM_NCRBUTTONDOWN:
        return mbRight;
    case WM_MBUTTONDOWN:
    case WM_NCMBUTTONDOWN:
        return mbMiddle;
    default:
        return std::nullopt;
    }
}

}  // namespace

TControl* GetCaptureControl() {
    TWinControl* const window = FindControl(GetCapture());
    return window && capturing_child && capturing_child->Parent() == window ? capturing_child.get() : window;
}

void SetCaptureControl(TControl* control) {
    const TWeakRef<TControl> wanted = control;
    // A child that lets go knows that it does; one that is robbed is told by WMCaptureChanged.
    if (!control || control == capturing_child.get())
        capturing_child = nullptr;
    ReleaseCapture();
    TWinControl* const window = wanted ? WindowOf(wanted) : nullptr;
    if (!window || !window->Handle())
        return;
    SetCapture(window->Handle());
    capturing_child = window == wanted.get() ? nullptr : wanted.get();
}

TControl* FindDragTarget(TPoint screen_pos, bool allow_disabled) {
    HWND window = WindowFromPoint(ToPOINT(screen_pos));
    while (window && !FindControl(window))
        window = GetAncestor(window, GA_PARENT);
    TControl* target = FindControl(window);
    // Windows passes over disabled windows, so the search goes on among the children.
    while (TWinControl* const parent = target ? target->AsWinControl() : nullptr) {
        TControl* const child = parent->ControlAtPos(parent->ScreenToClient(screen_pos), allow_disabled, true);
        if (!child)
            break;
        target = child;
    }
    return target;
}

bool TControl::MouseCapture() const {
    return GetCaptureControl() == this;
}

void TControl::SetMouseCapture(bool value) {
    if (MouseCapture() != value)
        SetCaptureControl(value ? this : nullptr);
}

void TControl::Click() {
    Fire(OnClick);
}

void TControl::DblClick() {
    Fire(OnDblClick);
}

void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    Fire(OnMouseDown, button, shift, x, y);
}

void TControl::MouseMove(TShiftState shift, int x, int y) {
    Fire(OnMouseMove, shift, x, y);
}

void TControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    Fire(OnMouseUp, button, shift, x, y);
}

void TControl::DoMouseDown(const TMessage& message, TMouseButton button, TShiftState shift) {
    if (!ControlStyle.Has(csNoStdEvents) && !Destroying())
        MouseDown(button, KeysToShiftState(message.WParam) + shift, message.Pos().X, message.Pos().Y);
}

void TControl::DoMouseUp(const TMessage& message, TMouseButton button) {
    if (!ControlStyle.Has(csNoStdEvents) && !Destroying())
        MouseUp(button, KeysToShiftState(message.WParam), message.Pos().X, message.Pos().Y);
}

void TControl::CaptureLost() {
    DoMouseUp({WM_LBUTTONUP, 0, PointToLParam(kCaptureLostPos)}, mbLeft);
}

void TControl::PressButton(TMessage& message, TMouseButton button, TShiftState shift) {
    DefaultHandler(message);
    DoMouseDown(message, button, shift);
}

void TControl::ReleaseButton(TMessage& message, TMouseButton button) {
    DefaultHandler(message);
    DoMouseUp(message, button);
}

void TControl::PressXButton(TMessage& message, TShiftState shift) {
    DefaultHandler(message);
    if (const auto button = XButtonOf(message))
        DoMouseDown(message, *button, shift);
}

void TControl::WMMouseMove(TMessage& message) {
    DefaultHandler(message);
    if (!ControlStyle.Has(csNoStdEvents))
        MouseMove(KeysToShiftState(message.WParam), message.Pos().X, message.Pos().Y);
}

void TControl::WMLButtonDown(TMessage& message) {
    if (ControlStyle.Has(csCaptureMouse))
        SetMouseCapture(true);
    ControlState.Set(csClicked, ControlStyle.Has(csClickEvents));
    PressButton(message, mbLeft, {});
}

void TControl::WMLButtonDblClk(TMessage& message) {
    if (ControlStyle.Has(csCaptureMouse))
        SetMouseCapture(true);
    if (ControlStyle.Has(csClickEvents))
        DblClick();
    PressButton(message, mbLeft, ssDouble);
}

void TControl::WMLButtonUp(TMessage& message) {
    const bool clicked = ControlState.Has(csClicked) && GetClientRect().Contains(message.Pos());
    ControlState.Exclude(csClicked);
    if (ControlStyle.Has(csCaptureMouse))
        SetMouseCapture(false);
    if (clicked && !Destroying())
        Click();
    ReleaseButton(message, mbLeft);
}

void TControl::WMRButtonDown(TMessage& message) {
    PressButton(message, mbRight, {});
}

void TControl::WMRButtonDblClk(TMessage& message) {
    PressButton(message, mbRight, ssDouble);
}

void TControl::WMRButtonUp(TMessage& message) {
    ReleaseButton(message, mbRight);
}

void TControl::WMMButtonDown(TMessage& message) {
    PressButton(message, mbMiddle, {});
}

void TControl::WMMButtonDblClk(TMessage& message) {
    PressButton(message, mbMiddle, ssDouble);
}

void TControl::WMMButtonUp(TMessage& message) {
    ReleaseButton(message, mbMiddle);
}

void TControl::WMXButtonDown(TMessage& message) {
    PressXButton(message, {});
}

void TControl::WMXButtonDblClk(TMessage& message) {
    PressXButton(message, ssDouble);
}

void TControl::WMXButtonUp(TMessage& message) {
    DefaultHandler(message);
    if (const auto button = XButtonOf(message))
        DoMouseUp(message, *button);
}

void TControl::WMCancelMode(TMessage& message) {
    const bool pressed = MouseCapture() && ControlState.Has(csLButtonDown);
    ControlState.Exclude({csClicked, csLButtonDown});
    SetMouseCapture(false);
    if (pressed)
        Perform(WM_LBUTTONUP, 0, PointToLParam(kCaptureLostPos));
    DefaultHandler(message);
}

void TControl::CMMouseEnter(TMessage&) {
    Fire(OnMouseEnter);
}

void TControl::CMMouseLeave(TMessage&) {
    Fire(OnMouseLeave);
}

void TControl::WMMouseWheel(TMessage& message) {
    MouseWheelHandler(message);
    // Our own parents have had their turn, so only a foreign one is left to ask.
    if (TWinControl* const window = WindowOf(this); window && message.Result == 0)
        window->RootControl()->DefaultHandler(message);
}

void TControl::MouseWheelHandler(TMessage& message) {
    if (parent_)
        parent_->RootControl()->MouseWheelHandler(message);
    else
        message.Result = Perform(CM_MOUSEWHEEL, message.WParam, message.LParam);
}

void TControl::CMMouseWheel(TMessage& message) {
    if (DoMouseWheel(KeysToShiftState(LOWORD(message.WParam)), message.WheelDelta(), message.Pos()))
        message.Result = 1;
    else if (parent_)
        parent_->Perform(message);
}

bool TControl::DoMouseWheel(TShiftState shift, int wheel_delta, TPoint screen_pos) {
    bool handled = false;
    Fire(OnMouseWheel, shift, wheel_delta, screen_pos, handled);
    return handled;
}

void TControl::DoContextPopup(TPoint pos, bool& handled) {
    Fire(OnContextPopup, pos, handled);
}

void TControl::HandleContextMenu(TMessage& message) {
    if (message.Result != 0)
        return;
    const TKeepAlive keep(this);
    const bool by_keyboard = message.Pos() == kNoPoint;
    const TPoint pos = by_keyboard ? kNoPoint : ScreenToClient(message.Pos());
    if (!by_keyboard && !GetClientRect().Contains(pos))
        return DefaultHandler(message);

    bool handled = false;
    DoContextPopup(pos, handled);
    if (handled || Destroying()) {
        message.Result = 1;
    } else if (TPopupMenu* const menu = GetPopupMenu(); menu && menu->AutoPopup) {
        const TPoint at = by_keyboard ? ClientOrigin() : message.Pos();
        menu->PopupComponent = this;
        menu->Popup(at.X, at.Y);
        message.Result = 1;
    } else {
        DefaultHandler(message);
    }
}

TControl* TWinControl::ControlAtPos(TPoint pos, bool allow_disabled, bool allow_win_controls) {
    // By index, because the hint tracker asks on every tick and a copy of the lists would allocate.
    const std::size_t windowless = graphic_controls_.size();
    for (std::size_t i = windowless + (allow_win_controls ? win_controls_.size() : 0); i-- > 0;) {
        TControl* const child = i < windowless ? graphic_controls_.at(i) : win_controls_.at(i - windowless);
        if (!child->visible_ || !(child->enabled_ || allow_disabled))
            continue;
        const TPoint inner = pos - child->bounds_.TopLeft();
        if (TWinControl* const windowed = child->AsWinControl()) {
            if (windowed->bounds_.Contains(pos) &&
                windowed->Perform(WM_NCHITTEST, 0, PointToLParam(ClientToScreen(pos))) != HTTRANSPARENT)
                return child;
        } else if (child->GetClientRect().Contains(inner) && child->Perform(CM_HITTEST, 0, PointToLParam(inner))) {
            return child;
        }
    }
    return nullptr;
}

TControl* TWinControl::ControlOrSelfAt(TPoint screen_pos) {
    TControl* const child = ControlAtPos(ScreenToClient(screen_pos), false);
    return child ? child : this;
}

TControl* TWinControl::MouseTarget(TPoint pos) {
    if (handle_ && GetCapture() == handle_)
        return GetCaptureControl();
    TControl* const child = ControlAtPos(pos, false);
    return child ? child : this;
}

bool TWinControl::RouteMouseMessage(TMessage& message) {
    if (message.Msg < WM_MOUSEMOVE || message.Msg > WM_XBUTTONDBLCLK || message.Msg == WM_MOUSEWHEEL)
        return false;
    if (message.Msg == WM_MOUSEMOVE)
        TrackHover(message.Pos());
    if (Destroying())
        return true;
    TControl* const target = MouseTarget(message.Pos());
    if (target == this)
        return false;
    message.Result =
        target->Perform(message.Msg, message.WParam, PointToLParam(message.Pos() - target->bounds_.TopLeft()));
    // Windows makes WM_CONTEXTMENU out of the right button's release.
    if (message.Result == 0)
        DefaultHandler(message);
    return true;
}

void TWinControl::TrackHover(TPoint pos) {
    // While a control holds the mouse it is the only one that can be entered, and it can be left.
    TControl* under = MouseTarget(pos);
    if (!under->GetClientRect().Contains(under == this ? pos : pos - under->bounds_.TopLeft()))
        under = nullptr;
    if (under == hovered.get())
        return;
    if (TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, handle_}; under && handle_)
        TrackMouseEvent(&track);
    SetHovered(under);
}

void TWinControl::MouseLeftWindow() {
    if (hovered && WindowOf(hovered) == this)
        SetHovered(nullptr);
}

// Windows tells a window that it destroys neither that the capture has ended nor that the mouse has left.
void TWinControl::LetGoOfMouse() {
    if (GetCapture() == handle_)
        ReleaseCapture();
    if (!Destroying())
        MouseLeftWindow();
}

void TWinControl::WMCaptureChanged(TMessage& message) {
    const auto next = reinterpret_cast<HWND>(message.LParam);
    if (TControl* const child = next == handle_ ? nullptr : std::exchange(capturing_child, nullptr).get()) {
        child->ControlState.Exclude({csClicked, csLButtonDown});
        const TKeepAlive keep(child);
        child->CaptureLost();
    }
    DefaultHandler(message);
}

void TWinControl::WMCancelMode(TMessage& message) {
    if (TControl* const holder = GetCaptureControl(); holder && holder != this && WindowOf(holder) == this)
        ReleaseCapture();
    TControl::WMCancelMode(message);
}

void TWinControl::WMContextMenu(TMessage& message) {
    if (message.Result == 0 && message.Pos() != kNoPoint) {
        if (TControl* const child = ControlOrSelfAt(message.Pos()); child != this)
            child->Perform(message);
    }
    TControl::WMContextMenu(message);
}

void TWinControl::WMMouseActivate(TMessage& message) {
    TMouseActivate answer = maDefault;
    if (const auto button = ButtonPressedBy(HIWORD(message.LParam))) {
        TControl* const target = ControlOrSelfAt(CursorPos());
        const TPoint pos = target->ScreenToClient(CursorPos());
        const int hit_test = static_cast<short>(LOWORD(message.LParam));
        target->Fire(target->OnMouseActivate, *button, KeyboardStateToShiftState(), pos.X, pos.Y, hit_test, answer);
    }
    static_assert(maActivate == MA_ACTIVATE && maNoActivateAndEat == MA_NOACTIVATEANDEAT);
    if (answer == maDefault)
        DefaultHandler(message);
    else
        message.Result = answer;
}

void TWinControl::WMSetCursor(TMessage& message) {
    if (reinterpret_cast<HWND>(message.WParam) != handle_ || LOWORD(message.LParam) != HTCLIENT)
        return DefaultHandler(message);
    TCursor cursor = Screen->Cursor();
    if (cursor == crDefault)
        cursor = MouseTarget(ScreenToClient(CursorPos()))->cursor_;
    ::SetCursor(Screen->Cursors(cursor == crDefault ? cursor_ : cursor));
    message.Result = TRUE;
}

void TWinControl::CMCursorChanged(TMessage&) {
    if (handle_ && handle_ == (GetCapture() ? GetCapture() : WindowFromPoint(ToPOINT(CursorPos()))))
        Screen->RefreshCursor();
}

}  // namespace zazodi
