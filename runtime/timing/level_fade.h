#pragma once

#include "runtime/timing/anim_timer_client.h"

namespace zazodi {

// How a level glides between 0 and 1.
struct TLevelFade {
    // Until 1 % of the way is left.
    double RiseMs;
    double FallMs;
    // From this near, the level jumps to its end.
    float CloseEnough;
};

constexpr float LevelOf(bool on) {
    return on ? 1 : 0;
}

// For tick methods: the level after this tick.
inline float Faded(float level, bool rising, const TLevelFade& fade) {
    if (rising) {
        level = static_cast<float>((level - 1) * AnimTimerDecay(fade.RiseMs) + 1);
        return level >= 1 - fade.CloseEnough ? 1 : level;
    }
    level = static_cast<float>(level * AnimTimerDecay(fade.FallMs));
    return level <= fade.CloseEnough ? 0 : level;
}

}  // namespace zazodi
