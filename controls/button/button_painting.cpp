// A button's frame, glyph and caption.
#include "controls/button/button_layout.h"
#include "controls/button/custom_quick_btn.h"
#include "controls/button/drop_arrow.h"
#include "controls/core/control_tools.h"
#include "controls/frames/borders.h"
#include "controls/frames/old_frames.h"
#include "controls/frames/vector_frame.h"
#include "framework/drawing/colors.h"
#include "graphics/dibmp.h"
#include "graphics/fonts/quick_font.h"

namespace zazodi {
namespace {

// A lit frame takes the caption's colour, darker by this much; the caption then takes the frame's.
constexpr int kLitFrameShade = -144;
constexpr int kLitCaptionShade = -68;
constexpr int kCaptionLightening = 32;
// Beyond 256, so that the caption moves away from the button's colour.
constexpr int kHighlightWeight = 352;

constexpr int kOpaqueText = 272;
constexpr int kDisabledTextAlpha = 100;
constexpr float kEngravedDarkening = 96;
constexpr float kEngravedLightening = 60;

constexpr bool LightsUpFrame(TBtnFrameStyle style) {
    return style == FS_Pad || style == FS_TitleBar || style == FS_SoberOutlineColor || style == FS_Pad2Color;
}

constexpr bool CaptionTakesColor(TBtnFrameStyle style) {
    return style == FS_SoberOutlineColor || style == FS_SoberOutlineTransparent || style == FS_SoberOutlineFill;
}

int BlendWeight(float level) {
    return Round(level * 256.0);
}

// How far down a pressed content or an engraved text's highlight lies.
int DropOf(const TDispMetrics& metrics) {
    return (metrics.LineWidth + 1) / 2;
}

}  // namespace

int TCustomQuickBtn::GetBorderWidth() const {
    if (!options_.Has(tbBorder))
        return 0;
    return BorderWidthOfEx(border_style_) * (IsVectorStyle(style_) ? Metrics().LineWidth : 1);
}

TPoint TCustomQuickBtn::GetPressedOffset() const {
    if (!down_ || !options_.Has(tbShowPressed))
        return {};
    const bool straight_down = IsVectorStyle(style_) && style_ <= FS_PanelTab;
    return {straight_down ? 0 : 1, DropOf(Metrics())};
}

TRect TCustomQuickBtn::GetGlyphRect(const TRect& content) const {
    return PlaceGlyph(content, GlyphSize, text_align_, spacing_);
}

TColor TCustomQuickBtn::FontColor() const {
    const TColor color = QuickFont()->Color();
    return ColorToRGB(color == kOwnerFontColor ? Font().Color() : color);
}

void TCustomQuickBtn::FillFrameParams(TBtnFrameParams& params, const TRect& rect) const {
    const TColor extra = ColorToRGB(extra_color_);
    params = {.Color = style_ == FS_SoberOutlineSwitch && !down_ ? FontColor() : ColorToRGB(Color()),
              .Color2 = IsOutlineStyle(style_) ? extra : GetParentBackColor(this),
              .Color3 = extra,
              .Pressed = fx_type_ == FX_Blend ? GetFXLevel() : static_cast<float>(down_),
              .Rect = ToFrameRect(rect),
              .Corners = corners_,
              .Style = style_,
              .BorderStyleEx = border_style_,
              .Metrics = &Metrics()};
    if (!LightsUpFrame(style_))
        return;
    const TColor unlit = ColorAdd(FontColor(), kLitFrameShade);
    params.Color = BlendColors(params.Color, unlit, BlendWeight(params.Pressed));
    if (style_ == FS_Pad2Color)
        params.Color3 = BlendColors(extra, unlit, BlendWeight(1 - params.Pressed));
}

void TCustomQuickBtn::Paint() {
    const TKeepAlive keep(this);
    PaintButton(GetControlRect(this));
    if (!Destroying())
        Fire(OnPaint);
}

void TCustomQuickBtn::PaintButton(const TRect& rect) {
    TDIB* const dib = PaintDIB();
    if (!dib)
        return;
    const TFrameRect content = PaintFrame(*dib, rect);
    if (style_ == FS_Bitmap)
        return DrawGlyph(content.Rounded());
    const TPoint shift = GetPressedOffset();
    PaintContent(*dib, content.Moved(static_cast<float>(shift.X), static_cast<float>(shift.Y)));
}

// Answers the content rectangle.
TFrameRect TCustomQuickBtn::PaintFrame(TDIB& dib, const TRect& rect) {
    if (style_ == FS_VectorTransparent)
        return ToFrameRect(rect);
    if (IsVectorStyle(style_)) {
        TBtnFrameParams frame;
        FillFrameParams(frame, rect);
        PaintVectorFrame(frame, dib);
        return options_.Has(tbNoAutoMargins) ? ToFrameRect(rect) : frame.Rect;
    }

    const int border = GetBorderWidth();
    if (border > 0) {
        TColorShades surroundings;
        InitColorShades(surroundings, GetParentBackColor(this).Opaque(), kDefaultBevelDepth);
        PaintQuickBorderDIB(BorderStyle(), dib, rect, surroundings);
    }
    const TRect body = rect.Grown(-border, -border);
    PaintOldFrame(style_, dib, body, shades_, down_);
    return ToFrameRect(body);
}

void TCustomQuickBtn::PaintContent(TDIB& dib, const TFrameRect& content) {
    const TRect glyph_rect = GetGlyphRect(content.Rounded());
    DrawGlyph(glyph_rect);

    std::optional<TDropArrow> arrow;
    if (options_.Has(tbDownArrow) && Enabled())
        arrow.emplace(*this, content);
    const TColor color = CaptionColor();
    TRectF text_box;
    if (!Caption().empty()) {
        const TFrameRect room = arrow ? arrow->CaptionRect() : content;
        text_box = {room.Left, room.Top, room.Right, room.Bottom};
        DrawCaption(text_box, glyph_rect, color);
    }
    if (arrow && !Destroying() && arrow->ShowsBeside(text_box.Right))
        arrow->Paint(dib, color, blink_);
}

void TCustomQuickBtn::DrawGlyph(const TRect& rect) {
    if (TDIBmp* const strip = glyph_.Get(); strip && PaintDIB())
        PaintGlyphStrip(*strip, *PaintDIB(), rect,
                        {ov_index_, glyph_states_, fx_type_, fx_progress_, Enabled(), down_, hover_});
}

TColor TCustomQuickBtn::CaptionColor() const {
    const TColor own = ColorToRGB(Color());
    if (style_ == FS_SoberOutlineSwitch && down_)
        return own;
    const bool takes_color = CaptionTakesColor(style_);
    if (!takes_color && !LightsUpFrame(style_))
        return FontColor();

    const TColor lit = takes_color ? own : ColorAdd(own, kLitCaptionShade);
    const bool latched = takes_color && down_ && options2_.Has(tbStayDown) && FXWhen == FX_OnOver;
    const float level = latched ? 1 : GetFXLevel();
    if (options_.Has(tbLightenCaption))
        return ColorAdd(lit, Round(level * kCaptionLightening));
    return BlendColors(lit, FontColor(), BlendWeight(level));
}

TColor TCustomQuickBtn::HighlightedColor(TColor color) const {
    const bool asked_for = options_.Has(tbHighlight) && (down_ || (hover_ && options_.Has(tbOnOver)));
    const bool dropped_down = options_.Has(tbDownArrow) && down_ && style_ != FS_Pad && style_ != FS_Pad2Color;
    if (!asked_for && !dropped_down)
        return color;
    if (extra_color_ != clBlack && (style_ == FS_Transparent || style_ == FS_VectorTransparent))
        return ColorToRGB(extra_color_);
    return BlendColors(color, ColorToRGB(Color()), kHighlightWeight);
}

void TCustomQuickBtn::DrawCaption(TRectF& rect, const TRect& glyph_rect, TColor color) {
    if (OnPaintCaption) {
        Fire(OnPaintCaption);
        return;
    }
    const auto draw = [&](TRectF& box, TColor ink, int alpha) {
        PaintDIB()->DrawTextF(*QuickFont(), Caption(), box, CaptionFlags(text_align_, options_), ToPixel(ink).Opaque(),
                              alpha);
    };
    rect = CaptionRoom(rect, glyph_rect, text_align_, spacing_);
    if (LooksEnabled())
        return draw(rect, HighlightedColor(color), kOpaqueText);
    if (IsVectorStyle(style_) || style_ == FS_Glass)
        return draw(rect, color, kDisabledTextAlpha);

    TColor dark, light;
    MakeShadePair(ColorToRGB(Color()), dark, light, kEngravedDarkening, kEngravedLightening);
    const double dx = Metrics().ScaleFloat(1.0f / 3);
    const int dy = DropOf(Metrics());
    TRectF lit_edge{rect.Left + dx, rect.Top + dy, rect.Right + dx, rect.Bottom + dy};
    draw(lit_edge, light, kOpaqueText);
    draw(rect, dark, kOpaqueText);
}

}  // namespace zazodi
