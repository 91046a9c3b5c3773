#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "base/scope_exit.h"
#include "companions/abi/anim_timer.h"

namespace zazodi {

struct TTickTiming {
    int Steps = 1;
    int ElapsedMs = 0;
};

// The half of a clock that keeps the methods and calls them; a subclass decides when. A method may
// add and remove methods, and may run a message loop in which further ticks arrive.
class TTickDispatcher : public TSharedAnimTimer {
public:
    static constexpr int kDefaultIntervalMs = 16;

    std::int32_t GetSkippedTicks() override { return GetTickSteps() - 1; }
    std::int32_t GetTickSteps() override { return timing_ ? timing_->Steps : 1; }
    std::int32_t GetElapsedMs() override { return timing_ ? timing_->ElapsedMs : interval_; }

    std::int32_t GetInterval() override { return interval_; }
    void SetInterval(std::int32_t ms) override { interval_ = std::max(ms, 1); }

    TAddCallbackResult AddCallback(const TMethod* method) override {
        if (!method || !method->Code)
            return acRefused;
        if (IsRegistered(*method))
            return acAlreadyRegistered;
        try {
            entries_.push_back({*method, tick_number_});
        } catch (const std::bad_alloc&) {
            return acRefused;
        }
        Wake();
        return acAdded;
    }

    bool RemoveCallback(const TMethod* method) override {
        return method && RemoveWhere([method](const TEntry& entry) { return entry.Method == *method; });
    }

    bool RemoveObject(void* object) override {
        return RemoveWhere([object](const TEntry& entry) { return entry.Method.Object == object; });
    }

    bool IsRegistered(const TMethod& method) const {
        return std::ranges::find(entries_, method, &TEntry::Method) != entries_.end();
    }

    int CallbackCount() const { return static_cast<int>(entries_.size()); }

protected:
    ~TTickDispatcher() = default;

    // The last method has been removed.
    virtual void BecameIdle() {}

    void RemoveAll() {
        RemoveWhere([](const TEntry&) { return true; });
    }

    // Calls the methods in the order of their registration. The list may change under each call, so
    // the next one is searched for afresh. Those that a nested tick has served are not called again.
    void Dispatch(TTickTiming timing) {
        const ScopedValue in_tick(timing_, timing);
        const std::uint64_t tick = ++tick_number_;
        const auto waiting = [&](const TEntry& entry) { return entry.LastTick < tick && !IsRunning(entry.Method); };
        for (auto next = std::ranges::find_if(entries_, waiting); next != entries_.end();
             next = std::ranges::find_if(entries_, waiting)) {
            next->LastTick = tick;
            const TCall call{next->Method, running_};
            const ScopedValue in_call(running_, &call);
            call.Method.Code(call.Method.Object);
        }
    }

private:
    struct TEntry {
        TMethod Method;
        std::uint64_t LastTick;
    };

    struct TCall {
        TMethod Method;
        const TCall* Outer;
    };

    // A method that waits in a message loop of its own is not entered a second time.
    bool IsRunning(const TMethod& method) const {
        for (const TCall* call = running_; call; call = call->Outer) {
            if (call->Method == method)
                return true;
        }
        return false;
    }

    template <typename Predicate>
    bool RemoveWhere(Predicate doomed) {
        if (std::erase_if(entries_, doomed) == 0)
            return false;
        if (entries_.empty())
            BecameIdle();
        return true;
    }

    std::vector<TEntry> entries_;
    std::optional<TTickTiming> timing_;
    const TCall* running_ = nullptr;
    std::uint64_t tick_number_ = 0;
    int interval_ = kDefaultIntervalMs;
};

}  // namespace zazodi
