/*
 * Turns Windows timer-queue callbacks into OnTimer events on the thread that owns one shared
 * message window. The callback, on the timer thread, posts a message; TimerWindowProc checks that
 * the timer is still attached, and HandleTick fires the event. The atomic pending flag and skip
 * count pass between the two threads, so that a no-overflow timer has at most one tick under way.
 * Start attaches before it creates the queue timer, and Stop ends the callbacks before it
 * detaches.
 */
#include "runtime/timing/quick_timer.h"

#include <dwmapi.h>
#include <timeapi.h>

#include <utility>

#include "base/scope_exit.h"
#include "framework/components/message_window.h"
#include "runtime/containers/quick_list.h"
#include "runtime/os_functions.h"
#include "runtime/process_setup.h"
#include "runtime/timing/anim_timer_client.h"
#include "runtime/tools/number_tools.h"

namespace zazodi {
namespace {

// wParam is the timer and lParam the number of ticks it dropped before this one.
constexpr UINT kTickMessage = 0x8FFC;

// Ticks aim just behind the blank, when the new frame has begun.
constexpr std::int64_t kAfterBlankMs = 2;

// No owning type: a process that exits skips the stop routines, and must leave the window alone too.
TMessageWindow* shared_window = nullptr;
TQuickList<TQuickBaseTimer> attached_timers;

// timeBeginPeriod refuses periods outside the device's range, so a request for 0 is raised to the
// shortest one.
int SupportedPeriod(int ms) {
    TIMECAPS caps;
    if (timeGetDevCaps(&caps, sizeof caps) != TIMERR_NOERROR)
        return ms;
    return ClampInt(ms, static_cast<int>(caps.wPeriodMin), static_cast<int>(caps.wPeriodMax));
}

}  // namespace

void DestroyTimerWindow() {
    delete std::exchange(shared_window, nullptr);
    attached_timers.Clear();
}

void TQuickBaseTimer::EnsureTimerWindow() {
    if (!shared_window)
        shared_window = new TMessageWindow(L"TTimerWindow", TimerWindowProc);
}

bool TQuickBaseTimer::TimerWindowProc(TMessage& message) {
    if (message.Msg != kTickMessage)
        return false;
    // A tick can outlive its timer when it was out of the queue during the purge.
    auto* const timer = reinterpret_cast<TQuickBaseTimer*>(message.WParam);
    // The lookup compares addresses only, so a timer that is gone is not dereferenced.
    if (attached_timers.IndexOf(timer) >= 0)
        timer->HandleTick(static_cast<int>(message.LParam));
    return true;
}

void TQuickBaseTimer::AttachToWindow() {
    EnsureTimerWindow();
    timer_window_ = shared_window->Handle();
    attached_timers.Add(this);
}

void TQuickBaseTimer::DetachFromWindow() {
    attached_timers.Remove(this);
    // The purge below may remove the very message whose handling would lower this flag. Left up,
    // it would make a restarted timer count each tick as skipped and post none.
    tick_pending_ = false;
    skip_count_ = 0;
    PurgeTimerMessages();
}

void TQuickBaseTimer::PurgeTimerMessages() {
    const TKeepAlive keep(this);  // peeking delivers sent messages
    TBufList<MSG> others;
    // The filter knows the window and the message but not the timer, so ticks of other timers come
    // out as well, and WM_QUIT passes any filter. They are set aside and posted again in their old
    // order; only this timer's ticks are dropped.
    for (MSG message; PeekMessageW(&message, timer_window_, kTickMessage, kTickMessage, PM_REMOVE);) {
        if (message.message != kTickMessage || message.wParam != reinterpret_cast<WPARAM>(this))
            *others.Add() = message;
    }
    for (const MSG* message : others) {
        // PostQuitMessage restores the thread's quit request with its exit code, which wParam
        // carries.
        if (message->message == WM_QUIT)
            PostQuitMessage(static_cast<int>(message->wParam));
        else
            PostMessageW(message->hwnd, message->message, message->wParam, message->lParam);
    }
}

bool TQuickBaseTimer::PostTick(int skipped) {
    return PostMessageW(timer_window_, kTickMessage, reinterpret_cast<WPARAM>(this), skipped);
}

// Posts each tick, so ticks pile up in the queue when the handler is slower than the interval.
void TQuickBaseTimer::TimerTickPost() {
    PostTick(0);
}

void TQuickBaseTimer::TimerTickNoOverflow() {
    // The flag goes up first: the other thread may handle the tick before the post has returned.
    if (tick_pending_.exchange(true)) {
        ++skip_count_;
        return;
    }
    // If two ticks were dropped while one was pending, this post carries 2 and the count restarts
    // at 0.
    const int skipped = skip_count_.exchange(0);
    if (!PostTick(skipped)) {
        // The post failed, for example because the queue is full. The carried count and this tick
        // go back, so 2 become 3 for the next post, and the flag must come down or no further tick
        // would be posted.
        skip_count_ += skipped + 1;
        tick_pending_ = false;
    }
}

void TQuickBaseTimer::HandleTick(int skipped) {
    // The handler may destroy the timer, hence the weak reference. As a scope exit this also runs
    // when the handler throws; otherwise the pending flag would stay up and block later ticks.
    const ScopeExit finish([timer = TWeakRef(this)] {
        if (timer) {
            timer->skipped_ticks_ = 0;
            timer->tick_pending_ = false;
        }
    });
    skipped_ticks_ = skipped;
    Fire(OnTimer);
}

void TQuickCustomTimer::TearDown() {
    Stop();
    enabled_ = false;
    // A resolution of -1 gives back the system timer period that this timer had requested.
    SetResolution(-1);
    TQuickBaseTimer::TearDown();
}

void TQuickCustomTimer::SetInterval(int ms) {
    if (ms == interval_)
        return;
    // Stop purges the queue, which can run other code that lets go of this timer.
    const TKeepAlive keep(this);
    Stop();
    interval_ = ms;
    if (enabled_)
        Start();
}

void TQuickCustomTimer::SetResolution(int ms) {
    if (ms == resolution_)
        return;
    resolution_ = ms;
    // timeEndPeriod must be given the value that timeBeginPeriod got, so period_ holds the clamped
    // one, or -1 while no request is open.
    if (period_ >= 0)
        timeEndPeriod(std::exchange(period_, -1));
    if (ms < 0)
        return;
    if (const int period = SupportedPeriod(ms); timeBeginPeriod(period) == TIMERR_NOERROR)
        period_ = period;
}

// Adapts a member function to the callback type of timer queues. The pointer is the `this` that
// Start passed, and the call comes on the timer thread.
template <auto Tick>
void CALLBACK TQuickCustomTimer::QueueCallback(void* timer, BOOLEAN) {
    (static_cast<TQuickCustomTimer*>(timer)->*Tick)();
}

bool TQuickCustomTimer::Start() {
    if (Designing())
        return true;
    Stop();
    // Tested after Stop, because the purge there can deliver a message that begins this timer's
    // destruction.
    if (Destroying())
        return false;

    WAITORTIMERCALLBACK callback = NoOverflow ? QueueCallback<&TQuickCustomTimer::TimerTickNoOverflow>
                                              : QueueCallback<&TQuickCustomTimer::TimerTickPost>;
    // A negative period is only an estimate, so without timing from the compositor a video timer
    // runs like the other modes.
    if (Mode == QT_Video && PerfFrequency != 0 && GetAnimFramePeriod(0) > 0) {
        // At 10,000,000 counts a second, 16 ms are 160,000.
        interval_ticks_ = MulDiv64(interval_, PerfFrequency, 1000);
        callback = QueueCallback<&TQuickCustomTimer::TimerTickVideo>;
    }

    // The callback may come before the next call has returned, so timer_window_ must be set by
    // now.
    AttachToWindow();
    if (CreateTimerQueueTimer(&queue_timer_, nullptr, callback, this, interval_, interval_, WT_EXECUTEINTIMERTHREAD))
        return true;
    queue_timer_ = nullptr;
    DetachFromWindow();
    return false;
}

void TQuickCustomTimer::Stop() {
    if (!queue_timer_)
        return;
    // INVALID_HANDLE_VALUE makes this wait for a callback that is still running, so none can post
    // after the purge in DetachFromWindow. Calling Stop from the callback itself would therefore
    // deadlock.
    DeleteTimerQueueTimer(nullptr, queue_timer_, INVALID_HANDLE_VALUE);
    queue_timer_ = nullptr;
    DetachFromWindow();
}

void TQuickCustomTimer::TimerTickVideo() {
    TimerTickNoOverflow();
    const DWORD due = DelayToVerticalBlank();
    // The delay is the period too, so ticks go on even if a later change fails.
    if (queue_timer_)
        ChangeTimerQueueTimer(nullptr, queue_timer_, due, due);
}

DWORD TQuickCustomTimer::DelayToVerticalBlank() const {
    DWM_TIMING_INFO timing{};
    LARGE_INTEGER now;
    if (FAILED(GetCompositionTimingInfo(nullptr, timing)) || !QueryPerformanceCounter(&now) ||
        timing.qpcRefreshPeriod == 0)
        return interval_;

    const auto frame = static_cast<std::int64_t>(timing.qpcRefreshPeriod);
    std::int64_t until_blank = static_cast<std::int64_t>(timing.qpcVBlank) - now.QuadPart;
    // Moves to the blank nearest to one interval from now; the last one reported may lie in the
    // past. With 10 ms frames, a 20 ms interval and a blank 3 ms away, (20 + 5 - 3) / 10 is 2, so
    // the target is 23 ms.
    until_blank += frame * ((interval_ticks_ + frame / 2 - until_blank) / frame);
    const std::int64_t ms = MulDiv64(until_blank, 1000, PerfFrequency);
    // The 23 ms become 25, under the cap of one and a half intervals, here 30. A target already
    // past gives 1 ms.
    return static_cast<DWORD>(Min64(ms >= 0 ? ms + kAfterBlankMs : 1, std::int64_t{interval_} * 3 / 2));
}

void TQuickTimer::SetEnabled(bool value) {
    if (value == enabled_)
        return;
    // A failed start leaves enabled_ false, so setting it to true again makes a new attempt.
    enabled_ = value && Start();
    if (!value)
        Stop();
}

}  // namespace zazodi
