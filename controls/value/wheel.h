#pragma once

#include <vector>

#include "controls/value/fx_modes.h"
#include "controls/value/orientation.h"
#include "controls/value/selector.h"

namespace zazodi {

struct TTouchContact;

// Those without a comment are for the descendants.
enum TWheelOption {
    wwAutoSize,
    wwCentered,
    wwRight,
    wwEndless,  // Min follows Max
    wwPause,    // DefaultValue is the one pause value
    wwRulerPauses,
    wwRulerPauses_Small,
    wwShowDisabled,  // the FX never rises
    wwNoMouseRelocation,
    wwSmoothing,       // the display follows the value gradually
    wwTweakSmoothing,  // even during mouse drags and page steps
    wwBorder,
    wwNoPress,
    wwIncMode,  // the ends of a vertical wheel are page zones
    wwSliderIncMode,
    wwNeedRelease,    // OnRelease ends even a drag that changed nothing
    wwDelayedChange,  // OnRelease also fires whenever a drag rests
    wwNoVisSmoothing,
    wwInvalidateHandle,
    wwKnobBeforeMask,
    wwFixedMoveSpeed,   // pen and touch drags are not sped up
    wwFlipOrientation,  // the axes are exchanged
    wwNoRightClick,
    wwBigLine,
    wwShadow,
};
using TWheelOptions = TFlags<TWheelOption>;

enum class TWheelDragState { Touch = -1, Idle, Value, PageZone, PageButton };

enum TPauseMarkMode { pmmNone, pmmPressed, pmmReleased };

enum TValueHitFlag {
    vhSetValue,      // the value under the pointer is taken at once
    vhContinueDrag,  // and a drag goes on from there
};
using TValueHit = TFlags<TValueHitFlag>;

// The value and the input of knobs and sliders. It draws nothing: a descendant paints DisplayPos and FXLevel.
class TCustomWheel : public TCustomSelector {
public:
    TWheelOptions Options() const { return options_; }
    void SetOptions(TWheelOptions value);
    TMouseButton MouseButton() const { return mouse_button_; }
    // Also sets SlowMotionKeys to Ctrl and the other button.
    void SetMouseButton(TMouseButton value);
    // How far the wheel takes the mouse beyond its bounds, on both sides.
    int HotSideX() const { return hot_side_.X; }
    int HotSideY() const { return hot_side_.Y; }
    void SetHotSideX(int value);
    void SetHotSideY(int value);

    // The values, in ascending order, at which a drag rests for a stretch.
    const std::vector<int>& PauseValues() const { return pause_values_; }
    virtual void SetPauseValues(std::vector<int> values);
    bool IsAtPauseValue() const;

    // An endless wheel has one more step, the one from Max back to Min.
    std::int64_t EffectiveMax() const { return std::int64_t{Max()} + (options_.Has(wwEndless) ? 1 : 0); }
    // 1 / (EffectiveMax - Min), or 0.
    double InvPosRange() const { return inv_pos_range_; }
    // Value as a position from 0 to 1, and the position that is shown on the way there.
    double TargetPos() const;
    double DisplayPos() const { return display_pos_; }
    void StopSmoothing();

    TWheelDragState DragState() const { return drag_state_; }
    bool Pressed() const { return pressed_; }
    bool Hovered() const { return hovered_; }
    bool PauseBypass() const { return pause_bypass_; }
    // From 0 to 1.
    float FXLevel() const { return fx_level_; }
    bool FXOn() const { return fx_on_; }
    void SetFXTarget(bool on);

    // Makes the current value the one that MoveBy starts from.
    virtual void SyncPosition();
    // `delta` is in logical pixels, positive towards Max.
    virtual void MoveBy(double delta, TShiftState shift);
    // A notch of the mouse wheel is 8 units.
    virtual void WheelStep(int units);
    void JumpToPause(int direction);
    virtual TPauseMarkMode GetPauseMarkMode() const { return pmmNone; }
    // The signed page step multiplier at a coordinate along the axis; 0 outside the page zones.
    virtual int GetPageZone(int p);
    virtual TValueHit HitTestValue(int /*x*/, int /*y*/, int& /*value*/) { return {}; }

