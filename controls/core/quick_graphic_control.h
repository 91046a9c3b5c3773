#pragma once

#include "controls/core/quick_control_base.h"

namespace zazodi {

// The base of the windowless custom-drawn controls. To derive: override Paint and draw into PaintDIB(), scaling by
// Metrics(). The control counts as opaque, and must then cover its bounds, until SetTransparent(true).
class TQuickGraphicControl : public TQuickCanvasOwner<TQuickControlBase<TControl>> {
public:
    bool Solid() const { return QuickFlags().Has(qfSolid); }
    void SetSolid(bool value);
    bool PreciseHitTest() const { return QuickFlags().Has(qfPreciseHitTest); }
    void SetPreciseHitTest(bool value) { SetQuickFlag(qfPreciseHitTest, value); }
    bool HotMargins() const { return QuickFlags().Has(qfHotMargins); }
    void SetHotMargins(bool value);

    // Only as far as the control can be seen.
    void InvalidateRect(const TRect& rect);
    void Invalidate() override;
    void Paint() override {}

    void SetBounds(int left, int top, int width, int height) override;
    TRect GetClientRect() const override { return ClientArea; }
    void RequestAlign() override;
    void ChangeScale(int m, int d) override;

protected:
    TQuickGraphicControl() : TQuickCanvasOwner({qfSolid, qfTouchTarget}) {}

    // Sets ClientArea.
    virtual void UpdateClientRect();
    void SetZOrderPosition(int position) override;
    void InvalidateControl() override;

    void WMPaint(TMessage& message) override;
    void WMWindowPosChanged(TMessage& message) override;
    void WMRButtonDown(TMessage& message) override;
    void WMContextMenu(TMessage& message) override;
    void CMVisibleChanged(TMessage& message) override;
    void CMCursorChanged(TMessage& message) override;
    void CMHitTest(TMessage& message) override;
    void CMDesignHitTest(TMessage& message) override;

    // Where the control takes the mouse, in its own coordinates. It may reach beyond the bounds.
    TRect ClientArea;
};

// The windowless control that got the last right-button press; only that one opens its context menu.
inline const TControl* RightClickControl = nullptr;

}  // namespace zazodi
