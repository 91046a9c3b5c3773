// TQuickCustomMemo: the focus and the caret.
#include <algorithm>

#include "base/numeric.h"
#include "forms/memo/quick_memo.h"
#include "runtime/timing/anim_timer_client.h"

namespace zazodi {
namespace {

constexpr int kLineHeightPerCaretWidth = 20;

}  // namespace

TRect TQuickCustomMemo::CaretContentRect() const {
    const TPointF top = layout_.PointOf(strings_.Caret);
    const int height = layout_.Params().LineHeight;
    const int width = std::max(height / kLineHeightPerCaretWidth, Metrics().LineWidth);
    return Bounds(Round(top.X), Round(top.Y), width, height);
}

TRect TQuickCustomMemo::CaretRect() const {
    return CaretContentRect().Moved(-ScrollPos());
}

void TQuickCustomMemo::WMSetFocus(TMessage& message) {
    TVectorPanel::WMSetFocus(message);
    // Asked after the base class has handled the message, since the focus may have moved on by
    // then.
    if (Focused() && Editing() && !Destroying())
        ShowCaret();
    InvalidateView();
}

void TQuickCustomMemo::WMKillFocus(TMessage& message) {
    // First, since a thread has one system caret, and a handler may give it to another window.
    RemoveCaret();
    InvalidateView();
    TVectorPanel::WMKillFocus(message);
}

void TQuickCustomMemo::DestroyWnd() {
    // While the window that the system caret belongs to still exists.
    RemoveCaret();
    TVectorPanel::DestroyWnd();
}

void TQuickCustomMemo::ShowCaret() {
    // Must come first: without a system caret, neither of the next two calls has any effect on the
    // screen.
    system_caret_.emplace(WindowHandle());
    PlaceSystemCaret();
    RestartBlink();
    AddAnimTimerCallback<&TQuickCustomMemo::BlinkTick>(this);
}

void TQuickCustomMemo::RemoveCaret() {
    // Stopped first, since a later tick would make the caret visible again.
    RemoveAnimTimerCallback<&TQuickCustomMemo::BlinkTick>(this);
    system_caret_.reset();
    SetCaretAlpha(0);
}

void TQuickCustomMemo::CaretMoved() {
    if (Destroying())
        return;
    // MoveCaretByLines puts the column back after its own move, so that only other moves forget
    // it.
    remembered_x_.reset();
    PlaceSystemCaret();
    RestartBlink();
    ScrollIntoView(CaretContentRect().Grown(text_margins_.X, text_margins_.Y));
}

void TQuickCustomMemo::PlaceSystemCaret() {
    if (system_caret_)
        system_caret_->MoveTo(CaretRect().TopLeft());
}

void TQuickCustomMemo::RestartBlink() {
    blink_ms_ = 0;
    if (system_caret_)
        SetCaretAlpha(CaretBlinkAlpha(blink_ms_));
}

void TQuickCustomMemo::BlinkTick() {
    // Stays from 0 to 799 however late the tick comes: at 700, after another 1700 ms, it is (700 +
    // 100) % 800 = 0.
    blink_ms_ = (blink_ms_ + GetAnimTimerElapsed() % kCaretBlinkPeriodMs) % kCaretBlinkPeriodMs;
    SetCaretAlpha(CaretBlinkAlpha(blink_ms_));
}

void TQuickCustomMemo::SetCaretAlpha(int alpha) {
    // On the flat parts of the wave the alpha stays the same, and such ticks repaint nothing.
    if (std::exchange(caret_alpha_, alpha) != alpha)
        InvalidateAreaInRoot(CaretRect());
}

}  // namespace zazodi
