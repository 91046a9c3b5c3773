/*
 * Finds the root that paints a control and keeps track of whether that root's paint list is still
 * good. Changes of layout only clear Built on the root's list; the rebuild waits until
 * EnsurePaintListBuilt or IsPaintListReady asks for it. UpdateLock is a count on the same list, so
 * locks can nest, and while it is above 0 IsPaintListReady refuses the list.
 */
#include "controls/paint/paint_root.h"

#include "controls/core/control_tools.h"
#include "controls/paint/paint_list.h"
#include "controls/paint/quick_canvas.h"
#include "controls/paint/regions.h"
#include "graphics/dib_types.h"

namespace zazodi {
namespace {

// Null when the root is no quick control.
TQuickPaintList* PaintListNeeded(const TWinControl* root) {
    // Creates the list if the canvas has none yet, unlike GetPaintList.
    TQuickControlCanvasEx* const canvas = GetQuickCanvas(root);
    return canvas ? &canvas->PaintListNeeded() : nullptr;
}

void ChangeUpdateLock(const TWinControl* root, int by) {
    if (TQuickPaintList* const list = PaintListNeeded(root))
        list->UpdateLock += by;
}

}  // namespace

void SetPaintRoot(TWinControl* control, bool on) {
    const TQuickFlags flags = GetQuickFlags(control);
    // Turning the root off leaves qfBuffered as it is.
    const TQuickFlags wanted = on ? flags + TQuickFlags{qfPaintRoot, qfBuffered} : flags - qfPaintRoot;
    if (wanted == flags)
        return;
    // Done before and after the change, because the flag decides which root the search ends at:
    // the control itself or one above it.
    InvalidatePaintList(control);
    SetControlQuickFlags(control, wanted);
    InvalidatePaintList(control);
}

// The way is summed apart, so that `offset` stays untouched when no root is found. A control at
// (5, 5) in a panel at (10, 20) in the root adds (15, 25); the root's own position is not counted.
TWinControl* FindPaintRoot(TWinControl* control, TPoint& offset) {
    TPoint way;
    for (TWinControl* candidate = control; candidate; candidate = candidate->Parent()) {
        if (IsPaintRoot(candidate)) {
            offset = offset + way;
            return candidate;
        }
        way = way + GetControlPos(candidate);
    }
    return control;
}

TWinControl* FindPaintRoot(TWinControl* control) {
    TPoint offset;
    return FindPaintRoot(control, offset);
}

TWinControl* FindPaintRootAbove(const TControl* control, TPoint& offset) {
    if (!control->Parent())
        return nullptr;
    offset = offset + GetControlPos(control);
    return FindPaintRoot(control->Parent(), offset);
}

bool IsPaintedByRoot(TWinControl* control) {
    // FindPaintRoot also returns the control when there is no root at all, so one comparison
    // covers both cases.
    return GetQuickCanvas(control) && FindPaintRoot(control) != control;
}

bool IsFadedInRoot(TWinControl* control) {
    // The root's own PaintAlpha is not looked at.
    for (const TWinControl* const root = FindPaintRoot(control); control != root; control = control->Parent()) {
        if (control->PaintAlpha < kFullAlpha)
            return true;
    }
    return false;
}

TQuickPaintList* GetPaintList(const TControl* control) {
    const TQuickControlCanvasEx* const canvas = GetQuickCanvas(control);
    return canvas ? canvas->PaintList() : nullptr;
}

void InvalidatePaintList(TWinControl* control) {
    if (TQuickPaintList* const list = PaintListNeeded(FindPaintRoot(control)))
        list->Built = false;
}

void InvalidateParentPaintList(const TControl* control) {
    if (control->Parent())
        InvalidatePaintList(control->Parent());
}

void InvalidatePaintListsAround(TControl* control) {
    // When the control is a root itself, the search from its parent would miss this list.
    if (TQuickPaintList* const own = GetPaintList(control))
        own->Built = false;
    InvalidateParentPaintList(control);
}

void UpdatePaintList(TWinControl* control) {
    const TQuickPaintList* const list = GetPaintList(control);
    if (!control->HandleAllocated() || (list && list->Painting))
        return;
    const TRect outside = control->GetRect_Outside();
    // The null clip marks the outermost call. The region is used up by the build and lives until
    // the call returns.
    BuildPaintList(control, nullptr, MakeRegion(outside).get(), outside);
}

void EnsurePaintListBuilt(TWinControl* control) {
    const TQuickPaintList* const list = GetPaintList(control);
    if (list && !list->Built)
        UpdatePaintList(control);
}

bool IsPaintListReady(TWinControl* control) {
    const TQuickPaintList* const list = GetPaintList(control);
    if (!list || list->UpdateLock > 0)
        return false;
    EnsurePaintListBuilt(control);
    // The build may have been skipped, for want of a window handle or because the list is being
    // painted from, so Built is read again.
    return list->Built;
}

// Begin and End each look the root up, so the control must stay under the same root in between.
// ScopedPaintListLock remembers its root instead.
void BeginPaintListUpdate(TWinControl* control) {
    ChangeUpdateLock(FindPaintRoot(control), +1);
    control->DisableAlign();
}

void EndPaintListUpdate(TWinControl* control) {
    ChangeUpdateLock(FindPaintRoot(control), -1);
    control->EnableAlign();
}

ScopedPaintListLock::ScopedPaintListLock(TWinControl* control) : root_(FindPaintRoot(control)) {
    if (root_)
        ChangeUpdateLock(root_, +1);
}

ScopedPaintListLock::~ScopedPaintListLock() {
    if (root_)
        ChangeUpdateLock(root_, -1);
}

}  // namespace zazodi
