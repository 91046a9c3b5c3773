// TCustomWPForm: the frame, and how Windows moves and sizes the window by it.
#include <algorithm>

#include "base/scope_exit.h"
#include "controls/core/control_tools.h"
#include "forms/framed/custom_wp_form.h"
#include "forms/framed/form_snapping.h"
#include "forms/framed/insets.h"
#include "forms/framed/work_area.h"
#include "framework/forms/screen.h"
#include "runtime/tools/number_tools.h"
#include "runtime/tools/rect_tools.h"

namespace zazodi {
namespace {

// How far along an edge its corners reach.
constexpr int kCornerReach = 13;

// What stays inside the screen or the parent: of the width, and of the height below the top edge.
constexpr int kWidthKeptInside = 32;
constexpr int kCaptionKeptInside = 16;

enum TBand { kNear, kMiddle, kFar };

TBand BandOf(int position, int near_end, int far_start) {
    return position < near_end ? kNear : position >= far_start ? kFar : kMiddle;
}

TBand CornerBandOf(int position, int size, int near_border, int far_border) {
    const int beyond_border = std::min(size / 3, kCornerReach) - near_border;
    return BandOf(position, near_border + beyond_border, size - far_border - beyond_border);
}

}  // namespace

TRect TCustomWPForm::FrameInsets() const {
    const bool docked = DragKind == dkDock && Parent();
    return normal_ && !docked ? nc_border_ : TRect{};
}

TRect TCustomWPForm::ScreenRect() const {
    return GetControlRect(this).Moved(ClientOrigin() - FrameInsets().TopLeft());
}

void TCustomWPForm::ApplyBorder(bool normal) {
    normal_ = normal;
    nc_border_ = normal ? window_border_ : MaximizedBorder;
}

void TCustomWPForm::FrameChanged() {
    if (HandleAllocated())
        SetWindowPos(WindowHandle(), nullptr, 0, 0, 0, 0,
                     SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED | SWP_NOOWNERZORDER);
}

void TCustomWPForm::SetWindowBorder(const TRect& value) {
    const TKeepAlive keep(this);
    const TSize before = GetClientRect().Size();
    window_border_ = value;
    ApplyBorder(normal_);
    FrameChanged();

    if (IsPlacementMaximized()) {
        WINDOWPLACEMENT placement = Placement();
        const int corner = 1 - GetSystemMetrics(SM_CXFRAME);
        placement.ptMaxPosition = {corner, corner};
        SetPlacement(placement);
    } else {
        const int dw = before.Width - ClientWidth();
        const int dh = before.Height - ClientHeight();
        SetBounds(Left() - dw / 2, Top() - dh / 2, Width() + dw, Height() + dh);
    }
}

void TCustomWPForm::ChangeScale(int m, int d) {
    if (m == d)
        return;
    const auto scaled = [m, d](TRect r) {
        ScaleRect(r, m, d);
        return r;
    };
    const TPoint corner = GetControlPos(this);
    const TPoint caption_size = CaptionSize;
    const TSize expanded = expanded_size_;
    const ScopedAlignLock lock(*this);
    ControlState.Include(csPaintCopy);
    const ScopeExit done([this] { ControlState.Exclude(csPaintCopy); });

    TForm::ChangeScale(m, d);
    SetBounds(corner.X, corner.Y, Width(), Height());
    SetMinMax(scaled(min_max_));
    MaximizedBorder = scaled(MaximizedBorder);
    SetWindowBorder(scaled(window_border_));
    CaptionSize = {caption_size.X * m / d, caption_size.Y * m / d};
    expanded_size_ = {expanded.Width * m / d, expanded.Height * m / d};
    SnapBuffer = SnapBuffer * m / d;
    ApplyBorder(normal_);
}

void TCustomWPForm::WMNCCalcSize(TMessage& message) {
    RECT& proposed = *message.LParamAs<RECT>();
    proposed = ToRECT(InsideBorder(ToRect(proposed), FrameInsets()));
    message.Result = 0;
}

void TCustomWPForm::WMNCHitTest(TMessage& message) {
    const bool has_frame = normal_ && Align() == alNone;
    message.Result = has_frame ? HitTestFrame(ScreenToClient(message.Pos()) + nc_border_.TopLeft()) : HTCLIENT;
}

int TCustomWPForm::HitTestFrame(TPoint p) const {
    constexpr int kAnswers[3][3] = {
        {HTTOPLEFT, HTTOP, HTTOPRIGHT},
        {HTLEFT, HTCLIENT, HTRIGHT},
        {HTBOTTOMLEFT, HTBOTTOM, HTBOTTOMRIGHT},
    };
    const TRect& nc = nc_border_;
    TBand row = HeightFixed() ? kMiddle : BandOf(p.Y, nc.Top, Height() - nc.Bottom);
    if (WidthFixed())
        return kAnswers[row][kMiddle];
    if (row != kMiddle)
        return kAnswers[row][CornerBandOf(p.X, Width(), nc.Left, nc.Right)];

    const TBand column = BandOf(p.X, nc.Left, Width() - nc.Right);
    if (column != kMiddle && !HeightFixed())
        row = CornerBandOf(p.Y, Height(), nc.Top, nc.Bottom);
    return kAnswers[row][column];
}

void TCustomWPForm::WMSizing(TMessage& message) {
    RECT& proposed = *message.LParamAs<RECT>();
    // The step comes in screen coordinates; an embedded form snaps in those of its parent, as its bounds are.
    const TPoint origin = Parent() ? Parent()->ClientOrigin() : TPoint{};
    TRect r = ToRect(proposed).Moved(-origin.X, -origin.Y);
    SnapFormRect(this, static_cast<int>(message.WParam), r);
    proposed = ToRECT(r.Moved(origin));

    // The posted message comes after this step has been applied.
    if (r.Size() != BoundsRect().Size() && Options.Has(wpNoFlickerSizing) && Parent() &&
        LockWindowUpdate(Parent()->Handle())) {
        parent_locked_ = true;
        PostMessageW(Handle(), kUnlockParentMessage, 0, 0);
    }
    TForm::WMSizing(message);
    message.Result = -1;
}

void TCustomWPForm::UnlockParent() {
    if (!std::exchange(parent_locked_, false))
        return;
    LockWindowUpdate(nullptr);
    if (Parent())
        Parent()->Update();
}

void TCustomWPForm::ConstrainPosition(int& x, int& y, int width, int /*height*/) {
    const TWinControl* const parent = Parent();
    if (!KeepFormsOnScreen.Has(parent ? ksEmbedded : ksTopLevel) || (parent && parent->DockSite))
        return;
    const TRect area = parent ? parent->GetClientRect() : GetVirtualWorkArea();
    x = ClampInt(x, area.Left - width + kWidthKeptInside, area.Right - kWidthKeptInside);
    y = ClampInt(y, area.Top - kCaptionKeptInside, area.Bottom - kCaptionKeptInside);
}

TRect TCustomWPForm::MaximizedBounds(const TRect& requested) const {
    return Parent() ? Parent()->GetClientRect() : Screen->MonitorFromRect(requested).WorkareaRect;
}

void TCustomWPForm::WMWindowPosChanging(TMessage& message) {
    WINDOWPOS& pos = *message.LParamAs<WINDOWPOS>();
    const TPoint corner = pos.flags & SWP_NOMOVE ? GetControlPos(this) : TPoint{pos.x, pos.y};
    const TSize size = pos.flags & SWP_NOSIZE ? BoundsRect().Size() : TSize{pos.cx, pos.cy};
    const UINT state = Placement().showCmd;

    // Windows parks a minimised window far off the screen, and there it must stay.
    TPoint allowed = corner;
    if (state != SW_SHOWMINIMIZED)
        ConstrainPosition(allowed.X, allowed.Y, size.Width, size.Height);
    TRect bounds = Bounds(allowed.X, allowed.Y, size.Width, size.Height);
    if (state == SW_SHOWMAXIMIZED)
        bounds = MaximizedBounds(bounds);

    if (const bool normal = state != SW_SHOWMINIMIZED && state != SW_SHOWMAXIMIZED; normal != normal_) {
        ApplyBorder(normal);
        pos.flags |= SWP_NOCOPYBITS;
    }
    if (bounds.TopLeft() != corner)
        pos.flags &= ~SWP_NOMOVE;
    if (bounds.Size() != size)
        pos.flags &= ~SWP_NOSIZE;
    pos.x = bounds.Left;
    pos.y = bounds.Top;
    pos.cx = bounds.Width();
    pos.cy = bounds.Height();
    TForm::WMWindowPosChanging(message);
}

void TCustomWPForm::WMWindowPosChanged(TMessage& message) {
    TForm::WMWindowPosChanged(message);
    if (normal_ && !Scaling())
        StoreExpandedSize();
}

}  // namespace zazodi
