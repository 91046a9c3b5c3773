/*
 * Stores a control's flags twice, in the holder and in its quick canvas, and answers questions
 * about a control from the canvas's copy. Changes from outside go through the virtual
 * SetQuickFlags, whose overrides end up in StoreQuickFlags; that one updates both copies and then
 * marks the paint lists stale if need be.
 */
#include "controls/core/quick_flags.h"

#include "controls/paint/paint_root.h"
#include "controls/paint/quick_canvas.h"

namespace zazodi {
namespace {

// A change in one of these alters what the paint lists around the control must hold; other flags
// leave the lists valid.
constexpr TQuickFlags kShapingPaintLists{qfTransparent, qfNoSelfPaint, qfOverlay};

}  // namespace

void TQuickFlagsHolder::StoreQuickFlags(TControl* self, TQuickFlags flags) {
    // Compared before the old flags are overwritten. Switching qfSolid alone, for example, gives
    // false.
    const bool lists_stale = (flags & kShapingPaintLists) != (quick_flags_ & kShapingPaintLists);
    quick_flags_ = flags;
    if (TQuickControlCanvasEx* const canvas = GetQuickCanvas(self))
        canvas->QuickFlags = flags;
    if (lists_stale)
        InvalidatePaintListsAround(self);
}

void SetControlQuickFlags(TControl* control, TQuickFlags flags) {
    // The holder is not a base of TControl, so the cast goes across the object's bases and gives
    // null for other controls.
    if (auto* const holder = dynamic_cast<TQuickFlagsHolder*>(control))
        holder->SetQuickFlags(flags);
}

TQuickFlags GetQuickFlags(const TControl* control) {
    const TQuickControlCanvasEx* const canvas = GetQuickCanvas(control);
    return canvas ? canvas->QuickFlags : TQuickFlags{};
}

bool IsPaintRoot(const TControl* control) {
    return GetQuickFlags(control).Has(qfPaintRoot);
}

bool IsNonRootQuickControl(const TControl* control) {
    return GetQuickCanvas(control) && !IsPaintRoot(control);
}

bool IsScrollableChild(const TControl* control) {
    return !GetQuickFlags(control).Has(qfNoScroll) && control->Align() == alNone;
}

bool IsTouchHitTestTarget(const TControl* control) {
    return GetQuickFlags(control).HasAll({qfSolid, qfTouchTarget}) && control->Visible() && control->Enabled();
}

}  // namespace zazodi
