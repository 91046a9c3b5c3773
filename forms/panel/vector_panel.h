#pragma once

#include <array>
#include <optional>

#include "controls/core/quick_custom_control.h"
#include "forms/panel/panel_options.h"
#include "forms/panel/scroll_box_scroller.h"

namespace zazodi {

using TOnAdjustScroller = std::function<void(TComponent* sender, TNumBar* scroller)>;

// A container with an optional caption tab, border and focus ring, whose content scrolls and which can collapse to its
// caption. A descendant that paints the content itself clears sbScrollChildren, sets HMax and VMax to the content's
// size, and draws it into GetViewRect, moved by -HPos and -VPos.
class TCustomVectorPanel : public TExtraQuickCustomControl {
public:
    using TAxis = TTrackBarOrientation;
    // As HMax or VMax.
    static constexpr int kNoScroller = -1;

    // --- Caption band and collapse

    // Starts one thin line above and to the left of the panel. All zero without a band.
    TRect CaptionRect() const { return caption_rect_; }
    bool Collapsed() const { return collapsed_; }
    void SetCollapsed(bool value);
    // From 0, expanded, to 1.
    float CollapseProgress() const { return collapse_progress_; }
    int ExpandedHeight() const { return expanded_height_; }
    bool IsOverCollapseArrow(int x, int y) const;
    bool IsOverSizerGrip(int x, int y) const;

    // --- Look

    // Makes the three colours below from the properties and from what lies behind the panel.
    void UpdateColors();
    TColor BackColor() const { return back_color_; }
    TColor GradientColor() const { return gradient_color_; }
    TColor CaptionColor() const { return caption_color_; }
    // How far the border and the focus ring reach beyond the bounds.
    int OutsideMargin() const { return outside_margin_; }
    float FocusLevel() const { return focus_level_; }

    // --- Scrolling

    // The size of the content. An axis has a scroller while this is not negative.
    int HMax() const { return axes_[trHorizontal].Max; }
    int VMax() const { return axes_[trVertical].Max; }
    void SetHMax(int value) { SetMax(trHorizontal, value); }
    void SetVMax(int value) { SetMax(trVertical, value); }
    void SetMax(TAxis axis, int value);

    // The offset on display, which glides towards the one that was set.
    int HPos() const { return axes_[trHorizontal].Pos; }
    int VPos() const { return axes_[trVertical].Pos; }
    TPoint ScrollPos() const { return {HPos(), VPos()}; }
    void SetHPos(int value) { SetPos(trHorizontal, value); }
    void SetVPos(int value) { SetPos(trVertical, value); }
    void SetPos(TAxis axis, int value) { ScrollTo(axis, value, smSmooth); }
    void ScrollTo(TAxis axis, int value, TScrollerMoveFlags flags);
    // `rect` is where it would be with both positions at 0.
    void ScrollIntoView(const TRect& rect);
    void StopScrollerSmoothing();
    void StopScrollerInertia();
    // Offers a press at a point of `source`, which may be the panel. True when it pans or has gone to a scroller.
    bool PanMouse(TControl* source, TMouseButton button, TShiftState shift, int x, int y);
    bool Panning() const { return panning_; }

    // Below the caption and clear of the scrollers; the view runs on under those that can be seen through.
    virtual TRect GetViewRect() const;
    TRect GetInnerViewRect() const;
    void InvalidateView();

    // --- Scrollers

    TQuickScrollBoxScroller* Scroller(TAxis axis) const { return axes_[axis].Scroller; }
    TQuickScrollBoxScroller* HScroller() const { return Scroller(trHorizontal); }
    TQuickScrollBoxScroller* VScroller() const { return Scroller(trVertical); }
    bool IsScrollerVisible(TAxis axis) const;
    // True when there is somewhere to scroll to.
    bool IsScrollerUsable(TAxis axis) const;
    void ConfigureScroller(TAxis axis);
    void InvalidateScrollers();

    // With a thickness of 0 the content scrolls, but no scroller shows.
    int HScrollerSize() const { return axes_[trHorizontal].ScrollerSize; }
    int VScrollerSize() const { return axes_[trVertical].ScrollerSize; }
    int ScrollerSize() const { return HScrollerSize(); }
    void SetHScrollerSize(int value) { SetScrollerSizes(value, VScrollerSize()); }
    void SetVScrollerSize(int value) { SetScrollerSizes(HScrollerSize(), value); }
    void SetScrollerSize(int value) { SetScrollerSizes(value, value); }
    TColor ScrollerColor() const { return scroller_color_; }
    void SetScrollerColor(TColor value);
    TBtnFrameStyle ScrollerBtnStyle() const { return scroller_btn_style_; }
    void SetScrollerBtnStyle(TBtnFrameStyle value);
    TQuickScrollerStyle ScrollerStyle() const { return scroller_style_; }
    void SetScrollerStyle(TQuickScrollerStyle value);

    void Paint() override;
    TColor GetBackColor() const override { return back_color_; }
    TRect GetRect_Opacity() const override;
    TRect GetRect_Outside() const override;
    void ChangeScale(int m, int d) override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    bool DoMouseWheel(TShiftState shift, int wheel_delta, TPoint screen_pos) override;

