/*
 * Gives a paint root a border outside its client area. The style sets a width, which is taken off
 * the client rectangle when the system asks for it, and the ring left over is painted on demand in
 * shades of the parent's background colour. For a control that is not a root the width is 0 and
 * the messages take another way or do nothing.
 */
#include "controls/frames/bordered_control.h"

#include <algorithm>

#include "base/handles.h"
#include "base/scope_exit.h"
#include "controls/core/control_tools.h"
#include "controls/paint/regions.h"

namespace zazodi {
namespace {

// Clips as the window's style says. The system's headers leave it out.
constexpr DWORD DCX_USESTYLE = 0x10000;

// WM_NCPAINT's parameter when the whole frame is to be painted.
constexpr WPARAM kWholeFrame = 1;

}  // namespace

void TQuickBorderedControl::SetUp() {
    TExtraQuickCustomControl::SetUp();
    SetBevelDepth(bevel_depth_);
}

void TQuickBorderedControl::SetBorderStyle(TQuickBorderStyle value) {
    if (value == border_style_)
        return;
    border_style_ = value;
    if (!IsNonRootQuickControl(this) && HandleAllocated())
        Perform(CM_BORDERCHANGED);
}

// Setup and a change of the parent's colour call this with the present depth to work out the
// shades afresh, so an equal value must not return early. Without a parent the shades are based on
// black.
void TQuickBorderedControl::SetBevelDepth(int value) {
    bevel_depth_ = value;
    InitColorShades(shades_, Parent() ? ColorToRGB(GetParentBackColor(this)) : clBlack, static_cast<float>(value));
    Invalidate();
    // Invalidate reaches only the client area.
    if (NonClientWidth() > 0 && HandleAllocated())
        RedrawWindow(WindowHandle(), nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
}

int TQuickBorderedControl::NonClientWidth() const {
    return IsNonRootQuickControl(this) ? 0 : BorderWidthOfEx(BorderStyleToEx(border_style_));
}

TRect TQuickBorderedControl::FrameInsets() const {
    const int width = NonClientWidth();
    return {width, width, width, width};
}

void TQuickBorderedControl::WMNCCalcSize(TMessage& message) {
    if (IsNonRootQuickControl(this))
        return TExtraQuickCustomControl::WMNCCalcSize(message);
    // Both forms of the parameter start with the rectangle.
    RECT& client = *reinterpret_cast<RECT*>(message.LParam);
    InflateRect(&client, -NonClientWidth(), -NonClientWidth());
    // A window smaller than its two borders would turn inside out. At a border of 2 and a width of
    // 3, left is 2 and right 1, so right is raised to 2 and the client area is empty.
    client.right = std::max(client.right, client.left);
    client.bottom = std::max(client.bottom, client.top);
    message.Result = 0;
}

// The border counts as client area too, so the mouse gets the same treatment all over the window.
void TQuickBorderedControl::WMNCHitTest(TMessage& message) {
    message.Result = HTCLIENT;
}

void TQuickBorderedControl::WMNCPaint(TMessage& message) {
    if (border_style_ == bsNone || IsNonRootQuickControl(this))
        return;
    const HWND window = WindowHandle();
    const HDC dc = GetDCEx(window, nullptr, DCX_WINDOW | DCX_USESTYLE);
    if (!dc)
        return;
    const ScopeExit release([&] { ReleaseDC(window, dc); });
    // Declared after the release, so that it is undone first, while the context is still held.
    const ScopedSaveDC saved(dc);

    RECT on_screen{};
    GetWindowRect(window, &on_screen);
    const TPoint corner = ToRect(on_screen).TopLeft();
    if (message.WParam > kWholeFrame) {
        // The region comes in screen coordinates but the context starts at the window's corner. A
        // copy is moved, as the message's own region belongs to the system.
        const UniqueRegion update = CopyRegion(reinterpret_cast<HRGN>(message.WParam));
        MoveRegion(update.get(), -corner);
        IntersectDCClip(dc, update.get());
    }
    // With the client area cut out, the painter can be given the whole window. An empty clip means
    // that no part of the border needs painting.
    const TRect client = ClientRect().Moved(ClientOrigin() - corner);
    if (ExcludeClipRect(dc, client.Left, client.Top, client.Right, client.Bottom) == NULLREGION)
        return;

    // Not the control's own canvas, which may be in the middle of painting the client area.
    TCanvas canvas;
    canvas.SetHandle(dc);
    PaintQuickBorder(border_style_, canvas, ToRect(on_screen).Moved(-corner), shades_);
}

void TQuickBorderedControl::CMParentColorChanged(TMessage& message) {
    TExtraQuickCustomControl::CMParentColorChanged(message);
    SetBevelDepth(bevel_depth_);
}

}  // namespace zazodi
