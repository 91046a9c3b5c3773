#pragma once

#include "companions/fontcache/clock/tick_dispatcher.h"

namespace zazodi::test {

// Stands in for the shared animation clock while it lives, at 16 ms, and ticks only when told to.
// Declare it before the objects that animate, so that it outlives them.
class TManualClock final : public TTickDispatcher {
public:
    TManualClock();
    TManualClock(const TManualClock&) = delete;
    TManualClock& operator=(const TManualClock&) = delete;
    ~TManualClock();

    // Punctual ticks.
    void Tick(int count = 1);
    // One tick that comes this long after the last; its steps are the whole intervals in that time.
    void TickAfter(int elapsed_ms);
    // Punctual ticks until at least this much time has gone by.
    void Advance(int ms);
    // Ticks until nothing is registered. False when something still is after `limit_ms`.
    bool Settle(int limit_ms = 60'000);

    bool Idle() const { return CallbackCount() == 0; }

    void AddRef() override {}
    void Release() override { RemoveAll(); }
    void Wake() override { ++WakeCount; }

    TAddCallbackResult AddCallback(const TMethod* method) override;

    // Calls of Wake, beside those that registering makes.
    int WakeCount = 0;
    bool RefuseCallbacks = false;

private:
    TSharedAnimTimer* replaced_clock_;
    int replaced_interval_;
};

}  // namespace zazodi::test
