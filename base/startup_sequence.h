#pragma once

#include <cstddef>
#include <span>

namespace zazodi {

// One service of the library. Either routine may be null.
struct TStartupStep {
    void (*Start)() = nullptr;
    void (*Stop)() = nullptr;
    // When given and false, neither this step nor any later one runs.
    bool (*Precondition)() = nullptr;
};

// Starts a list of steps in order and stops, in reverse, exactly those that were started.
class TStartupSequence {
public:
    constexpr explicit TStartupSequence(std::span<const TStartupStep> steps) : steps_(steps) {}

    // False when a precondition ended the run. A step that throws counts as not started.
    bool Start() {
        for (; started_ < steps_.size(); ++started_) {
            const TStartupStep& step = steps_[started_];
            if (step.Precondition && !step.Precondition())
                return false;
            if (step.Start)
                step.Start();
        }
        return true;
    }

    // After a step has thrown, calling this again goes on with the steps before it.
    void Stop() {
        while (started_ > 0) {
            if (const auto stop = steps_[--started_].Stop)
                stop();
        }
    }

    bool Complete() const { return started_ == steps_.size(); }
    bool Stopped() const { return started_ == 0; }

private:
    std::span<const TStartupStep> steps_;
    std::size_t started_ = 0;
};

}  // namespace zazodi
