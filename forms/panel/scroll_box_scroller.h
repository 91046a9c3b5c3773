#pragma once

#include "controls/scroller/num_bar.h"

namespace zazodi {

// A vector panel's scroller. The right button moves it, so it opens no menu, not even the panel's.
class TQuickScrollBoxScroller : public TNumBar {
protected:
    void SetUp() override {
        TNumBar::SetUp();
        Touch.SetTabletOptions({toTouchUIForceOff, toFlickFallbackKeys});
    }

    void WMContextMenu(TMessage&) override {}
};

}  // namespace zazodi
