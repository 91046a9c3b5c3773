/*
 * Finds the area a menu may cover, arranges the columns to its height, derives the window's size
 * from them and puts the window inside the area. When columns stay hidden, the scroll bar gets a
 * range equal to the hidden width, so its position is also the scroll offset in pixels. Panning
 * and ScrollIntoView move the bar, and ScrollBarChange carries its position over to scroll_x_ and
 * the screen. Some calls can end the stack, so stack_ is tested again after them.
 */
#include <algorithm>

#include "base/numeric.h"
#include "controls/paint/scrolling.h"
#include "controls/scroller/num_bar.h"
#include "forms/menu/menu_bar_link.h"
#include "forms/menu/menu_window.h"
#include "framework/forms/screen.h"
#include "runtime/tools/color_math.h"

// The size and place of a menu window, and its scrolling when the columns do not fit.
namespace zazodi {
namespace {

constexpr int kScrollBarHeight = 17;
constexpr int kScrollArrowsWidth = 23;
constexpr int kScrollLineSize = 50;
constexpr int kScrollLinesPerPage = 4;
constexpr int kWidestKnob = 128;

// An odd size has a middle pixel for the arrows to point from.
int OddSize(float size) {
    // Setting the lowest bit raises an even size by one: 34 becomes 35, and 17 stays.
    return Round(size) | 1;
}

}  // namespace

TRect TQuickPopupMenuWindow::AvailableArea() const {
    const int border = Props.BorderWidth;
    // Probing one border further in lets a menu whose border lies just off the left or top edge of
    // a monitor still count as on it.
    const TPoint probe = menu_->PopupPoint + TPoint{border, border};
    const TMonitor monitor = Screen->MonitorFromPoint(probe);
    const TRect work = monitor.BoundsRect.Contains(probe) ? monitor.WorkareaRect : Screen->WorkAreaRect();
    TRect area{work.Left + ScreenMargins.Left, work.Top + ScreenMargins.Top, work.Right - ScreenMargins.Right,
               work.Bottom - ScreenMargins.Bottom - 2 * border};
    // The bar's height is kept free on the side the menu opens from: below it when it opens
    // upwards, else above it.
    if (MenuBarControl && menu_->PopupAlign == Popup_Top)
        area.Bottom -= MenuBarControl->Height();
    else if (MenuBarControl)
        area.Top += MenuBarControl->Height();
    return area;
}

void TQuickPopupMenuWindow::Layout(int x, int y, TPopupAlignment align) {
    if (!stack_)
        return;
    const TKeepAlive keep(this);
    SetColor(Props.Color);
    DressScrollBar();

    const TRect area = AvailableArea();
    const bool single_column = menu_->Options().Has(poSingleColumn);
    const int uniform_width = single_column && Level == 0 ? menu_->ColumnWidth : 0;
    const int bar_height = ScrollBar->Height() - 1;
    // The columns are arranged as if the bar were there, since whether it is needed is known only
    // from their total width. Its height can then be added without leaving the area.
    layout_.Arrange(*this, menu_->Options(), {area.Height() - bar_height, uniform_width}, *Canvas());
    if (!stack_)
        return;

    const TSize total = layout_.TotalSize();
    const int frame = 2 * Props.BorderWidth + Props.ItemMargins.Left + Props.ItemMargins.Right;
    // A single-column menu shows one column at a time and scrolls to the rest. Others show as much
    // as fits: with 1500 pixels of columns in an area of 1200, the window is 1200 wide and 300
    // stay hidden.
    const int width = single_column ? layout_.WidestColumn() + frame : std::min(total.Width, area.Width());
    const bool scrolls = layout_.ColumnCount() > 1 && (single_column || width < total.Width);
    Place({x, y}, {width, total.Height + (scrolls ? bar_height : 0)}, align, area);
    if (scrolls)
        SetUpScrolling(total.Width - width,
                       uniform_width > 0 ? layout_.Columns.front().Width + Props.ColumnGap : kScrollLineSize);
}

void TQuickPopupMenuWindow::Place(TPoint at, TSize size, TPopupAlignment align, const TRect& area) {
    if (Level == 0) {
        at.X -= menu_->PopupAlign == Popup_Left ? size.Width : 0;
        at.Y -= menu_->PopupAlign == Popup_Top ? size.Height : 0;
    }
    // For a width of 200 at x = 500, paRight starts at 301, so that the last pixel lies on 500,
    // and paCenter starts at 400.
    at.X -= align == paRight ? size.Width - 1 : align == paCenter ? size.Width / 2 : 0;
    // The left and top limits are applied last, so a window larger than the area keeps its top
    // left corner in view.
    SetBounds(std::max(area.Left, std::min(at.X, area.Right - size.Width)),
              std::max(area.Top, std::min(at.Y, area.Bottom - size.Height)), size.Width, size.Height);
}

// Leaves it hidden.
void TQuickPopupMenuWindow::DressScrollBar() {
    ScrollBar->Hide();
    ScrollBar->SetHeight(OddSize(Props.Zoom * kScrollBarHeight));
    ScrollBar->SetArrowsWidth(OddSize(Props.Zoom * kScrollArrowsWidth));
    ScrollBar->SetColor(BlendColors(Props.LineColor, Props.Color, 128));
    ScrollBar->QuickFont()->SetColor(Props.SelColor);
    // Panning stays off until SetUpScrolling has found something to scroll.
    Touch.InteractiveGestures = {};
    Touch.InteractiveGestureOptions = {};
}

void TQuickPopupMenuWindow::SetUpScrolling(int hidden_width, int line_size) {
    const int border = Props.BorderWidth;
    const int height = ScrollBar->Height();
    ScrollBar->SetBounds(border, ClientHeight() - height - border, ClientWidth() - 2 * border, height);
    ScrollBar->SetMinMax(0, hidden_width);
    ScrollBar->SetLineSize(line_size);
    ScrollBar->SetPageSize(kScrollLinesPerPage * line_size);
    ScrollBar->SetVisible(true);
    Touch.InteractiveGestures = igPan;
    Touch.InteractiveGestureOptions = igoPanSingleFingerHorizontal;
}

void TQuickPopupMenuWindow::ScrollIntoView(const TMenuInfo& info) {
    if (!ScrollBar->Visible())
        return;
    const int left = info.Rect.Left + Props.ItemMargins.Left - Props.BorderWidth;
    const int right = info.Rect.Right + 2 * Props.ItemMargins.Left - Props.BorderWidth;
    const int view = ItemsRect().Width();
    // An item that sticks out on the left is aligned to the left edge, otherwise to the right.
    // With a view of 300, an offset of 0 and a right of 607, the bar goes to 307.
    if (left > scroll_x_ && right < scroll_x_ + view)
        return;
    ScrollBar->SetPosition(left <= scroll_x_ ? left : right - view);
    ScrollBarChange();
}

void TQuickPopupMenuWindow::ScrollBarChange() {
    // Windows above were placed beside items that are about to move. Closing them can end this
    // one's stack too, hence the second test.
    if (stack_)
        stack_->CloseWindowsAbove(this);
    if (!stack_)
        return;
    const int before = std::exchange(scroll_x_, ScrollBar->GetDisplayedPosition());
    // Going from 100 to 150 gives -50, so the pixels move left and only the strip that comes into
    // view needs new painting.
    ScrollControlRect(this, ItemsRect(), before - scroll_x_, 0, srKeepPendingUpdate);
}

void TQuickPopupMenuWindow::ScrollBarSetKnobWidth(int& width) const {
    // A quarter of the track up to a limit: a track of 400 gives 102, one of 600 gives 128 instead
    // of 152.
    width = std::min(ScrollBar->TrackLength() / 4 + 2, kWidestKnob);
}

void TQuickPopupMenuWindow::FormGesture(const TGestureEventInfo& info, bool& handled) {
    if (info.GestureID != igiPan)
        return;
    if (info.Flags.Has(gfBegin))
        pan_start_ = ScrollBar->Position() + info.Location.X;
    else
        ScrollBar->MoveTo(pan_start_ - info.Location.X, true, smSmooth);
    handled = true;
}

}  // namespace zazodi
