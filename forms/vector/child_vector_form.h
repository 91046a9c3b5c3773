#pragma once

#include "forms/vector/vector_form.h"

namespace zazodi {

// A vector form that behaves as a window among windows when it lies in a parent control.
class TChildVectorForm : public TVectorForm {
protected:
    void SetUp() override;
    void WndProc(TMessage& message) override;
    void WMSize(TMessage& message) override;

private:
    void BecomeActiveChild();
};

}  // namespace zazodi
