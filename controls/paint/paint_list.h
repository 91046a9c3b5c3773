#pragma once

#include "base/handles.h"
#include "framework/controls/win_control.h"
#include "runtime/containers/quick_list.h"

namespace zazodi {

enum class TPaintKind {
    GraphicChild = 0,
    WindowedChild = 1,  // painted from its own list
    Self = 2,
    Overlay = 14,
};

// Where one control can be seen, in the coordinates of the list's owner.
struct TPaintEntry {
    TWeakRef<TControl> Control;
    TPoint Offset;
    TRect Bounds;
    // Null when all of Bounds is visible.
    UniqueRegion Region;
    TPaintKind Kind = TPaintKind::GraphicChild;
};

// The visible part of a rectangle: nothing, Bounds, or a region within Bounds.
struct TVisiblePart {
    TRect Bounds;
    UniqueRegion Region;
};

// What a windowed control and its direct children have to paint, topmost first.
class TQuickPaintList : public TBufList<TPaintEntry> {
public:
    // Empties the list and marks it built. The records are kept for the next build.
    void Reset();
    // Enters the part of `rect` that lies in `uncovered`, and takes out of that what the control paints opaquely.
    void AddEntry(TControl* control, TPoint offset, const TRect& rect, HRGN uncovered, TPaintKind kind);

    const TPaintEntry* FindEntry(const TControl* control) const;
    TVisiblePart GetVisibleRegion(const TControl* control, const TRect& rect) const;

    bool Built = false;
    // Above 0 the layout is changing: invalidation neither rebuilds the list nor goes by it.
    int UpdateLock = 0;
    // While the list is being painted from, it is not rebuilt.
    bool Painting = false;
    // The root's window without the child windows that paint themselves; null when there are none.
    UniqueRegion BaseClip;
};

// Builds the lists of `control` and of the windowed quick controls in it. `uncovered` and `rect` are what is left of
// the control to paint, in its coordinates; `base_clip` is null for the outermost call.
void BuildPaintList(TWinControl* control, HRGN base_clip, HRGN uncovered, const TRect& rect);

}  // namespace zazodi
