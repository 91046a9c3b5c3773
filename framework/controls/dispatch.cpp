// Which handler gets which message.
#include "framework/controls/win_control.h"

namespace zazodi {

LRESULT TControl::Perform(UINT msg, WPARAM wparam, LPARAM lparam) {
    TMessage message{msg, wparam, lparam};
    Perform(message);
    return message.Result;
}

void TControl::Perform(TMessage& message) {
    if (TornDown())
        return;
    const TKeepAlive keep(this);
    WndProc(message);
}

void TControl::WndProc(TMessage& message) {
    switch (message.Msg) {
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK:
    case WM_XBUTTONDBLCLK:
        if (!ControlStyle.Has(csDoubleClicks))
            message.Msg -= WM_LBUTTONDBLCLK - WM_LBUTTONDOWN;
        break;
    }
    if (message.Msg == WM_LBUTTONDOWN || message.Msg == WM_LBUTTONDBLCLK)
        ControlState.Include(csLButtonDown);
    else if (message.Msg == WM_LBUTTONUP)
        ControlState.Exclude(csLButtonDown);
    Dispatch(message);
}

// clang-format off
void TControl::Dispatch(TMessage& message) {
    switch (message.Msg) {
    case WM_PAINT:                      return WMPaint(message);
    case WM_WINDOWPOSCHANGED:           return WMWindowPosChanged(message);
    case WM_MOUSEMOVE:                  return WMMouseMove(message);
    case WM_LBUTTONDOWN:                return WMLButtonDown(message);
    case WM_LBUTTONUP:                  return WMLButtonUp(message);
    case WM_LBUTTONDBLCLK:              return WMLButtonDblClk(message);
    case WM_RBUTTONDOWN:                return WMRButtonDown(message);
    case WM_RBUTTONUP:                  return WMRButtonUp(message);
    case WM_RBUTTONDBLCLK:              return WMRButtonDblClk(message);
    case WM_MBUTTONDOWN:                return WMMButtonDown(message);
    case WM_MBUTTONUP:                  return WMMButtonUp(message);
    case WM_MBUTTONDBLCLK:              return WMMButtonDblClk(message);
    case WM_XBUTTONDOWN:                return WMXButtonDown(message);
    case WM_XBUTTONUP:                  return WMXButtonUp(message);
    case WM_XBUTTONDBLCLK:              return WMXButtonDblClk(message);
    case WM_MOUSEWHEEL:                 return WMMouseWheel(message);
    case WM_CANCELMODE:                 return WMCancelMode(message);
    case WM_CONTEXTMENU:                return WMContextMenu(message);
    case CM_VISIBLECHANGED:             return CMVisibleChanged(message);
    case CM_ENABLEDCHANGED:             return CMEnabledChanged(message);
    case CM_COLORCHANGED:               return CMColorChanged(message);
    case CM_FONTCHANGED:                return CMFontChanged(message);
    case CM_CURSORCHANGED:              return CMCursorChanged(message);
    case CM_TEXTCHANGED:                return CMTextChanged(message);
    case CM_PARENTCOLORCHANGED:         return CMParentColorChanged(message);
    case CM_PARENTFONTCHANGED:          return CMParentFontChanged(message);
    case CM_PARENTSHOWHINTCHANGED:      return CMParentShowHintChanged(message);
    case CM_PARENTTABLETOPTIONSCHANGED: return CMParentTabletOptionsChanged(message);
    case CM_HITTEST:                    return CMHitTest(message);
    case CM_DESIGNHITTEST:              return CMDesignHitTest(message);
    case CM_MOUSEENTER:                 return CMMouseEnter(message);
    case CM_MOUSELEAVE:                 return CMMouseLeave(message);
    case CM_MOUSEWHEEL:                 return CMMouseWheel(message);
    case CM_DIALOGKEY:                  return CMDialogKey(message);
    case CM_DIALOGCHAR:                 return CMDialogChar(message);
    default:                            return DefaultHandler(message);
    }
}

void TWinControl::Dispatch(TMessage& message) {
    switch (message.Msg) {
    case WM_ERASEBKGND:                      return WMEraseBkgnd(message);
    case WM_NCCALCSIZE:                      return WMNCCalcSize(message);
    case WM_NCHITTEST:                       return WMNCHitTest(message);
    case WM_NCPAINT:                         return WMNCPaint(message);
    case WM_WINDOWPOSCHANGING:               return WMWindowPosChanging(message);
    case WM_MOVE:                            return WMMove(message);
    case WM_SIZE:                            return WMSize(message);
    case WM_SETCURSOR:                       return WMSetCursor(message);
    case WM_MOUSEACTIVATE:                   return WMMouseActivate(message);
    case WM_MOUSELEAVE:                      return MouseLeftWindow();
    case WM_CAPTURECHANGED:                  return WMCaptureChanged(message);
    case WM_SETFOCUS:                        return WMSetFocus(message);
    case WM_KILLFOCUS:                       return WMKillFocus(message);
    case WM_GETDLGCODE:                      return WMGetDlgCode(message);
    case WM_KEYDOWN:                         return WMKeyDown(message);
    case WM_KEYUP:                           return WMKeyUp(message);
    case WM_SYSKEYDOWN:                      return WMSysKeyDown(message);
    case WM_SYSKEYUP:                        return WMSysKeyUp(message);
    case WM_CHAR:                            return WMChar(message);
    case WM_DROPFILES:                       return WMDropFiles(message);
    case WM_TOUCH:                           return WMTouch(message);
    case WM_TOUCHHITTESTING:                 return WMTouchHitTesting(message);
    case WM_GESTURENOTIFY:                   return WMGestureNotify(message);
    case WM_GESTURE:                         return WMGesture(message);
    case WM_TABLET_QUERYSYSTEMGESTURESTATUS: return WMTabletQuerySystemGestureStatus(message);
    case CN_KEYDOWN:                         return CNKeyDown(message);
    case CN_KEYUP:                           return CNKeyUp(message);
    case CN_CHAR:                            return CNChar(message);
    case CN_SYSKEYDOWN:                      return CNSysKeyDown(message);
    case CN_SYSCHAR:                         return CNSysChar(message);
    case CM_SHOWINGCHANGED:                  return CMShowingChanged(message);
    case CM_CONTROLCHANGE:                   return CMControlChange(message);
    case CM_BORDERCHANGED:                   return CMBorderChanged(message);
    case CM_RECREATEWND:                     return CMRecreateWnd(message);
    case CM_ENTER:                           return CMEnter(message);
    case CM_EXIT:                            return CMExit(message);
    default:                                 return TControl::Dispatch(message);
    }
}
// clang-format on

void TWinControl::WndProc(TMessage& message) {
    if (RouteMouseMessage(message))
        return;
    TControl::WndProc(message);
    // A window that lets the mouse through still has to take it for its windowless children.
    if (message.Msg == WM_NCHITTEST && message.Result == HTTRANSPARENT && ControlOrSelfAt(message.Pos()) != this)
        message.Result = HTCLIENT;
}

void TWinControl::DefaultHandler(TMessage& message) {
    if (handle_ && message.Msg < CM_BASE)
        message.Result = DefWindowProcW(handle_, message.Msg, message.WParam, message.LParam);
}

}  // namespace zazodi