    // These take effect at the next layout or change of colour.
    TQuickScrollBoxOptions ScrollOptions = sbScrollChildren;
    // Below 1, it follows the font.
    int CaptionHeight = 0;
    // The share of the background's luma, in 256ths, that is added to it for the tab.
    int CaptionDarken = -23;
    int BorderDarken = 60;
    // Called after each layout of a scroller.
    TOnAdjustScroller OnAdjustScroller;

protected:
    // TVectorPanel makes these public.
    TQuickBorderStyle BorderStyle() const { return border_style_; }
    void SetBorderStyle(TQuickBorderStyle value);
    TVectorPanelStyle Style() const { return style_; }
    void SetStyle(TVectorPanelStyle value);
    // Of the background; 256 is opaque.
    int Alpha() const { return alpha_; }
    void SetAlpha(int value);
    // The caption's indent.
    int TextLeft() const { return text_left_; }
    void SetTextLeft(int value);
    // The background's colour at the bottom; clNone for a plain one.
    TColor GradColor = clNone;

    TColor FocusRingColor = clNone;

    virtual void ScrollerChanged(TComponent* sender);
    // Lays the scrollers out and sets their ranges.
    virtual void ArrangeContent();
    virtual void UpdateCaptionRect();
    void UpdateBorderWidth();

    void SetUp() override;
    void Loaded() override;
    void Resize() override;
    bool CanAutoSize(int& width, int& height) override;
    void AlignControls(TControl* changed, TRect& area) override;
    void DisabledFadeTick() override;
    TRect TouchTargetRect() const override;

    void WndProc(TMessage& message) override;
    void WMSetFocus(TMessage& message) override;
    void WMKillFocus(TMessage& message) override;
    void WMCaptureChanged(TMessage& message) override;
    void WMGestureNotify(TMessage& message) override;
    void CMColorChanged(TMessage& message) override;
    void CMParentColorChanged(TMessage& message) override;
    void CMFontChanged(TMessage& message) override;
    void CMTextChanged(TMessage& message) override;
    void CMCursorChanged(TMessage& message) override;
    void CMControlChange(TMessage& message) override;

private:
    struct TAxisState {
        int Max = kNoScroller;
        int Pos = 0;
        int ScrollerSize = 17;
        TWeakRef<TQuickScrollBoxScroller> Scroller;
    };

    static constexpr std::array kAxes{trHorizontal, trVertical};

    bool IsSober() const { return style_ == psSober || style_ == psSoberFocus; }
    void FocusFadeTick();

    TSize CaptionSize() const;
    // Around the children that count for the automatic height and extents; nothing when there are none.
    std::optional<TRect> ChildExtents() const;
    std::optional<int> AutoHeight() const;
    void FocusFirstChild();
    void StartCollapse(bool collapsed);
    void CollapseTick();
    void ApplyCollapse(float old_progress);

    void SetScrollerSizes(int horizontal, int vertical);
    void ConfigureScrollers();
    void ManageScroller(TAxis axis);
    void CreateScroller(TAxis axis);
    void FreeScroller(TAxis axis);
    void PlaceScroller(TAxis axis, const TRect& bounds, int range);
    void PadForScrollers();
    void LinkScrollers();
    void FollowChildExtents();
    void ScrollChildren(TPoint by);
    void ScrollSpanIntoView(TAxis axis, int start, int end, int view_start, int view_end);

    void BeginPan(TPoint pos);
    void EndPan();
    void ShowHoverCursor(int x, int y);

    TQuickBorderStyle border_style_ = bsSingle;
    TVectorPanelStyle style_ = psDefault;
    int alpha_ = 256;
    int outside_margin_ = 0;
    float focus_level_ = 0;
    TColor back_color_;
    TColor gradient_color_;
    TColor caption_color_;

    int text_left_ = 3;
    TRect caption_rect_;
    bool collapsed_ = false;
    float collapse_progress_ = 0;
    int expanded_height_ = 0;

    std::array<TAxisState, 2> axes_;
    TColor scroller_color_;
    TBtnFrameStyle scroller_btn_style_ = FS_VectorTransparent;
    TQuickScrollerStyle scroller_style_ = ssSimple;

    // The panel's own cursor, while that of the arrow or the grip shows.
    TCursor saved_cursor_ = crDefault;
    bool panning_ = false;
    // The point of the content that was grabbed.
    TPoint pan_origin_;
};

class TVectorPanel : public TCustomVectorPanel {
public:
    using TCustomVectorPanel::Alpha;
    using TCustomVectorPanel::BorderStyle;
    using TCustomVectorPanel::GradColor;
    using TCustomVectorPanel::SetAlpha;
    using TCustomVectorPanel::SetBorderStyle;
    using TCustomVectorPanel::SetStyle;
    using TCustomVectorPanel::SetTextLeft;
    using TCustomVectorPanel::Style;
    using TCustomVectorPanel::TextLeft;
};

}  // namespace zazodi
