#pragma once

#include "base/geometry.h"
#include "controls/menu/quick_menu_prop.h"
#include "forms/name_dialog/recents.h"

// The look of the colour menu's items.
namespace zazodi {

class TDIB;

// The first column holds all that come before the palette.
inline constexpr int kMoreColorsItem = 0;
inline constexpr int kRandomColorItem = 1;
inline constexpr int kFirstRecentItem = 2;
inline constexpr int kFirstPaletteItem = kFirstRecentItem + kRecentCount;

// The first item is as high as the button beside it, and its column as high as the others.
TSize MeasureSwatch(int index, float zoom, int button_height);

void PaintMoreColorsSign(TDIB& target, const TRect& rect, const TQuickMenuStyle& style, TColor color, bool hovered);
void PaintSwatch(TDIB& target, const TRect& rect, const TQuickMenuStyle& style, TColor color, bool hovered);

}  // namespace zazodi
