#include "runtime/timing/repeat_timer.h"

#include "runtime/timing/quick_timer.h"

namespace zazodi {
namespace {

TQuickTimer* repeat_timer = nullptr;
TMethod repeat_handler;

bool StopIf(bool ours) {
    if (!repeat_timer || !ours)
        return false;
    repeat_timer->SetEnabled(false);
    return true;
}

}  // namespace

void StartRepeatTimer(int interval_ms, const TMethod& handler) {
    if (!repeat_timer) {
        repeat_timer = Create<TQuickTimer>(nullptr);
        repeat_timer->NoOverflow = true;
        repeat_timer->OnTimer = [](TComponent*) { repeat_handler.Code(repeat_handler.Object); };
    }
    repeat_timer->SetInterval(interval_ms);
    repeat_handler = handler;
    repeat_timer->SetEnabled(true);
}

bool StopRepeatTimer(const TMethod& handler) {
    return StopIf(repeat_handler == handler);
}

bool StopRepeatTimerOf(TComponent* control) {
    return StopIf(repeat_handler.Object == control);
}

void FreeRepeatTimer() {
    FreeAndNil(repeat_timer);
}

}  // namespace zazodi
