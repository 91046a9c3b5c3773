// Position, size, anchors and scaling.
#include <algorithm>

#include "base/scope_exit.h"
#include "framework/controls/win_control.h"
#include "framework/drawing/font.h"

namespace zazodi {
namespace {

TRect Scaled(const TRect& r, int m, int d) {
    return {MulDiv(r.Left, m, d), MulDiv(r.Top, m, d), MulDiv(r.Right, m, d), MulDiv(r.Bottom, m, d)};
}

int Limited(int size, int minimum, int maximum) {
    return std::max(maximum > 0 ? std::min(size, maximum) : size, minimum);
}

struct TSpan {
    int start;
    int end;
};

// One axis of an anchored control after its parent's size has gone from `before` to `now`.
TSpan FollowParent(TSpan span, bool holds_start, bool holds_end, int before, int now) {
    const int growth = now - before;
    if (holds_start)
        return {span.start, holds_end ? std::max(span.start, span.end + growth) : span.end};
    const int middle = span.start + (span.end - span.start) / 2;
    const int shift = holds_end ? growth : before > 0 ? MulDiv(middle, now, before) - middle : 0;
    return {span.start + shift, span.end + shift};
}

}  // namespace

void TControl::SetBounds(int left, int top, int width, int height) {
    const TKeepAlive keep(this);
    if (!CheckNewSize(width, height) || Bounds(left, top, width, height) == bounds_)
        return;
    Invalidate();
    UpdateBoundsRect(Bounds(left, top, width, height));
    Invalidate();
    Perform(WM_WINDOWPOSCHANGED);
    RequestAlign();
    if (!Loading())
        Resize();
}

void TControl::UpdateBoundsRect(const TRect& bounds) {
    bounds_ = bounds;
    if (!AnchorMove)
        UpdateAnchorRules();
}

TRect TControl::GetClientRect() const {
    return Bounds(0, 0, Width(), Height());
}

void TControl::SetClientSize(int width, int height) {
    SetBounds(Left(), Top(), Width() - ClientWidth() + width, Height() - ClientHeight() + height);
}

TPoint TControl::ClientOrigin() const {
    return parent_ ? parent_->ClientOrigin() + bounds_.TopLeft() : bounds_.TopLeft();
}

void TControl::Resize() {
    Fire(OnResize);
}

bool TControl::CanResize(int&, int&) {
    return true;
}

bool TControl::CanAutoSize(int&, int&) {
    return true;
}

void TControl::ConstrainedResize(TSizeLimits& limits) {
    Fire(OnConstrainedResize, limits);
}

bool TControl::CheckNewSize(int& width, int& height) {
    if (!CanResize(width, height) || (auto_size_ && !Loading() && !CanAutoSize(width, height)))
        return false;
    TSizeLimits limits;
    ConstrainedResize(limits);
    width = Limited(width, limits.MinWidth, limits.MaxWidth);
    height = Limited(height, limits.MinHeight, limits.MaxHeight);
    return true;
}

void TControl::SetAutoSize(bool value) {
    if (std::exchange(auto_size_, value) != value)
        AdjustSize();
}

void TControl::AdjustSize() {
    int width = Width();
    int height = Height();
    if (auto_size_ && !Loading() && CheckNewSize(width, height))
        SetBounds(Left(), Top(), width, height);
}

void TControl::RequestAlign() {
    if (parent_)
        parent_->AlignControl(this);
}

void TControl::SetAlign(TAlign value) {
    if (std::exchange(align_, value) == value)
        return;
    UpdateAnchorRules();
    RequestAlign();
}

void TControl::SetAnchors(TAnchors value) {
    anchors_ = value;
    UpdateAnchorRules();
}

void TControl::UpdateAnchorRules() {
    anchored_bounds_ = bounds_;
    anchored_parent_size_ = parent_ ? parent_->GetClientRect().Size() : TSize{};
}

TRect TControl::AnchoredBounds(TSize parent_size) const {
    const TRect& r = anchored_bounds_;
    const TSpan x = FollowParent({r.Left, r.Right}, anchors_.Has(akLeft), anchors_.Has(akRight),
                                 anchored_parent_size_.Width, parent_size.Width);
    const TSpan y = FollowParent({r.Top, r.Bottom}, anchors_.Has(akTop), anchors_.Has(akBottom),
                                 anchored_parent_size_.Height, parent_size.Height);
    return {x.start, y.start, x.end, y.end};
}

void TControl::SetMargins(const TRect& value) {
    if (std::exchange(margins_, value) != value)
        RequestAlign();
}

void TControl::SetAlignWithMargins(bool value) {
    if (std::exchange(align_with_margins_, value) != value)
        RequestAlign();
}

TRect TControl::BoundsWithMargins() const {
    const TRect m = align_with_margins_ ? margins_ : TRect{};
    return {bounds_.Left - m.Left, bounds_.Top - m.Top, bounds_.Right + m.Right, bounds_.Bottom + m.Bottom};
}

void TControl::SetBoundsWithMargins(const TRect& outer) {
    const TRect m = align_with_margins_ ? margins_ : TRect{};
    MoveInLayout(Bounds(outer.Left + m.Left, outer.Top + m.Top, std::max(0, outer.Width() - m.Left - m.Right),
                        std::max(0, outer.Height() - m.Top - m.Bottom)));
}

void TControl::MoveInLayout(const TRect& bounds) {
    const TKeepAlive keep(this);
    const ScopedValue keep_anchors(AnchorMove, true);
    const bool was_aligning = ControlState.Has(csAligning);
    ControlState.Include(csAligning);
    const ScopeExit restore([&] { ControlState.Set(csAligning, was_aligning); });
    SetBoundsRect(bounds);
}

void TControl::ChangeScale(int m, int d) {
    if (m == d)
        return;
    const TKeepAlive keep(this);
    margins_ = Scaled(margins_, m, d);
    // Scaling the edges rather than the size keeps neighbours touching.
    SetBoundsRect(Scaled(bounds_, m, d));
    if (!parent_font_ || !parent_) {
        const ScopedValue keeping(keeping_parent_font_, true);
        font_->SetHeight(MulDiv(font_->Height(), m, d));
    }
}

void TWinControl::ChangeScale(int m, int d) {
    if (m == d)
        return;
    const ScopedAlignLock lock(*this);
    const TSize client = GetClientRect().Size();
    for (TControl* child : WeakCopy(Controls())) {
        if (child)
            child->ChangeScale(m, d);
    }
    padding_ = Scaled(padding_, m, d);
    TControl::ChangeScale(m, d);
    // The system's frame keeps its thickness.
    if (FrameInsets() != TRect{})
        SetClientSize(MulDiv(client.Width, m, d), MulDiv(client.Height, m, d));
    AnchorChildrenHere();
    Realign();
}

void TWinControl::ScaleBy(int m, int d) {
    if (m == d)
        return;
    const TKeepAlive keep(this);
    const TPoint corner = BoundsRect().TopLeft();
    ChangeScale(m, d);
    SetBounds(corner.X, corner.Y, Width(), Height());
}

void TWinControl::SetBounds(int left, int top, int width, int height) {
    if (Bounds(left, top, width, height) == bounds_)
        return;
    if (handle_ && !IsIconic(handle_)) {
        SetWindowPos(handle_, nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
        return;
    }
    const TKeepAlive keep(this);
    if (!CheckNewSize(width, height))
        return;
    const bool resized = TSize{width, height} != bounds_.Size();
    UpdateBoundsRect(Bounds(left, top, width, height));
    if (WINDOWPLACEMENT placement{.length = sizeof placement}; handle_ && GetWindowPlacement(handle_, &placement)) {
        placement.rcNormalPosition = ToRECT(bounds_);
        SetWindowPlacement(handle_, &placement);
    }
    if (resized)
        Realign();
    RequestAlign();
    if (resized && !Loading())
        Resize();
}

TRect TWinControl::GetClientRect() const {
    if (RECT client; handle_ && !IsIconic(handle_) && ::GetClientRect(handle_, &client))
        return ToRect(client);
    const TRect frame = FrameInsets();
    return {0, 0, std::max(0, Width() - frame.Left - frame.Right), std::max(0, Height() - frame.Top - frame.Bottom)};
}

TPoint TWinControl::ClientOrigin() const {
    POINT origin{};
    if (handle_ && ::ClientToScreen(handle_, &origin))
        return ToPoint(origin);
    if (parent_window_)
        ::ClientToScreen(parent_window_, &origin);
    return ToPoint(origin) + TControl::ClientOrigin() + FrameInsets().TopLeft();
}

void TWinControl::UpdateBounds() {
    RECT window;
    if (!handle_ || IsIconic(handle_) || !GetWindowRect(handle_, &window))
        return;
    MapWindowPoints(nullptr, GetAncestor(handle_, GA_PARENT), reinterpret_cast<POINT*>(&window), 2);
    if (ToRect(window) != bounds_)
        UpdateBoundsRect(ToRect(window));
}

void TWinControl::WMWindowPosChanging(TMessage& message) {
    WINDOWPOS& pos = *message.LParamAs<WINDOWPOS>();
    const bool sizing = !(pos.flags & SWP_NOSIZE) && !IsIconic(handle_);
    if (sizing && !CheckNewSize(pos.cx, pos.cy))
        pos.flags |= SWP_NOSIZE;
    DefaultHandler(message);
}

void TWinControl::WMWindowPosChanged(TMessage& message) {
    const TRect before = bounds_;
    UpdateBounds();
    if (message.LParam)
        DefaultHandler(message);
    if (bounds_ != before)
        RequestAlign();
}

void TWinControl::WMSize(TMessage& message) {
    UpdateBounds();
    DefaultHandler(message);
    Realign();
    if (!Loading() && !Destroying())
        Resize();
}

}  // namespace zazodi
