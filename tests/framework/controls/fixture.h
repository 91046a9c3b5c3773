#pragma once

#include <gtest/gtest.h>

#include "framework/drawing/canvas.h"
#include "framework/forms/form.h"
#include "tests/support/framework/message_pump.h"
#include "tests/support/framework/user_input.h"

namespace zazodi::test {

// A windowless control that fills itself with its colour.
class TBox : public TGraphicControl {
public:
    void Paint() override {
        Canvas()->Brush().SetColor(Color());
        // Deliberately too large: the parent must clip it.
        Canvas()->FillRect(ClientRect().Grown(5, 5));
    }
};

class TPanel : public TCustomControl {
protected:
    void SetUp() override {
        TCustomControl::SetUp();
        ControlStyle.Include(csAcceptsControls);
    }
};

template <typename T>
T* Add(TWinControl* parent, const TRect& bounds = Bounds(10, 10, 50, 20)) {
    T* const control = Create<T>(parent->RootControl());
    control->SetBoundsRect(bounds);
    control->SetParent(parent);
    return control;
}

inline UniqueComponent<TForm> MakeForm() {
    auto form = CreateUnique<TForm>();
    form->SetBorderStyle(TFormBorderStyle::bsNone);
    form->SetBounds(50, 60, 300, 200);
    return form;
}

using TLog = std::vector<std::string>;

// A shown form, and a log for the events of a test.
class FormTest : public testing::Test {
protected:
    void SetUp() override {
        SetCursorPos(0, 0);
        form->Show();
        PumpMessages();
    }

    auto Logs(std::string entry) {
        return [this, entry](auto&&...) { log.push_back(entry); };
    }

    TLog TakeLog() { return std::exchange(log, {}); }

    TLog log;
    UniqueComponent<TForm> form = MakeForm();
};

}  // namespace zazodi::test
