#pragma once

#include <atomic>
#include <cstdint>

#include "base/win32.h"
#include "framework/components/component.h"

namespace zazodi {

struct TMessage;

enum TQuickTimerMode {
    QT_Normal,
    QT_Video,  // aims each tick at a vertical blank, where desktop composition tells of them
};

// Carries ticks from any thread to OnTimer on the user-interface thread, through one hidden window.
class TQuickBaseTimer : public TComponent {
public:
    TNotifyEvent OnTimer;

    int Interval() const { return interval_; }
    // Inside OnTimer: the ticks dropped before this one.
    int SkippedTicks() const { return skipped_ticks_; }

protected:
    // Between these two calls, ticks that are posted reach OnTimer.
    void AttachToWindow();
    void DetachFromWindow();

    void TimerTickPost();
    // Counts the tick instead of posting it while an earlier one has not been handled.
    void TimerTickNoOverflow();

    int interval_ = 100;

private:
    static void EnsureTimerWindow();
    static bool TimerWindowProc(TMessage& message);

    bool PostTick(int skipped);
    void HandleTick(int skipped);
    void PurgeTimerMessages();

    HWND timer_window_ = nullptr;
    std::atomic<int> skip_count_ = 0;
    std::atomic<bool> tick_pending_ = false;
    int skipped_ticks_ = 0;
};

// A timer on the system's timer queue, which is more punctual than WM_TIMER.
class TQuickCustomTimer : public TQuickBaseTimer {
public:
    // Both take effect at the next start.
    TQuickTimerMode Mode = QT_Normal;
    bool NoOverflow = false;  // drop ticks while one is waiting

    // A running timer begins a new period.
    void SetInterval(int ms);

    // The system timer period to hold, in milliseconds; negative leaves the system alone.
    int Resolution() const { return resolution_; }
    void SetResolution(int ms);

protected:
    void TearDown() override;

    virtual bool Start();
    // Afterwards no tick of this timer is running or waiting.
    virtual void Stop();

    // The milliseconds to the vertical blank that lies nearest to one interval from now.
    DWORD DelayToVerticalBlank() const;

    bool enabled_ = false;

private:
    template <auto Tick>
    static void CALLBACK QueueCallback(void* timer, BOOLEAN);

    void TimerTickVideo();

    HANDLE queue_timer_ = nullptr;
    int resolution_ = -1;
    int period_ = -1;
    std::int64_t interval_ticks_ = 0;
};

class TQuickTimer : public TQuickCustomTimer {
public:
    // Stays false when the system refuses a timer.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool value);
};

// At unload, after every timer has been freed.
void DestroyTimerWindow();

}  // namespace zazodi
