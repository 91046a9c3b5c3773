/*
 * Acquires a shared animation clock on first use, registers callbacks with it and derives its tick
 * interval from the display's refresh rate. AcquireSharedAnimTimer comes from the font-cache
 * library, so that must be loaded before anything here that needs the clock. Removing a callback,
 * waking and setting the interval do not create a clock that is not there yet.
 */
#include "runtime/timing/anim_timer_client.h"

#include "base/win32.h"

#include <dwmapi.h>

#include <cstdlib>
#include <optional>
#include <utility>

#include "base/numeric.h"
#include "runtime/font_cache_library.h"
#include "runtime/os_functions.h"
#include "runtime/tools/smoothing.h"

namespace zazodi {

TSharedAnimTimer* SharedAnimTimer = nullptr;
int AnimTimerInterval = 16;
int SmoothingFactor = 128;
float AnimSmoothingCoef = 1;

namespace {

// The default factor of 128 gives 128 * 1.07421875 = 137.5 ms.
constexpr double kSmoothingMsPerFactor = 1.07421875;

constexpr int kShortestFrameMs = 8;
constexpr int kLongestFrameMs = 20;
constexpr DWORD kLowestUsableHz = 50;
constexpr DWORD kHalvedFromHz = 120;
constexpr double kFallbackFrameMs = 1000.0 / 60;

// A whole number that is odd comes out one lower, which errs on the side of ticking in time.
int RoundDown(double ms) {
    return Round(ms - kJustBelowHalf);
}

// The length of that many frames in whole milliseconds, doubled until a frame lasts at least 8 ms.
// At 144 Hz one frame is 6.94 ms, rounded down to 6 and doubled to 12. At 30 Hz it is 33, above
// the limit of 20, so there is no answer and the caller estimates.
std::optional<int> CompositionPeriod(int frames) {
    DWM_TIMING_INFO timing{};
    if (!IsCompositionEnabled() || FAILED(GetCompositionTimingInfo(nullptr, timing)) ||
        timing.rateRefresh.uiNumerator == 0)
        return std::nullopt;
    int period = RoundDown(frames * 1000.0 * timing.rateRefresh.uiDenominator / timing.rateRefresh.uiNumerator);
    // Zero must leave here, since doubling it in the loop below would never end.
    if (period <= 0)
        return std::nullopt;
    while (period < kShortestFrameMs * frames)
        period *= 2;
    return period <= kLongestFrameMs * frames ? std::optional(period) : std::nullopt;
}

double EstimatedFrameMs() {
    DEVMODEW mode{.dmSize = sizeof mode};
    // A driver may report 0 or 1 for the hardware's default rate; the lower limit catches these
    // too.
    if (!EnumDisplaySettingsW(nullptr, ENUM_CURRENT_SETTINGS, &mode) || mode.dmDisplayFrequency < kLowestUsableHz)
        return kFallbackFrameMs;
    DWORD frequency = mode.dmDisplayFrequency;
    // 144 Hz is halved once to 72, and 240 Hz twice to 60.
    while (frequency >= kHalvedFromHz)
        frequency /= 2;
    return 1000.0 / frequency;
}

}  // namespace

void StartAnimTimerClient() {
    // The sign only tells a measured period from an estimated one; the clock needs the length.
    SetAnimTimerInterval(std::abs(GetAnimFramePeriod(0)));
}

void ReleaseSharedAnimTimer() {
    if (SharedAnimTimer)
        std::exchange(SharedAnimTimer, nullptr)->Release();
}

TSharedAnimTimer& GetSharedAnimTimer() {
    if (!SharedAnimTimer)
        SharedAnimTimer = AcquireSharedAnimTimer();
    return *SharedAnimTimer;
}

bool AddAnimTimerCallback(const TMethod& method, bool call_now) {
    const TAddCallbackResult answer = GetSharedAnimTimer().AddCallback(&method);
    // A method that the clock refused still runs this once.
    if (call_now && answer != acAlreadyRegistered)
        method.Code(method.Object);
    return answer != acRefused;
}

bool RemoveAnimTimerCallback(const TMethod& method) {
    return SharedAnimTimer && SharedAnimTimer->RemoveCallback(&method);
}

void SetAnimTimerInterval(int ms) {
    AnimTimerInterval = ms;
    if (SharedAnimTimer)
        SharedAnimTimer->SetInterval(ms);
    // A factor of 0 leaves nothing of the distance, so the coefficient is 1 and controls jump to
    // their value. SmoothingFactor is read only here: after changing it, call this again to
    // refresh the coefficient.
    const double left = SmoothingFactor > 0 ? OnePercentDecay(ms, SmoothingFactor * kSmoothingMsPerFactor) : 0;
    AnimSmoothingCoef = static_cast<float>(1 - left);
}

void WakeAnimTimer() {
    if (SharedAnimTimer)
        SharedAnimTimer->Wake();
}

int GetAnimTimerSteps() {
    return GetSharedAnimTimer().GetTickSteps();
}

int GetAnimTimerElapsed() {
    return GetSharedAnimTimer().GetElapsedMs();
}

double AnimTimerDecay(double duration_ms) {
    // Without a duration the fade ends at once, and the clock is not touched.
    return duration_ms > 0 ? OnePercentDecay(GetAnimTimerElapsed(), duration_ms) : 0;
}

int GetAnimFramePeriod(int extra_frames) {
    const int frames = extra_frames + 1;
    if (const std::optional<int> period = CompositionPeriod(frames))
        return *period;
    // Multiplying before rounding loses less: two frames at 60 Hz give -33, not twice -16.
    return -RoundDown(EstimatedFrameMs() * frames);
}

}  // namespace zazodi
