/*
 * Helps Windows send a finger's touch to the nearest of several targets. Registration asks for
 * hit-test messages; for one of these, the object scores the rectangles offered against the
 * message's input, keeps the best and packs it as the reply. The system functions are pointers
 * that may be null, and without them the steps here do nothing or answer 0.
 */
#include "controls/touch/touch_hit_test.h"

#include "controls/core/quick_flags.h"
#include "runtime/os_functions.h"

namespace zazodi {

void RegisterForTouchHitTesting(HWND window) {
    // A host without a manifest is told 6.2 by every later Windows. One that is told 10.0 is left out.
    const TWindowsVersion version = WindowsVersion;
    if (os::RegisterTouchHitTestingWindow && version.Major >= 6 && version.Minor >= 2)
        os::RegisterTouchHitTestingWindow(window, TOUCH_HIT_TESTING_CLIENT);
}

void TTouchHitTest::Evaluate(const TRect& screen_rect) {
    const RECT corners = ToRECT(screen_rect);
    // Lower scores are nearer, and best_ starts at the farthest.
    TOUCH_HIT_TESTING_PROXIMITY_EVALUATION candidate{};
    if (!screen_rect.Empty() && os::EvaluateProximityToRect &&
        os::EvaluateProximityToRect(&corners, input_, &candidate) && candidate.score <= best_.score)
        best_ = candidate;
}

void TTouchHitTest::EvaluateChildTouchProximity(const TWinControl* parent) {
    for (const TControl* const child : parent->GraphicControls()) {
        if (IsTouchHitTestTarget(child))
            Evaluate(child->GetClientRect().Moved(child->ClientOrigin()));
    }
}

LRESULT TTouchHitTest::Result() const {
    return os::PackTouchHitTestingProximityEvaluation ? os::PackTouchHitTestingProximityEvaluation(input_, &best_) : 0;
}

}  // namespace zazodi
