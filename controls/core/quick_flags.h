#pragma once

#include "base/flags.h"

namespace zazodi {

class TControl;

enum TQuickFlag {
    qfBuffered,        // paints through a bitmap
    qfClipPerRect,     // Paint runs once for each rectangle of the clip region
    qfNoCanvasDC,      // the canvas gets the bitmap but no device context
    qfTransparent,     // hides nothing of what lies below
    qfPaintRoot,       // paints its descendants too, up to the next root
    qfNoSelfPaint,     // only the children are painted
    qfOverlay,         // Paint runs again after the children, with the canvas's OverlayPass set
    qfEraseBkgnd,      // lets the framework erase the window
    qfDesignHitZone,   // the lower three quarters take a designer's clicks
    qfSolid,           // takes the mouse; otherwise it passes through
    qfTouchTarget,     // attracts a finger that lands near by
    qfPreciseHitTest,  // the control's shape decides what is a hit
    qfNoScroll,        // stays in place when the parent scrolls
    qfHotMargins,      // the margins take the mouse too
    qfNoActivate,      // an embedded form that never takes the focus
};
using TQuickFlags = TFlags<TQuickFlag>;

// What the three kinds of quick control, windowless, windowed and form, have in common.
class TQuickFlagsHolder {
public:
    TQuickFlags QuickFlags() const { return quick_flags_; }
    // An override calls StoreQuickFlags and then applies whatever else follows from them.
    virtual void SetQuickFlags(TQuickFlags flags) = 0;
    void SetQuickFlag(TQuickFlag flag, bool on) { SetQuickFlags(quick_flags_.With(flag, on)); }

protected:
    explicit TQuickFlagsHolder(TQuickFlags flags) : quick_flags_(flags) {}
    ~TQuickFlagsHolder() = default;

    // Also copies them into the quick canvas of `self`, which is this object.
    void StoreQuickFlags(TControl* self, TQuickFlags flags);

private:
    TQuickFlags quick_flags_;
};

// Leaves other than quick controls alone.
void SetControlQuickFlags(TControl* control, TQuickFlags flags);
// Empty for a control without a quick canvas.
TQuickFlags GetQuickFlags(const TControl* control);

bool IsPaintRoot(const TControl* control);
bool IsNonRootQuickControl(const TControl* control);
bool IsScrollableChild(const TControl* control);
bool IsTouchHitTestTarget(const TControl* control);

}  // namespace zazodi
