#pragma once

#include "controls/button/sys_command_target.h"
#include "controls/core/quick_flags.h"
#include "controls/paint/quick_canvas.h"
#include "forms/framed/wp_options.h"
#include "framework/forms/form.h"

namespace zazodi {

// A maximum content size of this much, scaled, means that there is none.
inline constexpr int kUnboundedSize = 8192;

// The base of every form that draws its own frame. It is a paint root.
//
// The content is what lies inside the frame. MinMax, SizingSnap and CaptionSize are content sizes.
class TCustomWPForm : public TForm, public TQuickFlagsHolder, public ISysCommandTarget {
public:
    TCustomWPForm() : TQuickFlagsHolder(qfSolid) {}

    TQuickControlCanvasEx& QuickCanvas() const { return *static_cast<TQuickControlCanvasEx*>(Canvas()); }
    // What Paint draws into; null outside painting.
    TDIB* PaintDIB() const { return QuickCanvas().DIB; }
    const TDispMetrics& Metrics() const { return *QuickCanvas().Metrics; }
    // Both leave out what the children cover.
    void InvalidateFormRect(const TRect& rect);
    void InvalidateForm();

    // --- The frame, as a thickness for each side

    // That of the normal state. Setting it leaves the content in place.
    const TRect& WindowBorder() const { return window_border_; }
    virtual void SetWindowBorder(const TRect& value);
    // The one in effect.
    const TRect& NCBorder() const { return nc_border_; }

    // --- Size limits

    // Left and Top are the least width and height, Right and Bottom the greatest.
    const TRect& MinMax() const { return min_max_; }
    // Limits the maximum to "unbounded", and makes the minimum the CaptionSize.
    void SetMinMax(const TRect& value);
    void SetDirectMinMax(const TRect& value) { min_max_ = value; }
    void ResetMinMax();
    void FixSizeToContent();
    bool WidthFixed() const { return min_max_.Left == min_max_.Right; }
    bool HeightFixed() const { return min_max_.Top == min_max_.Bottom; }
    bool IsSizable() const { return !Maximized() && !(WidthFixed() && HeightFixed()); }
    bool HasUnboundedSize() const { return min_max_.Right >= kUnboundedSize && min_max_.Bottom >= kUnboundedSize; }
    // The nearest allowed content size that is no larger, or the minimum.
    int QuantiseWidth(int width) const;
    int QuantiseHeight(int height) const;
    // Applies the limits to a window size.
    bool CanResize(int& width, int& height) override;

    // --- The content's place. An x or y of MaxInt leaves that coordinate alone.

    // In the form's client coordinates.
    virtual TRect GetContentRect() const;
    // In the coordinates of BoundsRect.
    TRect GetContentBounds() const;
    void SetContentBounds(int x, int y, int width, int height);
    // As it would be if the form were neither maximised nor rolled up. Answers wsMaximized or wsNormal.
    TWindowState GetRestoredContentBounds(TRect& bounds) const;
    void SetRestoredContentBounds(int x, int y, int width, int height);
    // Keeps enough of a window of this size within reach of the mouse.
    virtual void ConstrainPosition(int& x, int& y, int width, int height);

    // --- Rolling up and maximising

    bool Captionized() const;
    void SetCaptionized(bool value) { Captionize(value, false); }
    virtual void Captionize(bool value, bool keep_right);
    bool Maximized() const { return WindowState() == wsMaximized; }
    virtual void SetMaximized(bool value);
    void ToggleCaptionized(bool keep_right) final { Captionize(!Captionized(), keep_right); }
    void ToggleMaximized() final { SetMaximized(!Maximized()); }
    // What Windows says, which a hidden form does not follow yet.
    bool IsPlacementMaximized() const;

    // --- Input and activation

    void SetQuickFlags(TQuickFlags flags) override;
    // Whether the form takes the mouse: the setting, and what holds at the moment.
    bool Solid() const { return QuickFlags().Has(qfSolid); }
    void SetSolid(bool value) { SetQuickFlag(qfSolid, value); }
    virtual bool IsSolid() const { return Solid(); }
    void ShowNoActivate();
    virtual bool CanBeLastActive() const { return Visible(); }
    virtual void NoteActivation();
    // Focuses a form that lies in a parent control.
    virtual void ActivateEmbedded();
    // Hands the focus of such a form to its topmost visible sibling.
    void FocusSibling();

