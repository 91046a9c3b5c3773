#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>

#include "companions/fontcache/clock/tick_dispatcher.h"

namespace zazodi {

// Turns the firings of an imprecise timer into ticks on a fixed grid: at most one for each interval,
// with steps that add up to the time gone by. All times are in milliseconds.
class TTickSchedule {
public:
    constexpr TTickSchedule() = default;
    TTickSchedule(std::int64_t now, int interval) : interval_(interval), last_tick_(now), due_(now + interval) {}

    // Nothing when the timer fired too early for the next tick.
    std::optional<TTickTiming> Advance(std::int64_t now) {
        if (due_ - now > std::min(kLongestLead, interval_ / 4))
            return std::nullopt;
        const std::int64_t skipped = std::max<std::int64_t>(now - due_, 0) / interval_;
        const std::int64_t elapsed = now - last_tick_;
        due_ += (skipped + 1) * interval_;
        last_tick_ = now;
        return TTickTiming{.Steps = static_cast<int>(std::min(skipped, kLongestGap / interval_)) + 1,
                           .ElapsedMs = static_cast<int>(std::min(elapsed, kLongestGap + interval_))};
    }

    // What to set the timer to. Windows rounds a delay up to its own beat of 15.6 ms, so asking for a
    // full 16 would halve the rate: we ask for a little less until that has put us ahead of the grid.
    int Delay(std::int64_t now) const {
        const std::int64_t until_due = due_ - now;
        return static_cast<int>(until_due > interval_ + std::int64_t{1} ? until_due : interval_ - 1);
    }

    // What to set the timer to after a firing that was too early.
    int Remaining(std::int64_t now) const { return static_cast<int>(due_ - now); }

private:
    static constexpr int kLongestLead = 3;
    // Every animation is over by then; a machine that slept must not make the methods loop for hours.
    static constexpr std::int64_t kLongestGap = 2000;

    int interval_ = TTickDispatcher::kDefaultIntervalMs;
    std::int64_t last_tick_ = 0;
    std::int64_t due_ = 0;
};

}  // namespace zazodi
