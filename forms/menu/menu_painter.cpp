#include "forms/menu/menu_painter.h"

#include <algorithm>
#include <cmath>

#include "base/numeric.h"
#include "base/scope_exit.h"
#include "controls/metrics/ui_settings.h"
#include "controls/paint/quick_canvas.h"
#include "graphics/dib_scopes.h"
#include "runtime/tools/color_math.h"

namespace zazodi {
namespace {

// The built-in glyphs follow each other in the glyph font.
enum TMenuGlyph {
    mgNone = -1,
    mgArrow = 0,
    mgCheckMark = 1,
    mgEmptyBox = 2,
    mgDragHandle = 3,
    mgRadioRing = 9,
    mgRadioDot = 11,
    mgItemCharacter = 12,  // the item's own code, in the small glyph font
};
constexpr wchar_t kFirstBuiltInGlyph = L'a';

constexpr int kTextAlpha = 272;
constexpr int kSideGlyphAlpha = 226;
constexpr int kShortCutAlpha = 188;
constexpr int kUncheckedMarkAlpha = 72;
constexpr int kUncheckedCharacterAlpha = 112;
// From this "Fancy animations" level on, the highlight starts at kFreshHighlight / 256 and grows with the slide.
constexpr int kGrowingHighlightLevel = 3;
constexpr int kFreshHighlight = 176;

constexpr TQFFlags kCentred = QFL_HCenter | QFL_VCenter;

TPixel Solid(TColor color) {
    return ToPixel(color).Opaque();
}

TRectF Between(double left, double right, const TRect& row) {
    return {left, static_cast<double>(row.Top), right, static_cast<double>(row.Bottom)};
}

int GutterGlyph(const TMenuItem& item, TQuickMenuItemFlags flags) {
    const wchar_t code = GutterGlyphCode(item);
    if (flags.Has(qmfDraggable))
        return mgDragHandle;
    if (item.ImageIndex >= 0 && code != kNoMenuGlyph)
        return mgItemCharacter;
    if (item.Checked() || item.AutoCheck)
        return item.RadioItem ? mgRadioRing : mgCheckMark;
    return code == kNoMenuGlyph ? mgNone : std::min<int>(code, mgItemCharacter);
}

}  // namespace

// An item as it is being painted.
struct TMenuPainter::TRow {
    const TMenuInfo& Info;
    TMenuItem& Item;
    TRect Rect;
    // Between the gutter and the arrows.
    TRect TextRect;
    bool Hovered;
    TColor Background;
    TPixel Ink;
};

TMenuPainter::TMenuPainter(TQuickControlCanvasEx& canvas, TQuickMenuLevel& level, const TMenuLayout& layout,
                           TSize client_size, float open_slide)
    : canvas_(canvas),
      target_(*canvas.DIB),
      level_(level),
      props_(level.Props),
      layout_(layout),
      client_size_(client_size),
      open_slide_(open_slide) {}

void TMenuPainter::PaintWindow(const TRect& inner, int scroll_x) const {
    target_.FrameRect({0, 0, client_size_.Width, client_size_.Height}, Solid(props_.BorderColor), kFullAlpha,
                      props_.BorderWidth);
    const ScopedClip clip(target_, inner);
    target_.FillRect(inner, Solid(props_.Color));

    const TRect& margins = props_.ItemMargins;
    int x = props_.BorderWidth + margins.Left - scroll_x;
    for (int column = 0; column < layout_.ColumnCount() && x < target_.GetClipRect().Right; ++column) {
        for (const TMenuInfo& info : layout_.ItemsOfColumn(column)) {
            if (const TRect rect = info.Rect.Moved(-scroll_x, 0); info.Shown() && target_.ClipIntersects(rect))
                PaintItem(info, rect);
        }
        const auto [first_item, width, gap] = layout_.Columns[column];
        x += width;
        target_.FillRect({x + margins.Right, inner.Top, x + gap - margins.Left, inner.Bottom},
                         Solid(props_.BorderColor));
        x += gap;
    }
}

TMenuPainter::TRow TMenuPainter::RowOf(const TMenuInfo& info, const TRect& rect) const {
    TMenuItem& item = *info.Item;
    const bool hovered = &item == level_.HoveredItem;
    TColor ink = item.Enabled ? props_.TextColor : props_.DisabledColor;
    TColor background = props_.Color;
    if (info.Kind == mskHeader) {
        ink = props_.HeaderTextColor;
        background = props_.LineColor;
    } else if (hovered && info.Selectable) {
        const int grown = Round(info.Hover * (256 - kFreshHighlight) / HoverSlide(props_)) + kFreshHighlight;
        ink = item.Enabled ? props_.SelTextColor : ink;
        background =
            BlendColors(props_.SelColor, props_.Color, FancyAnimations >= kGrowingHighlightLevel ? grown : 256);
    }
    const TRect text{rect.Left + layout_.GutterWidth(props_), rect.Top, rect.Right - layout_.ArrowWidth(props_),
                     rect.Bottom};
    return {info, item, rect, text, hovered, background, Solid(ink)};
}

void TMenuPainter::PaintItem(const TMenuInfo& info, const TRect& rect) const {
    const TKeepAlive keep(info.Item);
    const TRow row = RowOf(info, rect);
    if (row.Background != props_.Color)
        target_.FillRect(rect, Solid(row.Background));
    if (!DrawByOwner(row))
        DrawItemText(row);
    if (layout_.ShowGutter)
        DrawGutterGlyph(row);
    if (layout_.ShowArrows && row.Item.Count() > 0)
        DrawArrow(row);
}

bool TMenuPainter::DrawByOwner(const TRow& row) const {
    const ScopedValue current(CurrentMenuWindow, &level_);
    if (const TAdvancedMenuDrawItemEvent draw = row.Item.OnAdvancedDrawItem) {
        const TOwnerDrawState state = TOwnerDrawState()
                                          .With(odSelected, row.Hovered)
                                          .With(odDefault, row.Item.Default())
                                          .With(odDisabled, !row.Item.Enabled);
        draw(&row.Item, canvas_, row.TextRect, state);
        return true;
    }
    if (const TMenuDrawItemEvent draw = row.Item.OnDrawItem) {
        draw(&row.Item, canvas_, row.TextRect, row.Hovered);
        return true;
    }
    return false;
}

void TMenuPainter::DrawItemText(const TRow& row) const {
    const ScopedClip clip(target_, row.Rect);
    switch (row.Info.Kind) {
    case mskNone:
        return DrawCaption(row);
    case mskHeader:
        return DrawHeader(row);
    case mskLine:
        return target_.FillRect(
            Bounds(row.Rect.Left, row.Rect.Top + props_.LineSpacing, row.Rect.Width(), props_.LineWidth),
            Solid(props_.LineColor));
    }
}

// From 1, for a row that has not begun to appear, to 0. The lower rows come later.
float TMenuPainter::CascadeDelay(const TRow& row) const {
    const float depth = 4.0f * row.TextRect.Bottom / std::max<float>(client_size_.Height, props_.Zoom * 256);
    return std::clamp(open_slide_ * 0.4f * depth * depth, 0.0f, 1.0f);
}

void TMenuPainter::DrawCaption(const TRow& row) const {
    const float delay = CascadeDelay(row);
    const float strength = (1 - delay) * (1 - delay);
    const float slide = row.Info.Hover - std::sqrt(delay) * 5 * props_.Zoom;
    const TRect& text = row.TextRect;
    const float glyph_left = text.Left + props_.TextMargin + slide;
    const float caption_left = glyph_left + props_.SideGlyphWidth;

    if (const wchar_t glyph = SideGlyphCode(row.Item); glyph != kNoMenuGlyph)
        target_.DrawTextF(props_.Fonts[mfGlyph], {glyph}, Between(glyph_left - props_.SideGlyphGap, caption_left, text),
                          kCentred | QFL_NoPrefix, row.Ink, Round(strength * kSideGlyphAlpha));
    target_.DrawTextF(CaptionFont(row.Item, props_), row.Item.Caption, Between(caption_left, text.Right + slide, text),
                      QFL_VCenter | PrefixFlags(row.Info), row.Ink, Round(strength * kTextAlpha));
    if (row.Item.ShortCut != 0)
        target_.DrawTextF(props_.Fonts[mfShortCut], ShortCutToText(row.Item.ShortCut),
                          Between(text.Left, text.Right - props_.TextMargin, text),
                          QFL_Right | QFL_VCenter | QFL_NoPrefix, row.Ink, kShortCutAlpha);
}

void TMenuPainter::DrawHeader(const TRow& row) const {
    const int left =
        props_.HeaderIndent < 0 ? row.TextRect.Left + props_.TextMargin : row.Rect.Left + props_.HeaderIndent;
    const TQFFlags ellipsis = (row.Info.Flags.Has(qmfStartEllipsis) ? QFL_StartEllipsis : 0) |
                              (row.Info.Flags.Has(qmfEndEllipsis) ? QFL_EndEllipsis : 0);
    const std::wstring& caption = row.Item.Caption;
    target_.DrawTextF(props_.Fonts[mfHeader], caption.substr(!caption.empty()),
                      Between(left, row.TextRect.Right, row.Rect), QFL_VCenter | ellipsis, row.Ink, kTextAlpha);
}

void TMenuPainter::DrawGutterGlyph(const TRow& row) const {
    const float slide = -std::sqrt(open_slide_) * 1.5f * props_.Zoom;
    if (const int glyph = GutterGlyph(row.Item, row.Info.Flags); glyph != mgNone)
        DrawMenuGlyph(row, Between(row.Rect.Left - 1 + slide, row.TextRect.Left + slide, row.Rect), glyph);
}

void TMenuPainter::DrawArrow(const TRow& row) const {
    const float retreat = std::abs(6 * row.Info.Flash - 3) * props_.Zoom;
    DrawMenuGlyph(row, Between(row.TextRect.Right - retreat, row.Rect.Right, row.Rect), mgArrow);
}

void TMenuPainter::DrawMenuGlyph(const TRow& row, const TRectF& box, int glyph) const {
    const auto draw = [&](TMenuFont font, int character, int alpha) {
        target_.DrawTextF(props_.Fonts[font], {static_cast<wchar_t>(character)}, box, kCentred, row.Ink, alpha);
    };
    const auto draw_built_in = [&](int number, int alpha) { draw(mfGlyph, kFirstBuiltInGlyph + number, alpha); };
    const bool checked = row.Item.Checked();
    const bool is_holder = glyph == mgRadioRing || (!checked && (glyph == mgCheckMark || glyph == mgEmptyBox));

    if (glyph == mgItemCharacter) {
        const bool off = row.Item.AutoCheck && !checked;
        draw(mfSmallGlyph, GutterGlyphCode(row.Item), off ? kUncheckedCharacterAlpha : kFullAlpha);
    } else if (!is_holder) {
        draw_built_in(glyph, kFullAlpha);
    } else if (row.Item.Enabled) {
        draw_built_in(glyph == mgRadioRing ? mgRadioRing : mgEmptyBox, kUncheckedMarkAlpha);
        if (checked)
            draw_built_in(mgRadioDot, kFullAlpha);
    }
}

}  // namespace zazodi
