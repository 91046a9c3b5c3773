#pragma once

#include "framework/controls/win_control.h"

namespace zazodi {

// Asks Windows for WM_TOUCHHITTESTING, on the versions where we use it.
void RegisterForTouchHitTesting(HWND window);

// Answers a WM_TOUCHHITTESTING with the nearest of the rectangles offered; of equally near ones, the last.
class TTouchHitTest {
public:
    explicit TTouchHitTest(const TMessage& message) : input_(message.LParamAs<TOUCH_HIT_TESTING_INPUT>()) {}

    // Empty rectangles are passed over.
    void Evaluate(const TRect& screen_rect);
    // Offers the client rectangles of the windowless children that are touch targets.
    void EvaluateChildTouchProximity(const TWinControl* parent);
    LRESULT Result() const;

private:
    const TOUCH_HIT_TESTING_INPUT* input_;
    TOUCH_HIT_TESTING_PROXIMITY_EVALUATION best_{.score = TOUCH_HIT_TESTING_PROXIMITY_FARTHEST};
};

}  // namespace zazodi
