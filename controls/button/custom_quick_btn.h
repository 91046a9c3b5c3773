#pragma once

#include <optional>

#include "controls/button/glyph_strip.h"
#include "controls/frames/frame_params.h"
#include "controls/menu/popup_align.h"
#include "controls/value/fx_modes.h"
#include "controls/value/selector.h"
#include "runtime/tools/color_math.h"

namespace zazodi {

struct TQuickMenuLevel;

// `point` is where the menu will open, in the button's coordinates.
using TBeforePopup = std::function<void(TComponent* sender, TPoint& point)>;
using TOnVectorDigiGetText = std::function<void(TComponent* sender, int value, std::wstring& text)>;

// Asks a control whether it opens a menu of its own with another button than the right one.
inline constexpr UINT WM_OWNPOPUP = 1613;

// The base of the buttons, the check boxes and the combo box: a frame, a glyph, a caption and a drop-down arrow, which
// pass between an off look and an on look (the "FX"). It toggles unless tbStayDown is taken out of Options2.
class TCustomQuickBtn : public TCustomSelector {
public:
    // --- State

    bool Down() const { return down_; }
    virtual void SetDown(bool value);
    // Does nothing when Down has that value already.
    void SetDownAndClick(bool value, bool notify);
    // Without animation, unless one is under way.
    void SetDownInstantly(bool value);
    // Above 0 is Down; `notify` clicks.
    void UpdateValue(int value, bool notify) override;
    bool Hover() const { return hover_; }
    void SetHover(bool value);

    // --- Look

    TTransBtnOptions Options() const { return options_; }
    void SetOptions(TTransBtnOptions value);
    void SetOption(TTransBtnOptions options, bool on) { SetOptions(options_.With(options, on)); }
    TTransBtnOptions2 Options2() const { return options2_; }
    virtual void SetOptions2(TTransBtnOptions2 value) { options2_ = value; }
    void SetLookEnabled(bool value) { SetOption(tbShowDisabled, !value); }
    // Gives a button with tbDownArrow an FX for the arrow to follow.
    void ApplyDownArrowDefaults();

    TBtnFrameStyle Style() const { return style_; }
    void SetStyle(TBtnFrameStyle value);
    // Between the content's edge, the glyph and the caption.
    int Spacing() const { return spacing_; }
    void SetSpacing(int value) { ChangeLook(spacing_, value); }
    TTextAlign TextAlign() const { return text_align_; }
    void SetTextAlign(TTextAlign value) { ChangeLook(text_align_, value); }
    // The highlighted caption of the frameless styles, and the second colour of some frames.
    TColor ExtraColor() const { return extra_color_; }
    void SetExtraColor(TColor value) { ChangeLook(extra_color_, value); }
    const TColorShades& Shades() const { return shades_; }

    TQuickBorderStyleEx BorderStyleEx() const { return border_style_; }
    void SetBorderStyleEx(TQuickBorderStyleEx value) { ChangeLook(border_style_, value); }
    TQuickBorderStyle BorderStyle() const { return BorderStyleFromEx(border_style_); }
    void SetBorderStyle(TQuickBorderStyle value);

    const TBtnCorners& Corners() const { return corners_; }
    void SetCorners(const TBtnCorners& value) { ChangeLook(corners_, value); }
    void SetCorner(TShapeCorner corner, TBtnCornerStyle value);
    TBtnCornerStyle AllCorners() const { return TopLeftCorner(); }
    void SetAllCorners(TBtnCornerStyle value) { SetCorners(UniformCorners(value)); }
    TBtnCornerStyle TopLeftCorner() const { return corners_[scTopLeft]; }
    TBtnCornerStyle TopRightCorner() const { return corners_[scTopRight]; }
    TBtnCornerStyle BottomRightCorner() const { return corners_[scBottomRight]; }
    TBtnCornerStyle BottomLeftCorner() const { return corners_[scBottomLeft]; }

    // --- Glyph. Loaded drops it for the vector styles, which show characters of a glyph font instead.

    // Makes an empty one of the button's own when there is none.
    TDIBmp& Glyph();
    // Does nothing while there is none.
    void SetGlyph(const TDIBmp* value);
    TDIBmpList* BmpList() const { return bmp_list_; }
    void SetBmpList(TDIBmpList* value);
    // Loaded borrows the glyph of the last button in this chain.
    TCustomQuickBtn* SourceButton() const { return source_button_; }
    void SetSourceButton(TCustomQuickBtn* value);
    int NumGlyphs() const;
    void SetNumGlyphs(int value);
    // The button's first frame in the strip.
    int OVIndex() const { return ov_index_; }
    void SetOVIndex(int value) { ChangeLook(ov_index_, value); }
    void ComputeGlyphStates();

    // --- FX

    TFXType FXType() const { return fx_type_; }
    void SetFXType(TFXType value);
    void SetHighVisibility(THighVisibilityMode value) override;
    int FXProgress() const { return fx_progress_; }
    float GetFXLevel() const { return static_cast<float>(fx_progress_ * (1.0 / kFullFX)); }
    // With `reverse` it turns back when it has arrived.
    void StartFX(bool on, bool reverse);
    void FlashFX(bool on) { StartFX(on, true); }
    void SnapFX();
    void FXTick();
    // Bounces the drop-down arrow once.
    void StartBlink();

