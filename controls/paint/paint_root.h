#pragma once

#include "framework/controls/win_control.h"

// A paint root paints itself and the quick controls in it into one bitmap, from lists that are built when next needed
// after any change of layout.
namespace zazodi {

class TQuickPaintList;

void SetPaintRoot(TWinControl* control, bool on);

// The nearest root at or above the control, with the control's position in it added to `offset`. Without any root, the
// control itself.
TWinControl* FindPaintRoot(TWinControl* control, TPoint& offset);
TWinControl* FindPaintRoot(TWinControl* control);
// The same, starting at the parent; null without one.
TWinControl* FindPaintRootAbove(const TControl* control, TPoint& offset);
// True for a quick control that a root above it paints.
bool IsPaintedByRoot(TWinControl* control);
// True when the control, or a parent below its root, is faded: its pixels then hold some of what lies below it, and
// cannot be moved on the screen.
bool IsFadedInRoot(TWinControl* control);

// Null when the control has none.
TQuickPaintList* GetPaintList(const TControl* control);

// Mark the list of the control's root, or of its parent's root, for rebuilding.
void InvalidatePaintList(TWinControl* control);
void InvalidateParentPaintList(const TControl* control);
// Every list that the control's place and shape bear on: its own and its parent's.
void InvalidatePaintListsAround(TControl* control);

// These three take a root.
void UpdatePaintList(TWinControl* control);
void EnsurePaintListBuilt(TWinControl* control);
// Builds the list if it may; false when there is none to go by.
bool IsPaintListReady(TWinControl* control);

// Between these, the root's list is locked and the control's children are not aligned.
void BeginPaintListUpdate(TWinControl* control);
void EndPaintListUpdate(TWinControl* control);

// Only locks the list of the control's root, until the scope is left.
class [[nodiscard]] ScopedPaintListLock {
public:
    explicit ScopedPaintListLock(TWinControl* control);
    ScopedPaintListLock(const ScopedPaintListLock&) = delete;
    ScopedPaintListLock& operator=(const ScopedPaintListLock&) = delete;
    ~ScopedPaintListLock();

private:
    TWeakRef<TWinControl> root_;
};

}  // namespace zazodi
