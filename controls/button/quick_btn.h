#pragma once

#include "controls/button/custom_quick_btn.h"

namespace zazodi {

// A toggle button, or without StayDown a push button. Its Value is 1 while it is Down.
class TQuickBtn : public TCustomQuickBtn {
public:
    bool StayDown() const { return Options2().Has(tbStayDown); }
    void SetStayDown(bool value) { SetOptions2(Options2().With(tbStayDown, value)); }

    void SetDown(bool value) override {
        TCustomQuickBtn::SetDown(value);
        CopyDownToValue();
    }
};

}  // namespace zazodi
