// TLayeredForm: moving and sizing it with the mouse.
#include "forms/framed/form_snapping.h"
#include "forms/framed/insets.h"
#include "forms/framed/work_area.h"
#include "forms/layered/layered_form.h"
#include "framework/forms/screen.h"
#include "runtime/tools/number_tools.h"

namespace zazodi {
namespace {

// In pixels at 96 PPI.
constexpr float kKeptOnDesktop = 16;
constexpr float kCornerReach = 6;

}  // namespace

void TLayeredForm::ConstrainPosition(int& x, int& y, int width, int height) {
    const int kept = MainMetrics.TrueScaleRound(kKeptOnDesktop);
    const TRect area = WorkAreaUnion.Grown(-kept, -kept);
    x = ClampInt(x, area.Left - (width > 0 ? width : content_rect_.Width()), area.Right);
    y = ClampInt(y, area.Top - (height > 0 ? height : content_rect_.Height()), area.Bottom);
}

int TLayeredForm::GetSizingZone(int x, int y) {
    const TPoint p = ClientToContent(x, y) - sizing_margins_.TopLeft();
    const auto [width, height] = InsideBorder(InsideBorder(content_rect_, WindowBorder()), sizing_margins_).Size();
    if (TRect{0, 0, width, height}.Contains(p))
        return kMoveZone;

    const int reach = MainMetrics.TrueScaleRound(kCornerReach);
    // The value of a corner is the sum of those of its edges.
    const int column = p.X < reach ? WMSZ_LEFT : p.X < width - reach ? kNoZone : WMSZ_RIGHT;
    const int row = p.Y < reach ? WMSZ_TOP : p.Y < height - reach ? kNoZone : WMSZ_BOTTOM;
    return column + row;
}

void TLayeredForm::WMSetCursor(TMessage& message) {
    if (LOWORD(message.LParam) != HTCLIENT || !IsSizingZone(cursor_zone_))
        return TCustomWPForm::WMSetCursor(message);
    ::SetCursor(Screen->Cursors(ZoneCursor(cursor_zone_)));
    message.Result = TRUE;
}

// The window's top left corner follows the pointer, so the anchor is a client point. The right and bottom edges move
// while the corner stays, so for them it is the pointer's distance from that edge.
void TLayeredForm::BeginDrag(int x, int y) {
    drag_zone_ = cursor_zone_ = GetSizingZone(x, y);
    drag_anchor_ = {MovesRightEdge(drag_zone_) ? x - content_rect_.Right : x,
                    MovesBottomEdge(drag_zone_) ? y - content_rect_.Bottom : y};
    if (Dragging()) {
        Resize();
        Invalidate();
    }
}

TRect TLayeredForm::MovedContent(TShiftState shift, TPoint pointer) {
    const TPoint travel = pointer - drag_anchor_;
    const auto [width, height] = content_rect_.Size();
    int left = content_rect_.Left + (shift.Has(ssAlt) ? 0 : travel.X);
    int top = content_rect_.Top + (shift.Has(ssShift) ? 0 : travel.Y);
    ConstrainPosition(left, top, width, height);
    return Bounds(left, top, width, height);
}

TRect TLayeredForm::SizedContent(TShiftState shift, TPoint pointer) {
    const auto [x, y] = pointer - drag_anchor_;
    const TRect& old = content_rect_;
    TRect r{old.Left + (MovesLeftEdge(drag_zone_) ? x : 0), old.Top + (MovesTopEdge(drag_zone_) ? y : 0),
            MovesRightEdge(drag_zone_) ? x : old.Right, MovesBottomEdge(drag_zone_) ? y : old.Bottom};
    if (shift.Has(ssShift))
        SquareFromCorner(r, drag_zone_);
    SnapFormRect(this, drag_zone_, r);
    return r;
}

void TLayeredForm::EndDrag() {
    if (!Dragging())
        return;
    drag_zone_ = cursor_zone_ = kNoZone;
    Resize();
    Invalidate();
}

void TLayeredForm::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    const TKeepAlive keep(this);
    if (button == mbLeft)
        BeginDrag(x, y);
    if (!Destroying())
        TCustomWPForm::MouseDown(button, shift, x, y);
}

void TLayeredForm::MouseMove(TShiftState shift, int x, int y) {
    const TKeepAlive keep(this);
    if (Dragging())
        SetContentRect(drag_zone_ < 0 ? MovedContent(shift, {x, y}) : SizedContent(shift, {x, y}), true);
    else
        cursor_zone_ = GetSizingZone(x, y);
    if (!Destroying())
        TCustomWPForm::MouseMove(shift, x, y);
}

void TLayeredForm::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    const TKeepAlive keep(this);
    EndDrag();
    if (!Destroying())
        TCustomWPForm::MouseUp(button, shift, x, y);
}

void TLayeredForm::WMCaptureChanged(TMessage& message) {
    if (message.LParamAs<void>() != WindowHandle())
        EndDrag();
    TCustomWPForm::WMCaptureChanged(message);
}

}  // namespace zazodi
