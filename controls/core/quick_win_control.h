#pragma once

#include "controls/core/quick_control_base.h"

namespace zazodi {

// Where the right and bottom of the children's extents start from.
enum class TExtentsMode { Exact = 0, AtLeastZero = 1 };

// A window that keeps the paint lists up to date as it and its children change. It has no canvas; controls that draw
// derive from TQuickCustomControl.
class TQuickWinControl : public TQuickControlBase<TWinControl> {
public:
    void SetQuickFlags(TQuickFlags flags) override;
    bool NoFlicker() const { return QuickFlags().Has(qfBuffered); }
    void SetNoFlicker(bool value) { SetQuickFlag(qfBuffered, value); }
    void MakeTransparent(bool solid);

    // With the children.
    void Invalidate() override;
    // Only where the control's own painting shows.
    void InvalidateAreaInRoot(const TRect& rect);
    void InvalidateInRoot();

    void SetParent(TWinControl* parent) override;
    void SetBounds(int left, int top, int width, int height) override;
    // Around the visible children that scroll. Without any, Left and Top are MaxInt.
    TRect GetChildExtents(TExtentsMode mode) const;

    void RemoveFocus();

protected:
    TQuickWinControl() : TQuickControlBase(qfSolid) {}

    virtual void UpdateWindowStyle();
    void CreateParams(TCreateParams& params) override;
    void CreateWindowHandle(const TCreateParams& params) override;
    void AlignControls(TControl* changed, TRect& area) override;
    TRect GetControlExtents() const override { return GetChildExtents(TExtentsMode::AtLeastZero); }
    void SetZOrderPosition(int position) override;

    void WMEraseBkgnd(TMessage& message) override;
    void WMCaptureChanged(TMessage& message) override;
    void WMTouch(TMessage& message) override;
    void WMGestureNotify(TMessage& message) override;
    void CMVisibleChanged(TMessage& message) override;
    void CMControlChange(TMessage& message) override;
    void CMParentTabletOptionsChanged(TMessage& message) override;

private:
    void MoveWindowTo(const TRect& bounds);
    void PlaceInRootChanged();
};

}  // namespace zazodi
