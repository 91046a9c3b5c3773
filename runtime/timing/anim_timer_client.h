#pragma once

#include "runtime/timing/method.h"

// Our side of the shared animation clock. Everything here belongs to the user-interface thread.
//
//     AddAnimTimerCallback<&TKnob::SmoothTick>(this);
//     RemoveAnimTimerCallback<&TKnob::SmoothTick>(this);
//     RemoveAnimTimerCallbacksOf(this);
namespace zazodi {

// Null until the first registration.
extern TSharedAnimTimer* SharedAnimTimer;

// The interval last asked for, in milliseconds.
extern int AnimTimerInterval;

// The user's "Smoothing factor": roughly the milliseconds a control takes to follow its value.
extern int SmoothingFactor;

// The share of the remaining distance that a smoothed control covers in one step.
extern float AnimSmoothingCoef;

void StartAnimTimerClient();
void ReleaseSharedAnimTimer();

TSharedAnimTimer& GetSharedAnimTimer();

// With `call_now` the method also runs at once, unless it was registered already. False when the
// clock refused it.
bool AddAnimTimerCallback(const TMethod& method, bool call_now = false);
bool RemoveAnimTimerCallback(const TMethod& method);

template <auto Member>
bool AddAnimTimerCallback(auto* object, bool call_now = false) {
    return AddAnimTimerCallback(MethodOf<Member>(object), call_now);
}

template <auto Member>
bool RemoveAnimTimerCallback(auto* object) {
    return RemoveAnimTimerCallback(MethodOf<Member>(object));
}

bool RemoveAnimTimerCallbacksOf(auto* object) {
    return SharedAnimTimer && SharedAnimTimer->RemoveObject(MethodObject(object));
}

// Reaches the clock only when it has been acquired already.
void SetAnimTimerInterval(int ms);

void WakeAnimTimer();

// For tick methods: whole intervals, and milliseconds, since the previous tick.
int GetAnimTimerSteps();
int GetAnimTimerElapsed();

// For tick methods: this tick's factor in a fade that leaves 1 % of the distance after `duration_ms`.
double AnimTimerDecay(double duration_ms);

// The milliseconds that extra_frames + 1 frames of the display take: positive when desktop
// composition told us, negative when it is an estimate.
int GetAnimFramePeriod(int extra_frames);

}  // namespace zazodi
