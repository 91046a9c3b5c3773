#include "forms/menu/menu_layout.h"

#include <algorithm>

#include "base/numeric.h"
#include "base/scope_exit.h"

namespace zazodi {
namespace {

bool NeedsGutter(const TMenuItem& item) {
    return item.Checked() || item.RadioItem || item.AutoCheck || GutterGlyphCode(item) != kNoMenuGlyph;
}

// Without the side glyph, whose width goes into `props` so that all captions line up.
int CaptionWidth(const TMenuInfo& info, TQuickMenuProp& props) {
    const TMenuItem& item = *info.Item;
    if (const wchar_t glyph = SideGlyphCode(item); glyph != kNoMenuGlyph) {
        const int glyph_width = props.Fonts[mfGlyph].TextExtent({glyph}, QFL_NoPrefix).Width;
        props.SideGlyphWidth = std::max(props.SideGlyphWidth, glyph_width + props.SideGlyphGap);
    }
    int width = CaptionFont(item, props).TextExtent(item.Caption, PrefixFlags(info)).Width;
    if (item.ShortCut != 0)
        width +=
            props.Fonts[mfShortCut].TextExtent(ShortCutToText(item.ShortCut), QFL_NoPrefix).Width + props.ShortCutGap;
    return width + 2 * props.TextMargin + 1;
}

}  // namespace

bool IsClickable(const TMenuItem& item) {
    return item.Visible && item.Enabled && !item.IsLine();
}

const TQuickFont& CaptionFont(const TMenuItem& item, const TQuickMenuProp& props) {
    return props.Fonts[item.Default() ? mfDefaultItem : mfItem];
}

TQFFlags PrefixFlags(const TMenuInfo& info) {
    return info.Flags.Has(qmfNormalCaption) ? QFL_NoPrefix : 0;
}

void TMenuLayout::Arrange(TQuickMenuLevel& level, TQuickPopupOptions options, TLimits limits, TCanvas& canvas) {
    level.Props.SideGlyphWidth = 0;
    ListItems(level, options);
    FillColumns(level, limits.MaxHeight, canvas);
    WidenColumns(level.Props, limits.UniformWidth);
    SpreadItems(level.Props);
}

void TMenuLayout::ListItems(const TQuickMenuLevel& level, TQuickPopupOptions options) {
    Items.clear();
    ShowGutter = !options.Has(poHideGutter);
    ShowArrows = !options.Has(poHideSubArrows);
    if (!level.ParentItem)
        return;
    for (TMenuItem* const item : level.ParentItem->Items()) {
        ShowGutter |= NeedsGutter(*item);
        ShowArrows |= item->Count() > 0;
        TMenuInfo& info = Items.emplace_back(item);
        info.Flags = GetMenuItemFlags(*item);
        if (info.Flags.Has(qmfHideIfChild))
            item->Visible = level.Level == 0;
        info.Selectable = IsClickable(*item);
        info.Kind = item->IsLine() ? MenuSeparatorKind(item->Caption) : mskNone;
    }
}

// A header also covers the gutter and the arrows, which the column adds later.
int TMenuLayout::HeaderWidth(const TMenuInfo& info, const TQuickMenuProp& props) const {
    if (info.Flags.HasAny({qmfStartEllipsis, qmfEndEllipsis}))
        return 0;
    const int text = props.Fonts[mfHeader].TextExtent(info.Item->Caption.substr(1), QFL_NoPrefix).Width;
    const int indent = props.HeaderIndent < 1 ? props.TextMargin : 2 * props.HeaderIndent - GutterWidth(props);
    return text + 2 * props.TextMargin + 1 - ArrowWidth(props) + indent;
}

TSize TMenuLayout::MeasureItem(const TMenuInfo& info, TQuickMenuLevel& level, TCanvas& canvas) const {
    TQuickMenuProp& props = level.Props;
    TSize size = info.Kind == mskLine     ? TSize{0, props.LineWidth + 2 * props.LineSpacing}
                 : info.Kind == mskHeader ? TSize{HeaderWidth(info, props), props.HeaderHeight}
                                          : TSize{CaptionWidth(info, props), props.ItemHeight};
    if (const TMenuMeasureItemEvent measure = info.Item->OnMeasureItem) {
        const ScopedValue current(CurrentMenuWindow, &level);
        measure(info.Item, canvas, size.Width, size.Height);
    }
    return size;
}

// Gives the items their column, top and bottom.
void TMenuLayout::FillColumns(TQuickMenuLevel& level, int max_height, TCanvas& canvas) {
    const TQuickMenuStyle& style = level.Props;
    const TRect& margins = style.ItemMargins;
    const int top = style.BorderWidth + margins.Top;
    const int room = max_height - margins.Top - margins.Bottom;
    int filled = 0;
    int tallest = 0;
    Columns.assign(1, {});
    for (int i = 0; i < std::ssize(Items); ++i) {
        TMenuInfo& info = Items[i];
        if (info.Item && info.Item->Visible) {
            const TMenuBreak menu_break = info.Item->Break;
            const TSize size = MeasureItem(info, level, canvas);
            if (filled > 0 && (menu_break != mbNone || filled + size.Height > room)) {
                const int bar = menu_break == mbBreak ? style.BorderWidth : style.ColumnGap;
                Columns.back().Gap = margins.Right + bar + margins.Left;
                Columns.push_back({.FirstItem = i, .Width = size.Width});
                filled = 0;
            }
            Columns.back().Width = std::max(Columns.back().Width, size.Width);
            info.Rect = Bounds(0, top + filled, 0, size.Height);
            filled += size.Height;
            tallest = std::max(tallest, filled);
        }
        info.Column = ColumnCount() - 1;
    }
    total_size_.Height = top + tallest + margins.Bottom + style.BorderWidth;
}

void TMenuLayout::WidenColumns(const TQuickMenuStyle& style, int uniform_width) {
    for (TColumnInfo& column : Columns)
        column.Width += GutterWidth(style) + ArrowWidth(style) + style.SideGlyphWidth;

    const int least_width = uniform_width > 0 ? std::max(uniform_width, WidestColumn()) : 0;
    int total = 2 * style.BorderWidth + style.ItemMargins.Left + style.ItemMargins.Right;
    for (TColumnInfo& column : Columns) {
        column.Width = std::max(column.Width, least_width);
        total += column.Width + column.Gap;
    }
    total_size_.Width = std::max(total, style.MinWidth);
    Columns.back().Width += total_size_.Width - total;
}

// Gives the items their left and right.
void TMenuLayout::SpreadItems(const TQuickMenuStyle& style) {
    int x = style.BorderWidth + style.ItemMargins.Left;
    int column = 0;
    for (TMenuInfo& info : Items) {
        for (; column < info.Column; ++column)
            x += Columns[column].Width + Columns[column].Gap;
        if (info.Rect.Height() > 0) {
            info.Rect.Left = x;
            info.Rect.Right = x + Columns[column].Width;
        }
    }
}

int TMenuLayout::WidestColumn() const {
    return std::ranges::max(Columns, {}, &TColumnInfo::Width).Width;
}

std::span<const TMenuInfo> TMenuLayout::ItemsOfColumn(int column) const {
    const auto end = column + 1 < ColumnCount() ? Items.begin() + Columns[column + 1].FirstItem : Items.end();
    return {Items.begin() + Columns[column].FirstItem, end};
}

int TMenuLayout::GutterWidth(const TQuickMenuStyle& style) const {
    return ShowGutter ? style.GutterWidth : style.NarrowGutterWidth;
}

int TMenuLayout::ArrowWidth(const TQuickMenuStyle& style) const {
    return ShowArrows ? style.ArrowWidth : style.NarrowArrowWidth;
}

int TMenuLayout::IndexOf(const TMenuItem* item) const {
    const auto found = std::ranges::find_if(Items, [item](const TMenuInfo& info) { return info.Item == item; });
    return item && found != Items.end() ? static_cast<int>(found - Items.begin()) : -1;
}

TMenuInfo* TMenuLayout::Find(const TMenuItem* item) {
    const int index = IndexOf(item);
    return index < 0 ? nullptr : &Items[index];
}

int TMenuLayout::ColumnAtX(int x, const TQuickMenuStyle& style) const {
    int right_end = style.BorderWidth;
    for (int column = 0; column < ColumnCount(); ++column) {
        right_end += Columns[column].Width + Columns[column].Gap;
        // The last column has no gap, but its margins are as much part of it as those of the others.
        const int margins = column + 1 == ColumnCount() ? style.ItemMargins.Left + style.ItemMargins.Right : 0;
        if (x < right_end + margins)
            return column;
    }
    return -1;
}

TMenuItem* TMenuLayout::ItemAt(TPoint pos, const TQuickMenuStyle& style) const {
    if (const int column = ColumnAtX(pos.X, style); column >= 0) {
        for (const TMenuInfo& info : ItemsOfColumn(column)) {
            if (info.Rect.Bottom > pos.Y)
                return info.Item;
        }
    }
    return nullptr;
}

}  // namespace zazodi
