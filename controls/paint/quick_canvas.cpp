/*
 * Gives controls their quick canvas, which holds the flags, metrics and paint list that the paint
 * code looks up through GetQuickCanvas. Metrics are held by address, so they must outlive the
 * canvases, and that address also tells whether a tree has already been scaled.
 */
#include "controls/paint/quick_canvas.h"

#include "controls/paint/paint_list.h"
#include "controls/paint/paint_root.h"

namespace zazodi {
namespace {

void AdoptMetrics(TWinControl* control, const TDispMetrics& metrics) {
    // Keeps a second call from scaling again. This relies on the control having a quick canvas to
    // remember the metrics.
    if (&GetControlMetrics(control) == &metrics)
        return;
    PropagateMetrics(control, metrics);
    if (metrics.PPI == kBasePPI)
        return;
    const ScopedPaintListLock list_lock(control);
    const ScopedAlignLock align_lock(*control);
    // At 144 PPI against a base of 96, a width of 100 becomes 150.
    control->ScaleBy(metrics.PPI, kBasePPI);
}

}  // namespace

TQuickControlCanvasEx::TQuickControlCanvasEx(TControl& control) : TControlCanvas(&control) {
    if (const auto* const holder = dynamic_cast<const TQuickFlagsHolder*>(&control))
        QuickFlags = holder->QuickFlags();
}

// Defined here because the header only declares TQuickPaintList, and unique_ptr needs the whole
// type to delete it.
TQuickControlCanvasEx::~TQuickControlCanvasEx() = default;

TQuickPaintList& TQuickControlCanvasEx::PaintListNeeded() {
    if (!paint_list_)
        paint_list_ = std::make_unique<TQuickPaintList>();
    return *paint_list_;
}

// The new canvas starts with DefaultMetrics and without a paint list.
void InstallQuickCanvas(TControl* control) {
    control->SetCanvas(std::make_unique<TQuickControlCanvasEx>(*control));
}

TQuickControlCanvasEx* GetQuickCanvas(const TControl* control) {
    return dynamic_cast<TQuickControlCanvasEx*>(control->Canvas());
}

const TDispMetrics& GetControlMetrics(const TControl* control) {
    const TQuickControlCanvasEx* const canvas = GetQuickCanvas(control);
    return canvas ? *canvas->Metrics : DefaultMetrics;
}

void PropagateMetrics(TControl* control, const TDispMetrics& metrics) {
    if (TQuickControlCanvasEx* const canvas = GetQuickCanvas(control))
        canvas->Metrics = &metrics;
    // Goes on through parents that have no quick canvas themselves.
    if (const TWinControl* const parent = control->AsWinControl()) {
        for (TControl* const child : parent->Controls())
            PropagateMetrics(child, metrics);
    }
}

void AdoptMainMetrics(TWinControl* control) {
    AdoptMetrics(control, MainMetrics);
}

void AdoptPopupMetrics(TWinControl* control) {
    AdoptMetrics(control, PopupMetrics);
}

}  // namespace zazodi
