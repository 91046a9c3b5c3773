#pragma once

#include "runtime/timing/method.h"

// The one timer behind every held button and arrow. Whoever starts it takes it over.
//
//     StartRepeatTimer<&TScroller::RepeatStep>(400, this);
namespace zazodi {

// A running timer begins a new period only when the interval changes.
void StartRepeatTimer(int interval_ms, const TMethod& handler);

// Each answers false, and leaves the timer running, when it serves someone else.
bool StopRepeatTimer(const TMethod& handler);
bool StopRepeatTimerOf(TComponent* control);

template <auto Member>
void StartRepeatTimer(int interval_ms, auto* control) {
    StartRepeatTimer(interval_ms, MethodOf<Member>(control));
}

template <auto Member>
bool StopRepeatTimer(auto* control) {
    return StopRepeatTimer(MethodOf<Member>(control));
}

void FreeRepeatTimer();

}  // namespace zazodi
