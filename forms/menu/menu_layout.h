#pragma once

#include <span>
#include <vector>

#include "controls/menu/quick_popup_menu.h"

namespace zazodi {

// What a window knows of one child of its item.
struct TMenuInfo {
    // Null once the item has been freed; its place then stays blank.
    TWeakRef<TMenuItem> Item;
    // In client coordinates before scrolling. Empty for a hidden item.
    TRect Rect;
    int Column = 0;
    float Flash = 0;  // from 1 to 0 while the arrow pokes at a submenu that has just opened
    float Hover = 0;  // the pixels by which the caption has slid
    TQuickMenuItemFlags Flags;
    bool Selectable = false;
    TMenuSeparatorKind Kind = mskNone;

    bool Shown() const { return Item && !Rect.Empty(); }
    bool CanSelect() const { return Item && Selectable; }
};

struct TColumnInfo {
    int FirstItem = 0;
    int Width = 0;
    int Gap = 0;  // to the next column
};

// Visible, enabled and not a line.
bool IsClickable(const TMenuItem& item);

// The items of one menu window, arranged in columns.
class TMenuLayout {
public:
    struct TLimits {
        // Of a column with its margins.
        int MaxHeight = 0;
        // Above 0: every column is as wide as the widest, and at least this wide.
        int UniformWidth = 0;
    };

    // Also sets the level's SideGlyphWidth. `canvas` goes to the items that measure themselves.
    void Arrange(TQuickMenuLevel& level, TQuickPopupOptions options, TLimits limits, TCanvas& canvas);

    // With border and margins.
    TSize TotalSize() const { return total_size_; }
    int WidestColumn() const;
    int ColumnCount() const { return static_cast<int>(Columns.size()); }
    std::span<const TMenuInfo> ItemsOfColumn(int column) const;
    // The room before and after the captions.
    int GutterWidth(const TQuickMenuStyle& style) const;
    int ArrowWidth(const TQuickMenuStyle& style) const;

    // -1 and null for an item that is not here.
    int IndexOf(const TMenuItem* item) const;
    TMenuInfo* Find(const TMenuItem* item);
    // `x` is before scrolling. -1 beyond the last column.
    int ColumnAtX(int x, const TQuickMenuStyle& style) const;
    TMenuItem* ItemAt(TPoint pos, const TQuickMenuStyle& style) const;

    // --- Where the selection goes. Each answers null when there is nowhere to go.

    // The default item, or the checked one in a menu of nothing but radio items.
    TMenuItem* InitialItem() const;
    // That many selectable items further on, wrapping; back when negative. Without `from`, starts outside either end.
    TMenuItem* ItemAfterSteps(const TMenuItem* from, int steps) const;
    // At the same height in the previous (-1) or next (1) column, wrapping.
    TMenuItem* NeighbourColumnItem(const TMenuItem* from, int direction) const;
    // The items that mark the key with "&", or failing those the unmarked ones that begin with it; from `after` round.
    std::vector<TMenuItem*> FindAccelerator(wchar_t key, const TMenuItem* after) const;

    std::vector<TMenuInfo> Items;
    std::vector<TColumnInfo> Columns{1};
    bool ShowGutter = true;
    bool ShowArrows = true;

private:
    void ListItems(const TQuickMenuLevel& level, TQuickPopupOptions options);
    TSize MeasureItem(const TMenuInfo& info, TQuickMenuLevel& level, TCanvas& canvas) const;
    int HeaderWidth(const TMenuInfo& info, const TQuickMenuProp& props) const;
    void FillColumns(TQuickMenuLevel& level, int max_height, TCanvas& canvas);
    void WidenColumns(const TQuickMenuStyle& style, int uniform_width);
    void SpreadItems(const TQuickMenuStyle& style);

    TSize total_size_;
};

// The font of an ordinary item's caption, and whether "&" is to be left alone in it.
const TQuickFont& CaptionFont(const TMenuItem& item, const TQuickMenuProp& props);
TQFFlags PrefixFlags(const TMenuInfo& info);

}  // namespace zazodi
