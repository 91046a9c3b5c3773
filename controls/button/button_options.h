#pragma once

#include "base/flags.h"

namespace zazodi {

enum TTransBtnOption {
    tbDirectClick,   // clicks on the press
    tbNoRelease,     // only code releases the button
    tbNoLostFocus,   // Down does not follow a press that is dragged out
    tbShowPressed,   // the content shifts while Down
    tbShowDisabled,  // looks disabled, and still works
    tbOnOver,        // repaints when the hover changes; letting go of the mouse leaves Down alone

    // The frames that follow the normal one in the glyph strip, in this order.
    tbHasDownGlyph,
    tbHasDisabledGlyph,
    tbHasOnOverGlyph,

    tbAutoSize,  // with FS_Bitmap the button takes the glyph's size
    tbBorder,
    tbFocusParent,
    tbTransparent,
    tbOwnPopupProp,  // the popup menu takes the button's colours
    tbFlatCornersOnPopup,
    tbHiddenAnim,  // the FX animates even while nobody sees it
    tbDownArrow,
    tbHighlight,  // of the caption: while Down, or on hover with tbOnOver
    tbTextFillWidth,
    tbTextCenterUpper,
    tbTextCenterGlyph,
    tbTextMidEllipsis,
    tbNoAutoMargins,   // the caption may use the room of a vector frame's border and corners
    tbLightenCaption,  // the FX brightens the caption instead of blending it

    // For the combo box.
    tbCanEdit,
    tbGlyphFromValue,
    tbNoText,
    tbLeftPopupAlign,

    // Accepted in layouts, without effect.
    tbTrashGlyph,
    tbAutoOnOverGlyph,
    tbAutoDisabledGlyph,
    tbSplitList,
};
using TTransBtnOptions = TFlags<TTransBtnOption>;

enum TTransBtnOption2 {
    tbStayDown,          // a toggle button
    tbSorted,            // the combo box lists its items alphabetically
    tbNoTree,            // and never in submenus
    tbKeepStateOnPopup,  // otherwise the button is held down while its menu is open
};
using TTransBtnOptions2 = TFlags<TTransBtnOption2>;

// How a button passes from its off look to its on look.
enum TFXType {
    FX_None,
    FX_Blend,         // frame and glyph cross-fade
    FX_Color,         // only colours and the arrow follow
    FX_HRasterBlend,  // a band sweeps down the glyph
};

// The FX progress of a button that is fully on.
inline constexpr int kFullFX = 12288;

// Progress per millisecond, from 1 to kFullFX.
using TFXSpeed = int;
inline constexpr TFXSpeed kDefaultFXAttack = 85;
inline constexpr TFXSpeed kDefaultFXRelease = 64;

// As AccelKey it also switches the caption's hot key off.
inline constexpr std::uint8_t kNoAccelKey = 255;

enum TButtonPopupFlag { bpfMatchWidth };  // the menu is at least as wide as the button
using TButtonPopupFlags = TFlags<TButtonPopupFlag>;

}  // namespace zazodi