    void ChangeScale(int m, int d) override;
    void MouseWheelHandler(TMessage& message) override;
    void DoGetGestureOptions(TInteractiveGestures& gestures, TInteractiveGestureOptions& options) override;

    TWPControlOptions Options{wpPlainBackground, wpMovable};
    // The steps in which the content is sized; anything below 1 counts as 1.
    TPoint SizingSnap{1, 1};
    // The content size when rolled up.
    TPoint CaptionSize;
    // The form is shown and raised without being activated.
    bool NoActivate = false;

protected:
    void SetUp() override;
    void TearDown() override;

    virtual void FrameChanged();
    // Chooses the frame in effect; `normal` is false while minimised or maximised.
    virtual void ApplyBorder(bool normal);
    virtual void UpdateWindowStyle();
    // Remembers the content size to roll back to.
    virtual void StoreExpandedSize();
    bool InNormalState() const { return normal_; }
    // True during ChangeScale, when sizes and limits do not fit each other yet.
    bool Scaling() const { return ControlState.Has(csPaintCopy); }
    // Neither maximised nor of fixed size, and with a frame to take hold of.
    bool HasSizingFrame() const { return IsSizable() && nc_border_ != TRect{}; }
    void StoreWindowBorder(const TRect& value) { window_border_ = value; }

    void CreateWindowHandle(const TCreateParams& params) override;
    void DestroyWnd() override;
    TRect FrameInsets() const override;
    bool ActivatesOnShow() const override { return !NoActivate; }
    void UpdateGlassFrame() override {}
    void AlignControls(TControl* changed, TRect& area) override;
    void ConstrainedResize(TSizeLimits&) override {}
    void SetZOrder(bool topmost) override;
    void SetZOrderPosition(int position) override;

    void Dispatch(TMessage& message) override;
    void WMPaint(TMessage& message) override;
    void WMEraseBkgnd(TMessage& message) override { message.Result = 1; }
    void WMNCCalcSize(TMessage& message) override;
    void WMNCHitTest(TMessage& message) override;
    void WMGetMinMaxInfo(TMessage& message) override;
    void WMSizing(TMessage& message) override;
    void WMWindowPosChanging(TMessage& message) override;
    void WMWindowPosChanged(TMessage& message) override;
    void WMSetCursor(TMessage& message) override;
    void WMGestureNotify(TMessage& message) override;
    void WMTouch(TMessage& message) override;
    void WMTouchHitTesting(TMessage& message) override;
    void CMControlChange(TMessage& message) override;
    void CMShowingChanged(TMessage& message) override;

    // The frame while minimised or maximised.
    TRect MaximizedBorder;
    // Set when a top-level form with a frame appears, for a descendant that paints it as non-client area.
    bool FramePaintPending = false;

private:
    static constexpr UINT kUnlockParentMessage = WM_USER + 0x16C;

    WINDOWPLACEMENT Placement() const;
    void SetPlacement(WINDOWPLACEMENT placement);
    TRect MaximizedBounds(const TRect& requested) const;
    TSize SmallestWindowSize() const;
    TSize LargestWindowSize() const;
    int HitTestFrame(TPoint window_point) const;
    TRect ScreenRect() const;
    void UnlockParent();

    TRect window_border_;
    TRect nc_border_;
    TRect min_max_{0, 0, kUnboundedSize, kUnboundedSize};
    TSize expanded_size_;
    bool normal_ = true;
    bool parent_locked_ = false;
};

// Null once that form has been hidden or destroyed.
inline TCustomWPForm* LastActiveWPForm = nullptr;

// To which forms ConstrainPosition applies.
enum TKeepOnScreenKind { ksTopLevel, ksEmbedded };
inline constexpr TFlags<TKeepOnScreenKind> KeepFormsOnScreen{ksTopLevel, ksEmbedded};

// Windows activates only top-level windows, so forms in a parent control are told by hand.
void DeactivateEmbeddedForm(TCustomWPForm* form);
void DeactivateEmbeddedSiblings(TWinControl* parent, const TCustomWPForm* except);

}  // namespace zazodi