    // --- Popup menus. Each returns when the menu has closed, and the button may have been freed by then.

    // Closes a menu that is open instead.
    void OpenPopup(bool at_cursor);
    void ShowPopupMenu(TPopupMenu* menu, TPopupAlign align, TButtonPopupFlags flags = {});
    void TrackPopupAt(TPopupMenu* menu, TPoint screen_point, TMouseButton button);
    TPopupMenu* GetPopupMenu() override;
    void DoContextPopup(TPoint pos, bool& handled) override;

    // --- Geometry and painting

    int GetBorderWidth() const;
    TPoint GetPressedOffset() const;
    TRect GetGlyphRect(const TRect& content) const;
    void FillFrameParams(TBtnFrameParams& params, const TRect& rect) const;
    void Paint() override;
    void ChangeScale(int m, int d) override;

    // --- Input

    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    void DoTouch() override;

    TFXWhen FXWhen = FX_OnPress;
    TFXBlink FXBlink = FX_NoBlink;
    TFXSpeed FXAttack = kDefaultFXAttack;
    TFXSpeed FXRelease = kDefaultFXRelease;
    std::uint8_t AccelKey = kNoAccelKey;
    TPopupAlign PopupAlign = Popup_Right;
    TMouseButton PopupButton = mbRight;

    TBeforePopup BeforePopup;
    // Value has changed; what the handler leaves becomes the caption.
    TOnVectorDigiGetText OnGetText;
    // After the button has been painted.
    TNotifyEvent OnPaint;
    // In place of the caption.
    TNotifyEvent OnPaintCaption;

protected:
    void SetUp() override;
    void Loaded() override;
    void Notification(TComponent* component, TOperation operation) override;
    void UpdateClientRect() override;

    template <typename T>
    void ChangeLook(T& property, const T& value) {
        if (std::exchange(property, value) != value)
            Invalidate();
    }

    // For the SetDown of a descendant whose Value is its state.
    void CopyDownToValue();
    bool Pressing() const { return down_before_press_.has_value(); }
    bool LooksEnabled() const { return Enabled() && !options_.Has(tbShowDisabled); }
    void DropGlyph();

    // These three draw into PaintDIB().
    void PaintButton(const TRect& rect);
    virtual void DrawGlyph(const TRect& rect);
    // Leaves the box of the text in `rect`.
    void DrawCaption(TRectF& rect, const TRect& glyph_rect, TColor color);

    void Dispatch(TMessage& message) override;
    virtual void MsgOwnPopup(TMessage& message);
    void WMContextMenu(TMessage& message) override;
    void CMMouseEnter(TMessage& message) override;
    void CMMouseLeave(TMessage& message) override;
    void CaptureLost() override;
    void CMEnabledChanged(TMessage& message) override;
    void CMColorChanged(TMessage& message) override;
    void CMTextChanged(TMessage& message) override;
    void CMHitTest(TMessage& message) override;
    void CMDialogChar(TMessage& message) override;

    // The room that the layout keeps for DrawGlyph.
    TSize GlyphSize;

private:
    // Where along its edge the button is straight, for a menu to line up with.
    struct TPopupExtent {
        int Left = 0;
        int Width = 0;
    };

    bool SeesThrough() const;
    void UpdateShades();

    void ApplySourceButton();
    void ComputeGlyphSize();
    void ShrinkToGlyph();

    bool AnimatesFX() const;
    bool TurnsBack() const;
    bool AdvanceFX(int elapsed_ms);
    bool FadeBlink();
    void ApplyHighVisibility();

    bool CanShowHover() const;
    bool OpensPopup(TMouseButton button) const;
    void BeginPress(TShiftState shift);
    void FollowPress(bool inside);
    void ClickByPointer(TShiftState shift);
    void EndPress(TShiftState shift);

    TPopupExtent GetPopupExtent(TPopupAlign align) const;
    TPoint PopupAnchor(const TPopupMenu* menu, TPopupAlign align, int left) const;
    void PopupOpenWindow(TQuickMenuLevel& window) const;

    TFrameRect PaintFrame(TDIB& dib, const TRect& rect);
    void PaintContent(TDIB& dib, const TFrameRect& content);
    TColor FontColor() const;
    TColor CaptionColor() const;
    TColor HighlightedColor(TColor color) const;

    TTransBtnOptions options_{tbHasDownGlyph, tbAutoSize};
    TTransBtnOptions2 options2_ = tbStayDown;
    TBtnFrameStyle style_ = FS_Bitmap;
    TTextAlign text_align_ = ttaCenter;
    TQuickBorderStyleEx border_style_ = bsxDouble;
    TBtnCorners corners_ = UniformCorners(BC_Square);
    int spacing_ = 2;
    TColor extra_color_;
    TColorShades shades_;

    TGlyphHolder glyph_;
    TGlyphStates glyph_states_;
    TDIBmpList* bmp_list_ = nullptr;
    TCustomQuickBtn* source_button_ = nullptr;
    int ov_index_ = 0;
    bool shrunk_to_glyph_ = false;

    TFXType fx_type_ = FX_None;
    int fx_progress_ = 0;
    bool fx_target_ = false;
    bool fx_reversal_pending_ = false;
    float blink_ = 0;

    bool down_ = false;
    bool hover_ = false;
    std::optional<bool> down_before_press_;
};

}  // namespace zazodi
