// The scroller's styles, and what they make of its buttons.
#include "controls/scroller/scroller_buttons.h"
#include "controls/scroller/scroller_painters.h"
#include "framework/drawing/colors.h"

namespace zazodi {
namespace {

constexpr float kButtonShade = 1.35f;
constexpr int kHoverAttack = 96;
constexpr int kHoverRelease = 48;

// The order of the tests counts: the two styles named first keep their border whether or not the
// scroller is transparent.
TQuickBorderStyle ButtonBorder(TBtnFrameStyle style, bool transparent_scroller) {
    if (style == FS_TeskFlat2)
        return bsBlack;
    if (style == FS_VectorTransparent)
        return bsNone;
    return transparent_scroller && style != FS_SoberGlass ? bsMiterSingle : bsRoomSingle;
}

void StyleButton(TQuickBtn& button, const TQuickScroller& scroller) {
    const TBtnFrameStyle style = scroller.BtnStyle();
    button.SetStyle(style);
    button.SetColor(scroller.Style() == ssDefault ? scroller.Color()
                                                  : ShadeColor(scroller.ColorShades(), kButtonShade));
    button.SetBorderStyle(ButtonBorder(style, scroller.Transparent()));
    // Reads back the border style, so it has to follow SetBorderStyle.
    button.SetOption(tbBorder, button.BorderStyle() != bsNone);
    button.SetOption(tbTransparent, style != FS_TeskFlat2);
    button.SetOption(tbShowPressed, style != FS_SoberLight && style != FS_SoberLightFill);
    button.FXWhen = FX_OnOver;
    button.FXAttack = kHoverAttack;
    button.FXRelease = kHoverRelease;
    button.SetFXType(style == FS_TeskFlat2 ? FX_None : FX_Color);
}

// Gives `outer` to the two corners at the scroller's end and leaves the inner two square. For
// index 0 these are both top corners when vertical and both left ones when horizontal; for index 1
// they are the bottom or the right ones.
TBtnCorners ArrowCorners(TBtnCornerStyle outer, int index, bool vertical) {
    TBtnCorners corners = UniformCorners(BC_Square);
    corners[index == 0 ? scTopLeft : scBottomRight] = outer;
    corners[(index == 0) == vertical ? scTopRight : scBottomLeft] = outer;
    return corners;
}

}  // namespace

void TQuickScroller::SetBtnStyle(TBtnFrameStyle value) {
    // The two transparent styles are merged here, so ButtonBorder and MarkColor need to test for
    // just one of them.
    btn_style_ = value == FS_Transparent ? FS_VectorTransparent : value;
    StyleButtons();
    Layout();
}

void TQuickScroller::SetStyle(TQuickScrollerStyle value) {
    if (std::exchange(style_, value) == value)
        return;
    // Comes before StyleButtons, which picks the buttons' borders by Transparent(). Layout follows
    // because nbSnapKnobWidth counts in ssDefault alone.
    SetTransparent(!IsOpaqueScrollerStyle(value));
    StyleButtons();
    Layout();
}

void TQuickScroller::CMColorChanged(TMessage& message) {
    // The shades are renewed first, as StyleButtons derives the buttons' colours from them.
    InitColorShades(color_shades_, ColorToRGB(Color()), kDefaultBevelDepth);
    TQuickBorderedControl::CMColorChanged(message);
    StyleButtons();
}

void TQuickScroller::StyleButtons() {
    if (!knob_ || Destroying())
        return;
    StyleButton(*knob_, *this);
    for (int index = 0; index < 2 && arrows_[index]; ++index) {
        TQuickScrollerBtn& arrow = *arrows_[index];
        // PaintScrollerArrow uses the tag as an index into its table of angles, so it has to stay
        // within 0 to 3. The second arrow of orientation 1 gets 2 * 1 + 1 = 3.
        arrow.Tag = 2 * orientation_ + index;
        StyleButton(arrow, *this);
        arrow.SetCorners(ArrowCorners(ScrollerEndCorner(*this), index, IsVertical()));
    }
}

TColor TQuickScroller::GetBackColor() const {
    // With a parent present, ssSoberOpaque alone answers with its own colour; the other styles
    // pass the question on to the parent.
    return style_ == ssSoberOpaque || !Parent() ? Color() : Parent()->GetBackColor();
}

void TQuickScroller::CMMouseEnter(TMessage& message) {
    SetHovered(true);
    TQuickBorderedControl::CMMouseEnter(message);
}

void TQuickScroller::CMMouseLeave(TMessage& message) {
    SetHovered(false);
    TQuickBorderedControl::CMMouseLeave(message);
}

void TQuickScroller::SetHovered(bool value) {
    // TrackColor depends on this flag, so a change calls for a repaint.
    if (std::exchange(hovered_, value) != value)
        Invalidate();
}

// False means that the caller has to paint the part itself, either for want of a handler or
// because the option for that part is off.
bool TQuickScroller::PaintByHandler(TNumBarOption part, TDIB& dib, const TRect& rect, int index) {
    if (!OnPaintKnob || !options_.Has(part))
        return false;
    Fire(OnPaintKnob, dib, rect, index);
    return true;
}

void TQuickScroller::Paint() {
    TDIB* const dib = PaintDIB();
    if (dib && !PaintByHandler(nbPaint_Background, *dib, ClientRect(), kScrollerBackgroundIndex))
        PaintScrollerBackground(*dib, *this);
}

}  // namespace zazodi
