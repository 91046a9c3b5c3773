/*
 * Takes the place of SharedAnimTimer on construction and puts the old clock and interval back on
 * destruction. In between, Tick, Advance and Settle all come down to TickAfter, which dispatches
 * one tick.
 */
#include "tests/support/runtime/manual_clock.h"

#include <utility>

#include "runtime/timing/anim_timer_client.h"

namespace zazodi::test {

TManualClock::TManualClock()
    : replaced_clock_(std::exchange(SharedAnimTimer, this)), replaced_interval_(AnimTimerInterval) {
    SetAnimTimerInterval(kDefaultIntervalMs);
}

TManualClock::~TManualClock() {
    SetAnimTimerInterval(replaced_interval_);
    SharedAnimTimer = replaced_clock_;
}

void TManualClock::Tick(int count) {
    for (int i = 0; i < count; ++i)
        TickAfter(GetInterval());
}

void TManualClock::TickAfter(int elapsed_ms) {
    // At an interval of 16 ms, 40 ms make 40 / 16 = 2 steps, and 5 ms still make 1.
    Dispatch({.Steps = std::max(elapsed_ms / GetInterval(), 1), .ElapsedMs = elapsed_ms});
}

void TManualClock::Advance(int ms) {
    for (; ms > 0; ms -= GetInterval())
        Tick();
}

bool TManualClock::Settle(int limit_ms) {
    for (; limit_ms > 0 && !Idle(); limit_ms -= GetInterval())
        Tick();
    return Idle();
}

TAddCallbackResult TManualClock::AddCallback(const TMethod* method) {
    // Puts WakeCount back on return, so a wake caused by registering leaves no trace in it.
    const ScopedValue uncounted(WakeCount, 0);
    return RefuseCallbacks ? acRefused : TTickDispatcher::AddCallback(method);
}

}  // namespace zazodi::test
