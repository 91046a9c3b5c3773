/*
 * Gives the form tests a fixture that makes forms and caption bars, plays mouse drags and puts
 * global state back. MakeForm registers each form in a list of weak references, and ShowForm and
 * ShowVectorForm build on it, then show the form and pump messages. TearDown frees the forms that
 * are still alive and restores the metrics, drag threshold and animation level that were saved at
 * construction.
 */
#pragma once

#include <gtest/gtest.h>

#include "controls/metrics/ui_settings.h"
#include "forms/dialogs/new_caption.h"
#include "forms/vector/vector_form.h"
#include "framework/forms/application.h"
#include "tests/support/framework/message_pump.h"
#include "tests/support/framework/user_input.h"
#include "tests/support/runtime/manual_clock.h"

namespace zazodi::test {

// Red is the low byte, so as a TPixel this colour reads 0xFF204060.
inline constexpr TColor kFormColor{0x604020};

// Frees the test's forms, which belong to the application so that they snap to each other.
class FormsTest : public testing::Test {
protected:
    // Hidden, and without the system's frame.
    template <typename T>
    T* MakeForm(const TRect& bounds, TWinControl* parent = nullptr) {
        T* const form = Create<T>(Application);
        // Held weakly because some tests free a form themselves. TearDown then finds an empty
        // reference and skips it.
        forms_.emplace_back(form);
        form->SetBorderStyle(TFormBorderStyle::bsNone);
        form->SetColor(kFormColor);
        form->SetBoundsRect(bounds);
        form->SetParent(parent);
        return form;
    }

    template <typename T>
    T* ShowForm(const TRect& bounds, TWinControl* parent = nullptr) {
        T* const form = MakeForm<T>(bounds, parent);
        form->Show();
        PumpMessages();
        return form;
    }

    // The window is at `bounds` with the frame on.
    TVectorForm* ShowVectorForm(const TRect& bounds, TFrameKind kind = fkSizable) {
        auto* const form = MakeForm<TVectorForm>(bounds);
        form->ApplyFrameKind(kind);
        // ApplyFrameKind grows the window around its content, so the bounds are set a second time.
        form->SetBoundsRect(bounds);
        form->Show();
        PumpMessages();
        return form;
    }

    template <typename T>
    static T* Add(TWinControl* parent, const TRect& bounds) {
        T* const control = Create<T>(parent);
        control->SetBoundsRect(bounds);
        control->SetParent(parent);
        return control;
    }

    static TNewCaption* AddCaptionBar(TCustomForm* form, TNewCaptionStyle style = CS_Normal) {
        TNewCaption* bar = nullptr;
        form->Load([&] {
            bar = Create<TNewCaption>(form);
            bar->SetMargins({});
            bar->SetAlignWithMargins(true);
            bar->SetStyle(style);
            bar->SetParent(form);
        });
        return bar;
    }

    // Goes by screen points, since the control moves meanwhile. The first move only starts the drag.
    static void Drag(TControl* control, TPoint from, TPoint by, TShiftState held = {}) {
        // Fixed before the press. Each later step converts this point back to client coordinates,
        // which shift as the control moves.
        const TPoint end = control->ClientToScreen(from) + by;
        PressMouse(control, from, mbLeft, held);
        for (int step = 0; step < 2; ++step)
            MoveMouse(control, control->ScreenToClient(end), held + ssLeft);
        ReleaseMouse(control, control->ScreenToClient(end), mbLeft, held);
    }

    void TearDown() override {
        for (TComponent* const form : forms_) {
            if (form)
                form->Free();
        }
        MainMetrics = saved_metrics_;
        DragThreshold = saved_threshold_;
        FancyAnimations = saved_animations_;
    }

    TManualClock clock;

private:
    std::vector<TWeakRef<TComponent>> forms_;
    // Base members are initialised before those of a derived fixture, so these copies predate any
    // form that such a fixture makes.
    const TDispMetrics saved_metrics_ = MainMetrics;
    const int saved_threshold_ = DragThreshold;
    const int saved_animations_ = FancyAnimations;
};

}  // namespace zazodi::test
