// TCustomVectorPanel: the view, and moving the content in it.
#include <algorithm>

#include "controls/paint/invalidation.h"
#include "controls/paint/scrolling.h"
#include "forms/panel/vector_panel.h"
#include "runtime/tools/number_tools.h"
#include "runtime/windows/input_tools.h"

namespace zazodi {

TRect TCustomVectorPanel::GetViewRect() const {
    return IsOpaqueScrollerStyle(scroller_style_) ? GetInnerViewRect()
                                                  : TRect{0, caption_rect_.Bottom, Width(), Height()};
}

TRect TCustomVectorPanel::GetInnerViewRect() const {
    const bool reversed = ScrollOptions.Has(sbReversedPosition);
    TRect view{0, caption_rect_.Bottom, Width(), Height()};
    if (IsScrollerVisible(trHorizontal)) {
        const TRect across = HScroller()->BoundsRect();
        reversed ? view.Top = across.Bottom : view.Bottom = across.Top;
    }
    if (IsScrollerVisible(trVertical)) {
        const TRect down = VScroller()->BoundsRect();
        reversed ? view.Left = down.Right : view.Right = down.Left;
    }
    return view;
}

void TCustomVectorPanel::InvalidateView() {
    InvalidateAreaInRoot(GetViewRect());
}

void TCustomVectorPanel::ScrollTo(TAxis axis, int value, TScrollerMoveFlags flags) {
    TQuickScrollBoxScroller* const scroller = Scroller(axis);
    if (!scroller)
        return;
    if (Loading())
        flags.Exclude({smSmooth, smSample, smRelease});
    value = flags.Has(smClampToMoveRange) ? ClampInt(value, scroller->MoveMin(), scroller->MoveMax())
                                          : ClampInt(value, scroller->Min(), scroller->Max());
    scroller->MoveTo(value, /*notify=*/true, flags);
}

void TCustomVectorPanel::ScrollIntoView(const TRect& rect) {
    if (!HandleAllocated())
        return;
    const TKeepAlive keep(this);
    const TRect view = GetInnerViewRect();
    ScrollSpanIntoView(trHorizontal, rect.Left, rect.Right, view.Left, view.Right);
    ScrollSpanIntoView(trVertical, rect.Top, rect.Bottom, view.Top, view.Bottom);
}

// Of a span that is longer than the view, the start is shown.
void TCustomVectorPanel::ScrollSpanIntoView(TAxis axis, int start, int end, int view_start, int view_end) {
    if (!IsScrollerUsable(axis))
        return;
    constexpr TScrollerMoveFlags kFlags{smSmooth, smClampToMoveRange};
    // Where the content is heading: what shows now may be on its way out.
    const int pos = Scroller(axis)->Position();
    if (start < view_start + pos)
        ScrollTo(axis, start - view_start, kFlags);
    else if (end > view_end + pos)
        ScrollTo(axis, std::min(end - (view_end - view_start), start - view_start), kFlags);
}

void TCustomVectorPanel::StopScrollerSmoothing() {
    const TKeepAlive keep(this);
    for (const TAxis axis : kAxes) {
        if (Scroller(axis))
            Scroller(axis)->StopSmoothing(/*notify=*/true);
    }
}

void TCustomVectorPanel::StopScrollerInertia() {
    const TKeepAlive keep(this);
    for (const TAxis axis : kAxes) {
        if (Scroller(axis) && ScrollOptions.Has(sbInertia))
            Scroller(axis)->StopInertia();
    }
}

void TCustomVectorPanel::ScrollerChanged(TComponent* sender) {
    const TKeepAlive keep(this);
    const TPoint old_pos = ScrollPos();
    int scrollers = 0;
    for (TAxisState& axis : axes_) {
        scrollers += axis.Scroller ? 1 : 0;
        if (axis.Scroller && axis.Scroller.get() == sender)
            axis.Pos = axis.Scroller->GetDisplayedPosition();
    }
    const TPoint by = old_pos - ScrollPos();

    // Moving the pixels would take those of the children that stay along, and those of see-through scrollers.
    const bool moves_children = ScrollOptions.Has(sbScrollChildren);
    if (ScrollOptions.Has(sbInvalidate) || (!moves_children && ControlCount() > scrollers)) {
        ScrollControlRect(this, GetViewRect(), by.X, by.Y, {srKeepPendingUpdate, srInvalidateOnly});
    } else if (IsOpaqueScrollerStyle(scroller_style_)) {
        ScrollControlRect(this, GetViewRect(), by.X, by.Y, srKeepPendingUpdate);
    } else {
        ScrollControlRect(this, GetInnerViewRect(), by.X, by.Y, srKeepPendingUpdate);
        InvalidateScrollers();
    }
    if (moves_children)
        ScrollChildren(by);
    // Something else may be under the mouse now, with a cursor of its own.
    ResetCursorPos();
}

// Children slide over the caption band, which is no part of the view and has to be repainted for them.
void TCustomVectorPanel::ScrollChildren(TPoint by) {
    const std::optional<TRect> extents = ChildExtents();
    if (extents && extents->Top + std::min(by.Y, 0) < caption_rect_.Bottom)
        InvalidateControlRect(this, {0, 0, Width(), caption_rect_.Bottom});
    ScrollChildControls(this, by.X, by.Y);
}

// --- Automatic extents

void TCustomVectorPanel::AlignControls(TControl* changed, TRect& area) {
    const TKeepAlive keep(this);
    const TRect whole_area = area;
    TExtraQuickCustomControl::AlignControls(changed, area);
    if (!ScrollOptions.HasAny({sbAutoHMax, sbAutoVMax}) || Loading())
        return;
    const TRect padding = Padding();
    FollowChildExtents();
    // A scroller has come, and its request to align again is lost while this alignment runs.
    if (Padding() != padding) {
        area = whole_area;
        TExtraQuickCustomControl::AlignControls(changed, area);
    }
}

void TCustomVectorPanel::FollowChildExtents() {
    const std::optional<TRect> extents = ChildExtents();
    const TPoint content =
        extents ? extents->BottomRight() + ScrollPos() + Padding().BottomRight() : TPoint{kNoScroller, kNoScroller};
    if (ScrollOptions.Has(sbAutoHMax))
        SetHMax(content.X);
    if (ScrollOptions.Has(sbAutoVMax))
        SetVMax(content.Y);
}

}  // namespace zazodi
