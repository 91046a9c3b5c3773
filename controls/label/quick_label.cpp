/*
 * Draws a caption, with an optional background, and keeps the label's bounds and outside rectangle
 * in step with it. Changes of text, font or options go through TextChanged to AdjustLabelSize,
 * which resizes a label that follows its text and then updates the outside rectangle. Measuring
 * and painting both start from CaptionRect and TextFlags, so the outside rectangle matches what
 * Paint draws. Nothing is sized while the label is being read or has no font; Loaded makes up for
 * the first case.
 */
#include "controls/label/quick_label.h"

#include <cmath>
#include <utility>

#include "base/numeric.h"
#include "base/scope_exit.h"
#include "controls/core/control_tools.h"
#include "controls/paint/paint_root.h"
#include "graphics/dib.h"
#include "graphics/fonts/quick_font.h"
#include "runtime/tools/color_math.h"
#include "runtime/tools/rect_tools.h"

namespace zazodi {
namespace {

constexpr TSize kDefaultSize{64, 16};

// Engraved text is dark, with a light copy behind it that shows below and to the right.
constexpr float kEngravedDarkening = 86;
constexpr float kEngravedLightening = 60;
constexpr TPointF kHighlightOffset{2.0 / 3, 1};

// The tables below are indexed directly with enum values, so a change in the order of
// TQuickLabelStyle or TAlignment needs the same change here.
struct Background {
    int radius_in_lines;
    TRoundCorners corners;
};

// By TQuickLabelStyle.
constexpr Background kBackgrounds[] = {
    {0, {}}, {4, kAllCornersRound}, {4, {RoundTL, RoundTR}}, {4, {RoundBL, RoundBR}}, {2, kAllCornersRound},
};

// By TAlignment.
constexpr TQFFlags kHorizontalFlags[] = {QFL_Left, QFL_Right, QFL_HCenter};

}  // namespace

void TQuickLabel::SetUp() {
    TQuickGraphicControl::SetUp();
    QuickCanvas().FreeUnusedResources();
    // Has to precede the calls below, since AdjustLabelSize does nothing without a font.
    CreateQuickFont();
    SetQuickFlag(qfBuffered, true);
    SetBounds(Left(), Top(), kDefaultSize.Width, kDefaultSize.Height);
    // Passing the label its own options brings the transparent and solid states into line with
    // them.
    SetOptions(options_);
}

void TQuickLabel::Loaded() {
    TQuickGraphicControl::Loaded();
    AdjustLabelSize();
}

void TQuickLabel::SetStyle(TQuickLabelStyle value) {
    if (std::exchange(style_, value) == value)
        return;
    // The corner radius enters into GetRect_Opacity, so a new style changes what the label covers
    // for its parent.
    InvalidateParentPaintList(this);
    Invalidate();
}

void TQuickLabel::SetOptions(TQuickLabelOptions value) {
    // There is no early return for an equal value: SetUp and SetAlignment pass the current options
    // just to have them applied again.
    options_ = value;
    SetTransparent(value.Has(loTransparent));
    SetSolid(!value.Has(loNoClicks));
    // Dropping loHCenter later does not bring the former alignment back.
    if (value.Has(loHCenter))
        alignment_ = taCenter;
    TextChanged();
}

void TQuickLabel::SetAlignment(TAlignment value) {
    // Going through SetOptions lets loHCenter win: with that option set, taRightJustify ends up as
    // taCenter again.
    if (std::exchange(alignment_, value) != value)
        SetOptions(options_);
}

void TQuickLabel::SetLayout(TTextLayout value) {
    if (std::exchange(layout_, value) != value)
        Invalidate();
}

TQFFlags TQuickLabel::TextFlags() const {
    const auto with = [this](TQuickLabelOption option, TQFFlags flags) { return options_.Has(option) ? flags : 0; };
    const TQFFlags vertical = options_.Has(loVCenterUpper) ? QFL_VCenterUpper : with(loVCenter, QFL_VCenter);
    // Centred text is aligned to neither side, so there is no side to keep its ink inside of.
    const TQFFlags keep_inside = alignment_ == taCenter ? 0 : with(loKeepInside, QFL_KeepInside);
    return QFL_NoPrefix | kHorizontalFlags[alignment_] | vertical | keep_inside | with(loWordWrap, QFL_WordBreak) |
           with(loEndEllipsis, QFL_EndEllipsis) | with(loPathEllipsis, QFL_MidEllipsis);
}

void TQuickLabel::CMTextChanged(TMessage& message) {
    DefaultHandler(message);
    TextChanged();
}

void TQuickLabel::CMFontChanged(TMessage& message) {
    DefaultHandler(message);
    TextChanged();
}

void TQuickLabel::TextChanged() {
    Invalidate();
    AdjustLabelSize();
}

void TQuickLabel::ChangeScale(int m, int d) {
    // The options are restored and the size adjusted after the base class has run, so the label
    // must outlive that call.
    const TKeepAlive keep(this);
    {
        // Following the scaled font as well would scale the bounds twice.
        const ScopedValue fixed_size(options_, options_ - TQuickLabelOptions{loAutoSize, loAutoWidth});
        TQuickGraphicControl::ChangeScale(m, d);
    }
    // The options are back by now, so this one call fits the bounds to the scaled font.
    AdjustLabelSize();
}

void TQuickLabel::Resize() {
    const TKeepAlive keep(this);
    TQuickGraphicControl::Resize();
    UpdateOutsideRect();
}

void TQuickLabel::AdjustLabelSize() {
    if (Reading() || !QuickFont())
        return;
    const TKeepAlive keep(this);
    if (FollowsText() && !QuickFont()->Name().empty()) {
        // Of the label's own flags only QFL_KeepInside enters the measurement; alignment, wrapping
        // and ellipses stay out.
        const TSize text =
            QuickFont()->TextExtent(Caption(), (TextFlags() & QFL_KeepInside) | QFL_BothBounds | QFL_NoPrefix);
        // With loAutoWidth alone the height is left as it is. Engraved text needs one more pixel
        // for the highlight below it.
        const int height = options_.Has(loAutoSize) ? text.Height + (options_.Has(loShowDisabled) ? 1 : 0) : Height();
        const int growth = text.Width - Width();
        // Keeps the aligned edge in place. A right-aligned label at 100 with width 50 whose text
        // needs 70 grows by 20 and moves to 80, so its right edge stays at 150; a centred one
        // moves to 90.
        const int left = Left() - (alignment_ == taRightJustify ? growth : alignment_ == taCenter ? growth / 2 : 0);
        if (Bounds(left, Top(), text.Width, height) != BoundsRect())
            SetBoundsInLayout(this, left, Top(), text.Width, height);
    }
    // Needed even when the bounds have not changed, since other text of the same size can still
    // touch other pixels.
    UpdateOutsideRect();
}

void TQuickLabel::UpdateOutsideRect() {
    const TRect own = GetControlRect(this);
    TRect outside = FollowsText() && !Caption().empty() ? MeasureCaption() : own;
    // The background fills the whole control, however little of it the text covers.
    if (!options_.Has(loTransparent))
        outside = UnitedRect(outside, own);
    if (outside == outside_rect_)
        return;
    // Invalidating on both sides of the assignment covers the old area, where the text has to
    // vanish, and the new one.
    Invalidate();
    outside_rect_ = outside;
    InvalidateParentPaintList(this);
    Invalidate();
}

// The whole pixels that Paint's text touches.
TRect TQuickLabel::MeasureCaption() const {
    TRectF box = CaptionRect();
    // LayOut narrows the box to the text. Rounding then goes outwards: a left edge of 3.3 becomes
    // 3, and a right edge of 20.5 plus the highlight's 2/3 becomes 22.
    QuickFont()->LayOut(Caption(), box, TextFlags() | (options_.Has(loAutoSize) ? QFL_BothBounds : QFL_InkBounds));
    const TPointF highlight = options_.Has(loShowDisabled) ? kHighlightOffset : TPointF{};
    return {Round(std::floor(box.Left)), Round(std::floor(box.Top)), Round(std::ceil(box.Right + highlight.X)),
            Round(std::ceil(box.Bottom + highlight.Y))};
}

TRectF TQuickLabel::CaptionRect() const {
    TRectF rect = ToRectF(GetControlRect(this));
    // Opens the side away from the alignment, so that the bounds do not limit text that is wider
    // than the label.
    if (FollowsText() && alignment_ == taLeftJustify)
        rect.Right = kUnboundedExtent;
    if (FollowsText() && alignment_ == taRightJustify)
        rect.Left = -kUnboundedExtent;
    if (options_.Has(loShowDisabled))
        rect.Bottom -= kHighlightOffset.Y;
    if (!options_.Has(loNoMoveUp))
        rect.Top -= 1;
    return rect;
}

int TQuickLabel::CornerRadius() const {
    // A radius of 4 lines at a LineWidth of 2 gives 8 pixels.
    return kBackgrounds[style_].radius_in_lines * Metrics().LineWidth;
}

// What lies behind round corners has to be painted.
TRect TQuickLabel::GetRect_Opacity() const {
    // Only the rows between the corners count, even if just the top or the bottom is round. A
    // height of 16 with radius 4 leaves 8 rows; radius 8 leaves none, and the answer is an empty
    // rectangle.
    const TRect covered = TQuickGraphicControl::GetRect_Opacity().Grown(0, -CornerRadius());
    return covered.Empty() ? TRect{} : covered;
}

void TQuickLabel::PaintBackground(TDIB& dib, TColor color) const {
    const TPixel pixel = ToPixel(color.Opaque());
    if (style_ == QL_Square)
        dib.FillRect(GetControlRect(this), pixel);
    else
        dib.FillRoundRect(GetControlRect(this), CornerRadius(), pixel, kFullAlpha, kBackgrounds[style_].corners);
}

void TQuickLabel::Paint() {
    TDIB* const dib = PaintDIB();
    if (!dib)
        return;
    const TColor background = ColorToRGB(Color());
    if (!options_.Has(loTransparent))
        PaintBackground(*dib, background);

    const TRectF rect = CaptionRect();
    const auto draw_caption = [&](TPointF offset, TPixel color, int alpha) {
        const TRectF moved{rect.Left + offset.X, rect.Top + offset.Y, rect.Right + offset.X, rect.Bottom + offset.Y};
        dib->DrawTextF(*QuickFont(), Caption(), moved, TextFlags(), color, alpha);
    };
    // The engraved shades come from the background colour, and the font's own colour is not used.
    // The highlight goes first, so that the dark text lies over it.
    if (options_.Has(loShowDisabled)) {
        TColor dark, light;
        MakeShadePair(background, dark, light, kEngravedDarkening, kEngravedLightening);
        draw_caption(kHighlightOffset, ToPixel(light.Opaque()), kFullAlpha);
        draw_caption({}, ToPixel(dark.Opaque()), TextAlpha);
    } else {
        draw_caption({}, QuickFont()->GetARGB(), TextAlpha);
    }
}

}  // namespace zazodi
