#include "controls/paint/invalidation.h"

#include <utility>

#include "controls/core/control_tools.h"
#include "controls/paint/paint_list.h"
#include "controls/paint/paint_root.h"
#include "controls/paint/regions.h"
#include "graphics/dib_types.h"
#include "runtime/tools/rect_tools.h"

namespace zazodi {
namespace {

constexpr UINT kRootOnly = RDW_INVALIDATE | RDW_NOCHILDREN;

bool CanShow(const TWinControl* root) {
    return root && root->HandleAllocated() && root->Visible();
}

void RedrawRect(const TWinControl* control, const TRect& rect, UINT flags) {
    const RECT corners = ToRECT(rect);
    if (!rect.Empty())
        RedrawWindow(control->WindowHandle(), &corners, nullptr, flags);
}

// All of `rect` while there is no list to go by.
TVisiblePart VisiblePart(TWinControl* root, const TWinControl* parent, const TControl* child, const TRect& rect) {
    const TQuickPaintList* const list = GetPaintList(parent);
    if (!list || !IsPaintListReady(root))
        return {rect};
    return list->GetVisibleRegion(child, rect);
}

}  // namespace

void InvalidateControlArea(const TControl* control) {
    TPoint offset;
    const TWinControl* const root = FindPaintRootAbove(control, offset);
    if (CanShow(root))
        RedrawRect(root, control->GetRect_Outside().Moved(offset), kRootOnly);
}

void InvalidateInPaintRoot(TWinControl* parent, const TControl* child, const TRect& rect) {
    TPoint offset;
    TWinControl* const root = FindPaintRoot(parent, offset);
    if (!CanShow(root))
        return;
    const TVisiblePart part =
        root->ControlState.Has(csPaintCopy) ? TVisiblePart{rect} : VisiblePart(root, parent, child, rect);
    if (part.Region) {
        MoveRegion(part.Region.get(), offset);
        RedrawWindow(root->WindowHandle(), nullptr, part.Region.get(), kRootOnly);
    } else {
        RedrawRect(root, part.Bounds.Moved(offset), kRootOnly);
    }
}

void InvalidateControlRect(TWinControl* control, const TRect& rect) {
    if (!control->HandleAllocated())
        return;
    const TRect inside = ClippedRect(control->GetRect_Outside(), rect);
    if (IsPaintedByRoot(control))
        InvalidateInPaintRoot(control->Parent(), control, inside.Moved(GetControlPos(control)));
    else
        RedrawRect(control, inside, RDW_INVALIDATE);
}

void ClipToVisible(TWinControl* control, TRect& rect) {
    if (!IsPaintedByRoot(control))
        return;
    const TPoint pos = GetControlPos(control);
    rect = VisiblePart(FindPaintRoot(control), control->Parent(), control, rect.Moved(pos)).Bounds.Moved(-pos);
}

void SetPaintAlpha(TControl* control, int alpha) {
    const int old = std::exchange(control->PaintAlpha, alpha);
    if (old == alpha)
        return;
    const bool crossed = (old < kFullAlpha) != (alpha < kFullAlpha) || (old <= 0) != (alpha <= 0);
    // A window may hold opaque children, whatever its style says.
    if (crossed && (control->ControlStyle.HasAny({csOpaque, csAcceptsControls}) || control->AsWinControl()))
        InvalidateParentPaintList(control);
    InvalidateControlArea(control);
}

}  // namespace zazodi
