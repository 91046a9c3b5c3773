#pragma once

#include "forms/framed/sizing_zone.h"
#include "forms/framed/unpainted_wp_form.h"

namespace zazodi {

// fsFlat leaves out the highlight along the top.
enum TVectorFormStyle : std::uint8_t { fsSober, fsFlat };

enum TFrameKind {
    fkNone,
    fkThin,
    fkMedium,
    fkThick,
    fkSizable,
    fkSizableKeepBorder,  // keeps a border when maximised
};

// Which forms get glass, besides the glass forms.
enum TGlassFormKind { gkFloating, gkDocked };
inline TFlags<TGlassFormKind> GlassForms;

// From GetSizingZone: a press here neither moves nor sizes the form.
inline constexpr int kInertZone = -2;
// Added to a zone in the bottom-right corner, where a press unrolls a rolled-up form.
inline constexpr int kGripZoneMark = 0x100;

// A form that is all client area. It paints its frame inside that, keeps it free of controls by its padding, and moves
// and sizes itself. The frame follows the focus, glows while it is dragged and shines when the form appears.
class TVectorForm : public TUnpaintedWPForm {
public:
    // Sets border, caption margins and size limits, for the form's metrics.
    void ApplyFrameKind(TFrameKind kind);
    void SetWindowBorder(const TRect& value) override;
    void SetMaximized(bool value) override;
    TRect GetClientRect() const override;
    TRect GetContentRect() const override;
    void ChangeScale(int m, int d) override;

    // --- The look

    TVectorFormStyle Style() const { return style_; }
    void SetStyle(TVectorFormStyle value);
    TColor GetBackColor() const override;
    void GetFrameColor(TColor& color, int& alpha) const;
    void Paint() override;
    // With `force`, even when the animations are switched off.
    void UpdateGlass(bool force);

    // --- Fades. The levels run from 0 to 1.

    float FocusLevel() const { return focus_level_; }
    float GlowLevel() const { return glow_level_; }
    // 1 when no shine runs.
    float ShineProgress() const { return shine_progress_; }
    void SetGlow(bool value);
    void StartFocusFade();
    void StartShine();
    void Activate() override;
    void Deactivate() override;

    // --- Moving and sizing. Points are in the coordinates of `control`, which is the form or something on it.

    // A WMSZ_ value, perhaps with kGripZoneMark; kNoZone where a press moves the form; or kInertZone.
    virtual int GetSizingZone(int x, int y);
    void BeginDrag(TControl* control, TShiftState shift, int x, int y, int zone);
    virtual void TrackDrag(TControl* control, TShiftState shift, int x, int y);
    void EndDrag();
    bool Dragging() const { return drag_ != TDragState::Idle; }
    void SetZoneCursor(int zone);

    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    void DoGesture(const TGestureEventInfo& info, bool& handled) override;

    // After each change of the focus level.
    TNotifyEvent OnFocusFX;

protected:
    void SetUp() override;
    // Removes every clock tick of the form, those of descendants included.
    void TearDown() override;
    void CreateParams(TCreateParams& params) override;
    void CreateHandle() override;
    TRect FrameInsets() const override { return {}; }

    void FrameChanged() override {}
    void ApplyBorder(bool normal) override;
    void StoreExpandedSize() override;
    void UpdateGlassFrame() override;
    // Whether forms of this class get glass where they can.
    virtual bool WantsGlass() const;
    void NotifyFocusChange();
    void InvalidateFrame();

    void WMNCCalcSize(TMessage& message) override { message.Result = 0; }
    void WMNCHitTest(TMessage& message) override { message.Result = HTCLIENT; }
    void WMNCActivate(TMessage& message) override;
    void WMCaptureChanged(TMessage& message) override;
    void WMTabletQuerySystemGestureStatus(TMessage& message) override;
    void CMColorChanged(TMessage& message) override;
    void CMMouseLeave(TMessage& message) override;
    void CMShowingChanged(TMessage& message) override;

    enum TGlassStateFlag {
        gsExtended,
        gsBlurRequested,  // by a descendant; UpdateGlass takes the blur away again
    };
    TFlags<TGlassStateFlag, std::uint8_t> GlassState;
    // How much lighter the form is without the focus.
    int ColorStep = 4;

private:
    enum class TDragState { Idle, Pressed, Moving, Sizing };

    void FocusFadeTick();
    TPoint CaptionMargins() const;
    int CaptionOverhang() const;
    void FitChildrenToBorder();
    void UpdateFrameColors();
    TDragState BeginSizing(TPoint pointer, int zone);
    TDragState BeginMoving(TPoint pointer, TShiftState shift);
    void TrackSizing(TPoint edges, TShiftState shift);
    void TrackPan(const TGestureEventInfo& info);
    void TwoFingerTap(int distance);

    TVectorFormStyle style_ = fsSober;
    TPoint normal_caption_margins_;
    TPoint maximized_caption_margins_;
    // What the children that are not aligned were last placed against.
    TPoint content_origin_;
    TColor glow_color_;
    TColor shine_color_;
    bool glow_target_ = false;
    float glow_level_ = 0;
    float focus_level_ = 0;
    float shine_progress_ = 1;

    TDragState drag_ = TDragState::Idle;
    // The pointer's distance from the corner or edges that it drags.
    TPoint drag_anchor_;
    // Of the present or last sizing drag.
    int last_zone_ = kNoZone;
};

}  // namespace zazodi
