#pragma once

#include <array>
#include <optional>

#include "controls/frames/bordered_control.h"
#include "controls/frames/frame_styles.h"
#include "controls/scroller/fling.h"
#include "controls/scroller/scroller_options.h"
#include "controls/value/orientation.h"
#include "runtime/tools/smoothing.h"

namespace zazodi {

class TQuickScrollerBtn;
class TQuickScrollerHandle;

using TSetKnobWidth = std::function<void(TComponent* sender, int& width)>;
using TOnPaintEvent = std::function<void(TComponent* sender, TDIB& dib, const TRect& rect, int index)>;

// Pixels along a scroller's axis.
struct TScrollerGeometry {
    // The knob's border lies one line outside the track at either end of its travel.
    int TrackStart = 0;
    int TrackLength = 0;
    int KnobLeft = 0;
    int KnobWidth = 0;
    // Without the two border lines; 0 for a selection, whose knob is as long as the span.
    int KnobInnerWidth = 0;
    int PageWidth = 0;
};

// A scroll bar or number bar: a knob on a track between two optional arrows.
class TQuickScroller : public TQuickBorderedControl {
public:
    // --- Range

    // With the elastic zones. The setters take the ends without the zones that nbAutoElastic adds.
    double Min() const { return min_; }
    double Max() const { return max_; }
    void SetMin(double value);
    void SetMax(double value);
    void SetMinMax(double min, double max) { SetRange(min, max, sel_min_); }
    // Also sets the move range, and Enabled.
    void SetRange(double min, double max, double sel_min);

    // Where the value may come to rest.
    double MoveMin() const { return move_min_; }
    double MoveMax() const { return move_max_; }
    void SetMoveMin(double value) { SetMoveRange(value, move_max_); }
    void SetMoveMax(double value) { SetMoveRange(move_min_, value); }
    void SetMoveRange(double min, double max);

    // The sign is ignored, except that a negative size makes each wheel message one step.
    double LineSize() const { return line_size_; }
    void SetLineSize(double value) { line_size_ = value; }
    double PageSize() const { return page_size_; }
    void SetPageSize(double value);

    // --- Value

    double Position() const { return position_; }
    // Fires no event.
    void SetPosition(double value);
    double SelMin() const { return sel_min_; }
    void SetSelMin(double value);
    double SelLength() const { return sel_length_; }
    void SetSelLength(double value) { SetSelection(position_, position_ + value, true, smSmooth); }

    void MoveTo(double value, bool notify, TScrollerMoveFlags flags = {}) {
        CentralMove(value, sel_length_, notify, flags);
    }
    // The ends may come in either order.
    void SetSelection(double a, double b, bool notify, TScrollerMoveFlags flags = {});
    // A smoothed move is reported by the ticks that follow, whatever `notify` says.
    void CentralMove(double position, double length, bool notify, TScrollerMoveFlags flags);

    // --- Motion

    // In milliseconds; 0 is off, and a negative time smooths the length of the selection too.
    int SmoothingTime() const { return smoothing_time_; }
    void SetSmoothingTime(int value);
    int InertiaTime() const { return inertia_time_; }
    void SetInertiaTime(int value);

    // What to show: smoothed, and held back in the elastic zones.
    double GetDisplayValue() const;
    double GetDisplayLength() const { return shown_length_ ? shown_length_->Value : sel_length_; }
    void StopSmoothing(bool notify);
    void StopInertia();
    // Ends a move: fires OnRelease, then lets the value fly on, spring back or snap.
    void ReleaseDrag();
    void SnapBack();
    void SnapToPage();

    // --- Layout and look

    TTrackBarOrientation Orientation() const { return orientation_; }
    void SetOrientation(TTrackBarOrientation value);
    TNumBarOptions Options() const { return options_; }
    virtual void SetOptions(TNumBarOptions value);
    // nbPages and nbArrowsOnly choose it themselves.
    int ArrowsWidth() const { return arrows_width_; }
    void SetArrowsWidth(int value);
    TBtnFrameStyle BtnStyle() const { return btn_style_; }
    void SetBtnStyle(TBtnFrameStyle value);
    TQuickScrollerStyle Style() const { return style_; }
    void SetStyle(TQuickScrollerStyle value);

    const TColorShades& ColorShades() const { return color_shades_; }
    // The mouse is over the track.
    bool Hovered() const { return hovered_; }

    bool IsVertical() const { return orientation_ == trVertical; }
    int Along(TPoint p) const { return IsVertical() ? p.Y : p.X; }
    int AxisLength() const { return IsVertical() ? ClientHeight() : ClientWidth(); }
    int Thickness() const { return IsVertical() ? ClientWidth() : ClientHeight(); }
    // The stretch of the client area between two points on the axis.
    TRect Span(int start, int end) const;
    int PageCount() const;
    const TScrollerGeometry& Geometry() const { return geometry_; }
    int TrackLength() const { return geometry_.TrackLength; }
    // A pixel here is the inner left edge of the knob.
    int ValueToPixel(double value) const;
    double PixelToValue(double pixel) const;
    TQuickScrollerHandle* Knob() const { return knob_; }
    // 0 or 1. Null until nbHideArrows has been cleared once.
    TQuickScrollerBtn* Arrow(int index) const { return arrows_[index]; }

