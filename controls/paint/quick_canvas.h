#pragma once

#include <memory>

#include "controls/core/quick_flags.h"
#include "controls/metrics/disp_metrics.h"
#include "framework/controls/control_canvas.h"

namespace zazodi {

class TDIB;
class TQuickPaintList;
class TWinControl;

// The canvas of every quick control and form. It is what makes a control known to the paint engine.
class TQuickControlCanvasEx final : public TControlCanvas {
public:
    explicit TQuickControlCanvasEx(TControl& control);
    ~TQuickControlCanvasEx() override;

    // Null until PaintListNeeded.
    TQuickPaintList* PaintList() const { return paint_list_.get(); }
    TQuickPaintList& PaintListNeeded();

    // The bitmap to draw into during Paint.
    TDIB* DIB = nullptr;
    TQuickFlags QuickFlags;
    const TDispMetrics* Metrics = &DefaultMetrics;
    // True in the second Paint of a control with qfOverlay.
    bool OverlayPass = false;

private:
    std::unique_ptr<TQuickPaintList> paint_list_;
};

// Replaces the control's canvas.
void InstallQuickCanvas(TControl* control);
// Null for a control that has none.
TQuickControlCanvasEx* GetQuickCanvas(const TControl* control);

// DefaultMetrics for a control without a quick canvas.
const TDispMetrics& GetControlMetrics(const TControl* control);
// Points the control and everything in it at `metrics`, without scaling anything.
void PropagateMetrics(TControl* control, const TDispMetrics& metrics);
// These also scale a tree that was laid out for 96 PPI, once.
void AdoptMainMetrics(TWinControl* control);
void AdoptPopupMetrics(TWinControl* control);

}  // namespace zazodi
