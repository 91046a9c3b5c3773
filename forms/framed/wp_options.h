#pragma once

#include <cstdint>

#include "base/flags.h"

namespace zazodi {

// Shared by the custom-framed forms and the wallpaper panels; each reads those that concern it.
enum TWPControlOption {
    wpPlainBackground,  // Color in place of the wallpaper
    wpNoFlickerSizing,
    wpWheelOnCapture,  // the wheel is routed even while a window holds the mouse
    wpSnapChildren,    // a panel keeps child forms on its edges
    wpNoBorderAnimOnShow,
    wpNoFocusAnim,
    wpNoGlass,
    wpNoBlur,
    wpNoMaximizedBorder,
    wpSnapHResize,  // a form on the edge of such a panel is sized with it
    wpSnapVResize,
    wpMovable,
    wpNoMoveFromClient,
};
using TWPControlOptions = TFlags<TWPControlOption, std::uint16_t>;

}  // namespace zazodi
