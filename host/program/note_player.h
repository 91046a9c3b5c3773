#pragma once

#include <condition_variable>
#include <mutex>
#include <queue>
#include <thread>

#include "host/hosted_plug.h"

namespace zazodi::host {

// Starts notes on a thread of its own, as a real host's audio engine does.
class TNotePlayer {
public:
    explicit TNotePlayer(THostedPlug& plug);

    void Play(int note);

private:
    void Run(const std::stop_token& stop, THostedPlug& plug);

    std::mutex mutex_;
    std::condition_variable_any notes_waiting_;
    std::queue<int> notes_;
    std::jthread thread_;  // last, so that it is joined before the rest goes
};

}  // namespace zazodi::host
