#pragma once

#include "controls/core/quick_custom_control.h"
#include "framework/drawing/colors.h"

namespace zazodi {

enum TNewCaptionOption { NC_NoTextAnim };
using TNewCaptionOptions = TFlags<TNewCaptionOption>;

enum TNewCaptionStyle {
    CS_Normal,     // background and text change colour with the focus
    CS_OwnerDraw,  // only OnPaint
    CS_Sober,      // transparent, and fades as a whole
    CS_SoberAlt,   // no background; the text changes colour
};

// The title bar of the form that owns it. Dragging it moves that form, and a double click maximises it.
class TNewCaption : public TQuickCustomControl {
public:
    TColor ActiveColor() const { return active_color_; }
    TColor InactiveColor() const { return inactive_color_; }
    TColor TextActiveColor() const { return text_active_color_; }
    TColor TextInactiveColor() const { return text_inactive_color_; }
    void SetActiveColor(TColor value) { ChangeColor(active_color_, value); }
    void SetInactiveColor(TColor value) { ChangeColor(inactive_color_, value); }
    void SetTextActiveColor(TColor value) { ChangeColor(text_active_color_, value); }
    void SetTextInactiveColor(TColor value) { ChangeColor(text_inactive_color_, value); }
    void UpdateColors();

    TNewCaptionStyle Style() const { return style_; }
    void SetStyle(TNewCaptionStyle value);
    int TextLeft() const { return text_left_; }
    void SetTextLeft(int value);
    int TextTop() const { return text_top_; }
    void SetTextTop(int value);
    // From 0 to 1, when the form is active.
    float FocusLevel() const { return focus_level_; }
    void SetFocusLevel(float level);

    bool CanFocus() const override { return false; }
    void ChangeScale(int m, int d) override;
    void Paint() override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void DblClick() override;
    void DoGesture(const TGestureEventInfo& info, bool& handled) override;

    bool EasyMove = true;
    TNewCaptionOptions Options;
    int TextRightGap = 0;
    // After the bar's own painting.
    TNotifyEvent OnPaint;

protected:
    void SetUp() override;
    void TearDown() override;
    void Loaded() override;
    void CMTextChanged(TMessage& message) override;

private:
    template <typename T>
    T* OwnerAs() const {
        return dynamic_cast<T*>(Owner());
    }
    void ChangeColor(TColor& color, TColor value);
    TRectF TextRect() const;
    void DragPlainForm(TPoint pos);

    TColor active_color_ = clActiveCaption;
    TColor inactive_color_ = clInactiveCaption;
    TColor text_active_color_ = clCaptionText;
    TColor text_inactive_color_ = clInactiveCaptionText;
    TNewCaptionStyle style_ = CS_Normal;
    int text_left_ = 20;
    int text_top_ = 0;
    float focus_level_ = 0;

    // For a form that does not drag itself.
    TPoint press_point_;
    bool moving_ = false;
};

}  // namespace zazodi
