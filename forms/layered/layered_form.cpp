// TLayeredForm: its buffer, its window, and how the one gets into the other.
#include "forms/layered/layered_form.h"

#include <algorithm>
#include <utility>

#include "base/scope_exit.h"
#include "forms/framed/insets.h"
#include "runtime/tools/rect_tools.h"

namespace zazodi {
namespace {

constexpr TRect kFirstContent{32, 32, 64, 64};

}  // namespace

void TLayeredForm::SetUp() {
    TCustomWPForm::SetUp();
    NoActivate = true;
    SetContentRect(kFirstContent, false);
}

// --- The content and the buffer

void TLayeredForm::SetContentRect(const TRect& rect, bool repaint) {
    const TKeepAlive keep(this);
    content_rect_ = AtLeastOnePixel(rect);
    ResizeBuffer(content_rect_.Width(), content_rect_.Height());
    if (repaint && RepaintOnResize)
        RepaintAll();
    if (!Layered())
        PlaceWindow();
}

bool TLayeredForm::ResizeBuffer(int width, int height) {
    const TKeepAlive keep(this);
    if (!Fire(OnResizing))
        return false;
    const TSize margins = BorderExtent(outer_margins_);
    const TSize size{std::max(width, MinMax().Left) + margins.Width, std::max(height, MinMax().Top) + margins.Height};
    if (size == BackBuffer.GetBoundsRect().Size())
        return false;
    BackBuffer.SetSizeEx(size.Width, size.Height, 32);
    Resize();
    return true;
}

// --- Painting

void TLayeredForm::InvalidateRect(const TRect& rect) {
    if (!HandleAllocated() || rect.Empty())
        return;
    const TRect merged = dirty_rect_.Empty() ? rect : UnitedRect(dirty_rect_, rect);
    if (std::exchange(dirty_rect_, merged) != merged)
        ::InvalidateRect(WindowHandle(), nullptr, FALSE);
}

void TLayeredForm::WMPaint(TMessage& message) {
    if (!message.WParam)
        ValidateRect(WindowHandle(), nullptr);
    // Windows keeps the picture of a layered window, but not that of an ordinary one that was covered.
    if (dirty_rect_.Empty() && !Layered())
        Present();
    PaintIfDirty();
}

void TLayeredForm::PaintIfDirty() {
    if (!dirty_rect_.Empty())
        PaintAndPresent();
}

void TLayeredForm::RepaintAll() {
    if (Destroying())
        return;
    const TKeepAlive keep(this);
    MarkAllDirty();
    PaintAndPresent();
    if (HandleAllocated())
        ValidateRect(WindowHandle(), nullptr);
}

void TLayeredForm::PaintAndPresent() {
    const TKeepAlive keep(this);
    // A rectangle left behind by a failing handler would swallow every later invalidation.
    const ScopeExit clean([this] { dirty_rect_ = {}; });
    Paint();
    Present();
}

void TLayeredForm::Present() {
    if (!Visible() || !HandleAllocated())
        return;
    if (!Layered())
        return BackBuffer.Draw(*Canvas(), BackBuffer.GetBoundsRect());

    const TKeepAlive keep(this);
    const ScopedValue presenting(presenting_, true);
    const TPoint corner = WindowRect().TopLeft();
    BackBuffer.MakeDIBSection();
    PresentLayered(WindowHandle(), BackBuffer, corner, alpha_, AlphaMultiplier, &dirty_rect_);
    // No message need tell of a move that is made this way.
    UpdateBoundsRect(BackBuffer.GetBoundsRect().Moved(corner));
}

void TLayeredForm::DoShow() {
    TCustomWPForm::DoShow();
    if (Visible())
        RepaintAll();
}

// --- The window

void TLayeredForm::SetAlpha(int value) {
    if (std::exchange(alpha_, value) == value)
        return;
    UpdateWindowStyle();
    Invalidate();
}

void TLayeredForm::UpdateWindowStyle() {
    if (!HandleAllocated())
        return;
    const LONG old_style = GetWindowLongW(WindowHandle(), GWL_EXSTYLE);
    const LONG style = (old_style & ~(WS_EX_TRANSPARENT | WS_EX_LAYERED)) | WS_EX_TOOLWINDOW |
                       (IsSolid() ? 0 : WS_EX_TRANSPARENT) | (Layered() ? WS_EX_LAYERED : 0);
    if (style != old_style)
        SetWindowLongW(WindowHandle(), GWL_EXSTYLE, style);
}

TRect TLayeredForm::WindowRect() const {
    return {content_rect_.Left - outer_margins_.Left, content_rect_.Top - outer_margins_.Top,
            content_rect_.Right + outer_margins_.Right, content_rect_.Bottom + outer_margins_.Bottom};
}

void TLayeredForm::PlaceWindow() {
    if (const TRect r = WindowRect(); HandleAllocated() && r != BoundsRect())
        SetWindowPos(WindowHandle(), nullptr, r.Left, r.Top, r.Width(), r.Height(),
                     SWP_NOACTIVATE | SWP_NOREDRAW | SWP_NOZORDER | SWP_NOOWNERZORDER);
}

void TLayeredForm::CreateWnd() {
    TCustomWPForm::CreateWnd();
    PlaceWindow();
}

void TLayeredForm::DestroyWnd() {
    // Neither the paint message nor the button's release will come now.
    dirty_rect_ = {};
    drag_zone_ = cursor_zone_ = kNoZone;
    TCustomWPForm::DestroyWnd();
}

void TLayeredForm::WMWindowPosChanging(TMessage& message) {
    TCustomWPForm::WMWindowPosChanging(message);
    if (!IsWindowVisible(WindowHandle()))
        dirty_rect_ = {};
}

void TLayeredForm::WMWindowPosChanged(TMessage& message) {
    const TRect before = BoundsRect();
    TCustomWPForm::WMWindowPosChanged(message);
    if (presenting_ || Destroying())
        return;
    // A window that was only restacked may lag behind the content, and must not pull it back.
    SetContentRect(BoundsRect() == before ? content_rect_ : InsideBorder(BoundsRect(), outer_margins_), true);
}

void TLayeredForm::WMNCHitTest(TMessage& message) {
    message.Result = content_rect_.Contains(message.Pos()) ? HTCLIENT : HTTRANSPARENT;
}

void TLayeredForm::WMMouseActivate(TMessage& message) {
    TCustomWPForm::WMMouseActivate(message);
    if (NoActivate)
        message.Result = MA_NOACTIVATE;
}

}  // namespace zazodi