    void UpdateValue(int value, bool notify) override;
    void SetDefaultValue(int value) override;
    void SetRange(TRangeEnd end, int value) override;
    void ChangeScale(int m, int d) override;

    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    bool DoMouseWheel(TShiftState shift, int wheel_delta, TPoint screen_pos) override;
    void DoTouch() override;
    void DoGesture(const TGestureEventInfo& info, bool& handled) override;

    // Moved by the other axis of the same drag.
    TWeakRef<TCustomWheel> LinkedWheel;
    TTrackBarOrientation Orientation = trVertical;
    // In sixteenths of a value for each pixel of a drag.
    int MoveSpeed = 32;
    int SlowMotionDiv = 4;
    TShiftState SlowMotionKeys{ssCtrl, ssRight};
    int ShiftWheelFactor = 2;
    TFXWhen FXWhen = FX_OnPress;
    TFXBlink FXBlink = FX_NoBlink;

protected:
    enum TRepeatDelay { rdRepeat, rdFirst };

    void SetUp() override;
    void TearDown() override;
    void Loaded() override;
    void UpdateClientRect() override;

    virtual void SetDisplayPosition(double pos);
    // Without DisplayChanged.
    void StoreDisplayPos(double pos) { display_pos_ = pos; }
    virtual void DisplayChanged() { Invalidate(); }
    // Sets Pressed.
    virtual void SetHover(bool value);
    // In milliseconds.
    virtual int GetRepeatDelay(TRepeatDelay which) const;
    // Shortens `interval` when the multiplier is high.
    virtual void PageStep(int& interval);
    // Orientation, with wwFlipOrientation applied.
    bool MovesHorizontally() const { return (Orientation == trHorizontal) != options_.Has(wwFlipOrientation); }

    void CMCursorChanged(TMessage& message) override;
    void CMMouseEnter(TMessage& message) override;
    void CMMouseLeave(TMessage& message) override;

    // The value when the drag began, or the value that page steps are not to pass. MaxInt when there is neither.
    int PressValue = MaxInt;

private:
    bool IsSmallRange() const;
    double UnitsPerValue() const;
    double PosOfValue(int value) const;
    double PauseWidth() const;
    double WithoutDetents(double position) const;
    std::int64_t StepOf(std::int64_t units) const;
    void SetValueWrapped(std::int64_t value, bool notify, bool smooth);
    void DelayedChangeTick();

    void UpdateDisplay();
    void SmoothTick();
    void FXTick();
    void RaiseFX();
    void LowerFX();
    void FollowHoverWithFX(bool on);

    bool IsResetPress(TMouseButton button, TShiftState shift) const;
    bool ClickToValue(TMouseButton button, TShiftState shift, TPoint pos);
    void BeginPress(TMouseButton button, TShiftState shift, TPoint pos);
    void BeginPageStepping(bool by_button, TShiftState shift, TPoint pos);
    void BeginValueDrag(TShiftState shift, TPoint pos);
    void FollowRelativeDrag(TShiftState shift);
    void EndPress(TShiftState shift);
    void LeavePressedState();
    void SyncBothWheels();
    void MoveBothWheels(double along, double across, TShiftState shift);
    bool NeedsRelease() const;
    void SetZoneCursor();
    bool IsPageStepping() const { return drag_state_ >= TWheelDragState::PageZone; }
    void StepAndRepeat(TRepeatDelay which);
    void AutoRepeatTick();

    void BeginTouchDrag(TTouchContact& contact);
    void FollowTouch(TTouchContact& contact);
    void EndTouchDrag();
    void FollowZoomOrRotation(const TGestureEventInfo& info);

    // Gathers the sideways movement of a pen drag, or holds a gesture's last distance or angle.
    static inline double GestureAccum = 0;

    TWheelOptions options_ = wwAutoSize;
    TMouseButton mouse_button_ = mbLeft;
    TPoint hot_side_;
    std::vector<int> pause_values_;
    double inv_pos_range_ = 0;
    double display_pos_ = 0;
    // The drag's position: finer than the value, and with a detent inserted at each pause.
    double acc_ = 0;
    TWheelDragState drag_state_ = TWheelDragState::Idle;
    int page_dir_ = 0;
    TCursor saved_cursor_ = crDefault;
    float fx_level_ = 0;
    bool at_pause_ = false;
    bool pause_bypass_ = false;
    bool skip_smoothing_ = false;
    bool pressed_ = false;
    bool hovered_ = false;
    bool fx_on_ = false;
};

}  // namespace zazodi
