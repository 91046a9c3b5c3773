#include <utility>

#include "base/win32.h"
#include "companions/fontcache/clock/tick_dispatcher.h"
#include "companions/fontcache/clock/tick_schedule.h"

namespace zazodi {
namespace {

std::int64_t NowMs() {
    LARGE_INTEGER counter, frequency;
    QueryPerformanceCounter(&counter);
    QueryPerformanceFrequency(&frequency);
    return static_cast<std::int64_t>(static_cast<__int128_t>(counter.QuadPart) * 1000 / frequency.QuadPart);
}

// Runs on a thread timer. Every message loop dispatches one, it yields to input and painting, and it
// needs neither a window nor a thread that would have to be ended at unload.
class TSharedClock final : public TTickDispatcher {
public:
    void SetInterval(std::int32_t ms) override {
        const int before = GetInterval();
        TTickDispatcher::SetInterval(ms);
        if (timer_ && GetInterval() != before)
            Restart();
    }

    void AddRef() override { ++references_; }

    void Release() override {
        if (--references_ > 0)
            return;
        RemoveAll();
        SetInterval(kDefaultIntervalMs);
    }

    void Wake() override {
        if (!timer_ && CallbackCount() > 0)
            Restart();
    }

private:
    static void CALLBACK TimerProc(HWND, UINT, UINT_PTR timer, DWORD);

    void BecameIdle() override { KillTimer(nullptr, std::exchange(timer_, 0)); }

    void Restart() {
        const std::int64_t now = NowMs();
        schedule_ = TTickSchedule(now, GetInterval());
        Arm(schedule_.Delay(now));
    }

    void Arm(int delay_ms) {
        if (const UINT_PTR timer = SetTimer(nullptr, timer_, delay_ms, TimerProc))
            timer_ = timer;
    }

    // The timer is set before the methods run, so that it goes on inside a message loop of theirs.
    void Fire() {
        const std::int64_t now = NowMs();
        const std::optional<TTickTiming> timing = schedule_.Advance(now);
        Arm(timing ? schedule_.Delay(now) : schedule_.Remaining(now));
        if (timing)
            Dispatch(*timing);
    }

    TTickSchedule schedule_;
    UINT_PTR timer_ = 0;
    int references_ = 0;
};

constinit TSharedClock shared_clock;

void CALLBACK TSharedClock::TimerProc(HWND, UINT, UINT_PTR timer, DWORD) {
    if (timer == shared_clock.timer_)
        shared_clock.Fire();
}

}  // namespace

extern "C" __declspec(dllexport) TSharedAnimTimer* AcquireSharedAnimTimer() {
    shared_clock.AddRef();
    return &shared_clock;
}

}  // namespace zazodi
