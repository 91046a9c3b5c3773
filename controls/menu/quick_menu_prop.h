#pragma once

#include <array>

#include "graphics/fonts/quick_font.h"

namespace zazodi {

enum TMenuFont { mfItem, mfDefaultItem, mfHeader, mfShortCut, mfGlyph, mfSmallGlyph, kMenuFontCount };

// How the colours of disabled items, lines and headers are found. Any other value leaves them alone.
enum TMenuColorMode : int { mcmFromText, mcmFromSelection };

// The colours and sizes of a TQuickMenuProp.
struct TQuickMenuStyle {
    TColor BorderColor;  // also of the bars between columns
    TColor Color;
    TColor TextColor;
    TColor SelColor;
    TColor SelTextColor;
    TColor DisabledColor;
    TColor LineColor;  // also of the band behind a header
    TColor HeaderTextColor;
    int Alpha = 255;
    int AlphaStep = 0;      // lost for each level below the hot window; also the lowest alpha
    bool OpenLeft = false;  // submenus open to the left of their item
    float Zoom = 1;
    TRect ItemMargins;  // a distance for each side
    int MinWidth = 0;
    int ItemHeight = 0;
    int TextMargin = 0;
    int BorderWidth = 0;
    int ColumnGap = 0;
    int GutterWidth = 0;
    int NarrowGutterWidth = 0;  // when no item needs the gutter
    int ArrowWidth = 0;
    int NarrowArrowWidth = 0;  // when no item needs an arrow
    int SideGlyphWidth = 0;    // with its gap; found anew by every layout
    int SideGlyphGap = 0;
    int HeaderIndent = 0;
    int HeaderHeight = 0;
    int LineWidth = 0;
    int LineSpacing = 0;
    int ShortCutGap = 0;
};

// The look of one menu window.
class TQuickMenuProp : public TQuickMenuStyle {
public:
    std::array<TQuickFont, kMenuFontCount> Fonts;

    void SetDefaults();
    void CopyFrom(const TQuickMenuProp& source);

    // Sets every font height and every size that scales, ItemMargins included.
    void SetZoom(float zoom);
    // To the scale of the popup metrics.
    void UpdateZoom();

    void SetColors(TColor color, TColor sel_color, TMenuColorMode mode);
    void SetColorsEx(TColor color, TColor sel_color, TColor text_color, TColor sel_text_color, TMenuColorMode mode);
    // A dark menu with light text in the hue of `base`.
    void SetColorScheme(TColor base, TColor sel);
    // Moves each text colour towards its background: 256 changes nothing, 0 hides the text.
    void DimColors(int amount);
};

// What a menu's first window copies. Set from StartMenuLook to StopMenuLook.
inline TQuickMenuProp* QuickMenuProp = nullptr;

enum TMenuAnimLevel {
    malOpaque,
    malTranslucent,  // alpha changes at once
    malFading,
};
inline TMenuAnimLevel MenuAnimLevel = malOpaque;

void UpdateMenuAnimLevel();

// Builds the display metrics if need be.
void StartMenuLook();
void StopMenuLook();

}  // namespace zazodi
