#pragma once

#include "framework/drawing/canvas.h"

namespace zazodi {

class TControl;

// The canvas of a control. While the control paints, it is given the context to paint on. At other
// times it borrows one from the control's window, until the present message has been handled.
class TControlCanvas : public TCanvas {
public:
    explicit TControlCanvas(TControl* control = nullptr) : control_(control) {}
    ~TControlCanvas() override;

    TControl* Control() const { return control_; }
    virtual void SetControl(TControl* control);

    // At most one canvas has a borrowed context at a time.
    static void ReturnBorrowedContext();

protected:
    void CreateHandle() override;

private:
    TControl* control_;
};

// Lends a canvas a device context until the scope is left.
class [[nodiscard]] ScopedCanvasHandle {
public:
    ScopedCanvasHandle(TCanvas& canvas, HDC dc) : canvas_(canvas) { canvas.SetHandle(dc); }
    ScopedCanvasHandle(const ScopedCanvasHandle&) = delete;
    ScopedCanvasHandle& operator=(const ScopedCanvasHandle&) = delete;
    ~ScopedCanvasHandle() { canvas_.SetHandle(nullptr); }

private:
    TCanvas& canvas_;
};

}  // namespace zazodi