    // The client area between the arrows.
    TRect GetContentRect() const override;
    TColor GetBackColor() const override;
    void Paint() override;
    void ChangeScale(int m, int d) override;

    // --- Input

    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    bool DoMouseWheel(TShiftState shift, int wheel_delta, TPoint screen_pos) override;
    void KeyDown(WORD& key, TShiftState shift) override;
    void KeyUp(WORD& key, TShiftState shift) override;

    // Units per pixel of a relative drag.
    float MoveSpeed = 1;
    // Moved by the other axis of a relative drag.
    TWeakRef<TQuickScroller> LinkedScroller;

    TNotifyEvent OnChange;
    TNotifyEvent OnRelease;
    TSetKnobWidth OnSetKnobWidth;
    TOnPaintEvent OnPaintKnob;

protected:
    void SetUp() override;
    void TearDown() override;
    void Loaded() override;
    void Resize() override;
    void CreateWnd() override;

    void WMGetDlgCode(TMessage& message) override { message.Result = DLGC_WANTARROWS; }
    void WMCaptureChanged(TMessage& message) override;
    void WMSetFocus(TMessage& message) override;
    void WMKillFocus(TMessage& message) override;
    void CMEnabledChanged(TMessage& message) override;
    void CMColorChanged(TMessage& message) override;
    void CMTextChanged(TMessage& message) override;
    void CMMouseEnter(TMessage& message) override;
    void CMMouseLeave(TMessage& message) override;

private:
    friend class TQuickScrollerBtn;
    friend class TQuickScrollerHandle;

    enum class TZone { Track, Knob, StartEdge, EndEdge };
    enum class TDragMode { None, Knob, Relative, NewSelection, StartEdge, EndEdge };

    struct TDrag {
        TDragMode Mode = TDragMode::None;
        TZone Zone = TZone::Track;
        // From the pointer to the pixel that it drags.
        int GrabOffset = 0;
        int LastPixel = 0;
        // The end of a selection that stays, or the value that a relative drag has reached.
        double Anchor = 0;
        double StartLength = 0;
        double SidewaysPixels = 0;
    };

    // A number on its way to the one it is to show.
    struct TSmoothed {
        explicit TSmoothed(double value) : Value(value) { InitSmootherState(State, value); }

        double Value;
        TSmootherState State;
    };

    double Clamp(double value, double length) const;
    bool IsOutsideMoveRange() const { return position_ < move_min_ || position_ > move_max_; }
    double RestThreshold() const;
    bool WantsSmoothing(bool length_changed) const;
    void StartSmoothing(double position, double length);
    void SmoothTick();
    void SampleFling();
    void InertiaTick();

    bool ArrowsShown() const;
    bool KnobHasFrame() const { return btn_style_ != FS_VectorTransparent; }
    void CreateArrows();
    void Layout();
    void LayOutArrows();
    void UpdateKnobWidth();
    int LeastKnobWidth() const;
    int NaturalKnobWidth() const;
    void PlaceKnob();
    void MoveKnob(const TRect& bounds);

    void MouseDownAt(TMouseButton button, TShiftState shift, TPoint pos, TZone zone);
    void PressArrow(int index);
    void BeginRelativeMove(TShiftState shift, TPoint pos);
    void BeginKnobDrag(TShiftState shift, int pixel);
    void FollowDrag(TShiftState shift, int pixel);
    void FollowKnobDrag(TShiftState shift, int pixel);
    void FollowRelativeDrag(TShiftState shift);
    void MoveAnchorBy(int pixels);
    void ZoomSelection(int along, int across);
    void EndDrag(TShiftState shift);
    void StepByArrow(int index);
    double WheelDistance(int wheel_delta) const;
    std::optional<double> TargetOfKey(WORD key) const;
    void EndKeyMove();

    void StyleButtons();
    void SetHovered(bool value);
    // False when the part is ours to paint.
    bool PaintByHandler(TNumBarOption part, TDIB& dib, const TRect& rect, int index);

    double min_ = 0;
    double max_ = 100;
    // The two before nbAutoElastic widened them.
    double given_min_ = 0;
    double given_max_ = 100;
    double move_min_ = 0;
    double move_max_ = 100;
    double position_ = 0;
    double sel_min_ = 0;
    double sel_length_ = 0;
    double line_size_ = 1;
    double page_size_ = 10;

    int smoothing_time_ = 0;
    TSmootherCoefs smoother_;
    // Only while they are being smoothed.
    std::optional<TSmoothed> shown_position_;
    std::optional<TSmoothed> shown_length_;
    int inertia_time_ = 0;
    TFlingSampler fling_;
    // Units per tick.
    double velocity_ = 0;

    TTrackBarOrientation orientation_ = trHorizontal;
    TNumBarOptions options_{nbHideArrows, nbSlideKnob};
    int arrows_width_ = 23;
    TBtnFrameStyle btn_style_ = FS_TeskFlat2;
    TQuickScrollerStyle style_ = ssDefault;
    TColorShades color_shades_;
    TScrollerGeometry geometry_;
    TQuickScrollerHandle* knob_ = nullptr;
    std::array<TQuickScrollerBtn*, 2> arrows_{};

    TDrag drag_;
    bool following_drag_ = false;
    bool key_move_ = false;
    bool hovered_ = false;
};

}  // namespace zazodi
