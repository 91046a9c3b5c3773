#pragma once

#include <memory>

#include "controls/core/quick_custom_control.h"
#include "framework/forms/form.h"
#include "graphics/dib.h"

namespace zazodi::test {

// A windowed quick control that fills itself with its Color.
class TPlainPanel : public TExtraQuickCustomControl {
public:
    void Paint() override;

protected:
    void SetUp() override;
};

// A paint root on the screen, in a borderless window of the same size that stays on top:
//     TTestWindow window(200, 100);
//     auto* const wheel = window.Add<TWheel>(Bounds(10, 10, 29, 29));
//     EXPECT_EQ(window.ScreenPixel(24, 24), ...);
class TTestWindow {
public:
    static constexpr TColor kBackground{0x5E5850};

    explicit TTestWindow(int width = 200, int height = 120, TColor background = kBackground);
    ~TTestWindow();

    TForm* Form() const { return form_.get(); }
    TPlainPanel* Root() const { return root_; }

    // The parent is the root unless another is given.
    template <typename T>
    T* Add(const TRect& bounds, TWinControl* parent = nullptr) {
        T* const control = Create<T>(Form());
        control->SetBoundsRect(bounds);
        control->SetParent(parent ? parent : root_);
        return control;
    }

    // Gives everything in the window MainMetrics at this density and scales it. Once, after the controls are added;
    // MainMetrics is put back when the window goes.
    void ScaleTo(int ppi);

    // The box around what waits to be painted.
    TRect PendingUpdate() const;
    // These two let the window paint what is pending and then read the screen. Alpha reads as 255.
    TPixel ScreenPixel(int x, int y) const;
    std::unique_ptr<TDIB> Screenshot() const;

private:
    const TDispMetrics saved_metrics_ = MainMetrics;
    UniqueComponent<TForm> form_;
    TPlainPanel* root_;
};

// The control with whatever lies below and above it, and `margin` more pixels on each side, painted afresh.
std::unique_ptr<TDIB> RenderControl(TControl* control, int margin = 0);

}  // namespace zazodi::test
