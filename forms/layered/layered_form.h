#pragma once

#include "forms/framed/custom_wp_form.h"
#include "forms/framed/sizing_zone.h"
#include "forms/layered/layered_surface.h"
#include "graphics/dibmp.h"

namespace zazodi {

// The zone by which the whole form is dragged.
inline constexpr int kMoveZone = -2;

// A form with per-pixel alpha. OnPaint draws at least DirtyRect() of BackBuffer, which is then handed to the window
// manager. The window and the buffer reach beyond the content by the outer margins, where the mouse falls through.
class TLayeredForm : public TCustomWPForm {
public:
    // In screen coordinates; never smaller than one pixel.
    const TRect& ContentRect() const { return content_rect_; }
    // A layered window follows only when it is next presented.
    void SetContentRect(const TRect& rect, bool repaint);
    // Fits the buffer to a content of this size. True when that changed it.
    bool ResizeBuffer(int width, int height);
    TPoint ClientToContent(int x, int y) const { return TPoint{x, y} - outer_margins_.TopLeft(); }
    void ConstrainPosition(int& x, int& y, int width, int height) override;

    // Each holds a distance for each side. New outer margins take effect with the next SetContentRect.
    const TRect& OuterMargins() const { return outer_margins_; }
    void SetOuterMargins(int left, int top, int right, int bottom) { outer_margins_ = {left, top, right, bottom}; }
    // The rim of the content by which the form is sized.
    const TRect& SizingMargins() const { return sizing_margins_; }
    void SetSizingMargins(int left, int top, int right, int bottom) { sizing_margins_ = {left, top, right, bottom}; }

    // Above kOpaqueAlpha the form is an ordinary window.
    int Alpha() const { return alpha_; }
    void SetAlpha(int value);
    bool Layered() const { return alpha_ <= kOpaqueAlpha; }

    // What waits to be painted and presented, in the buffer's coordinates.
    const TRect& DirtyRect() const { return dirty_rect_; }
    void Invalidate() override { InvalidateRect(BackBuffer.GetBoundsRect()); }
    void InvalidateRect(const TRect& rect);
    void PaintIfDirty();
    void RepaintAll();
    void Present();
    void PaintWindow(HDC) override { Paint(); }
    void Show() override { SetVisible(true); }

    // kMoveZone, a sizing zone or kNoZone, for a client point.
    virtual int GetSizingZone(int x, int y);
    // kNoZone while the form is not being dragged.
    int DragZone() const { return drag_zone_; }
    bool Dragging() const { return drag_zone_ != kNoZone; }
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

    // Premultiplied.
    TDIBmp BackBuffer{1, 1, 32, TDIBStorage::Section};
    // Scales Alpha; 256 leaves it as it is.
    int AlphaMultiplier = kFullAlpha;
    bool RepaintOnResize = true;
    // Comes before the buffer's size is worked out, so it may change the outer margins.
    TNotifyEvent OnResizing;

protected:
    void SetUp() override;
    void MarkAllDirty() { dirty_rect_ = BackBuffer.GetBoundsRect(); }

    void UpdateWindowStyle() override;
    void CreateWnd() override;
    void DestroyWnd() override;
    void DoShow() override;

    void WMPaint(TMessage& message) override;
    void WMWindowPosChanging(TMessage& message) override;
    void WMWindowPosChanged(TMessage& message) override;
    void WMNCHitTest(TMessage& message) override;
    void WMMouseActivate(TMessage& message) override;
    void WMSetCursor(TMessage& message) override;
    void WMCaptureChanged(TMessage& message) override;

private:
    TRect WindowRect() const;
    void PaintAndPresent();
    void PlaceWindow();
    void BeginDrag(int x, int y);
    TRect MovedContent(TShiftState shift, TPoint pointer);
    TRect SizedContent(TShiftState shift, TPoint pointer);
    void EndDrag();

    TRect content_rect_;
    TRect outer_margins_;
    TRect sizing_margins_;
    TRect dirty_rect_;
    TPoint drag_anchor_;
    int alpha_ = kOpaqueAlpha;
    int drag_zone_ = kNoZone;
    int cursor_zone_ = kNoZone;
    bool presenting_ = false;
};

}  // namespace zazodi
