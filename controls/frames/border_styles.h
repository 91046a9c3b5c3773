#pragma once

#include <cstdint>

#include "base/flags.h"

namespace zazodi {

// Names for the usual sets of border flags.
enum TQuickBorderStyle : std::uint8_t {
    bsNone,
    bsUnknown,  // a set that has no name
    bsRaised,
    bsRounded,
    bsBlack,
    bsSingle,
    bsFlatSingle,
    bsOpaqueSingle,
    bsMiterSingle,
    bsOpaqueMiterSingle,
    bsColorSingle,
    bsColorMiterSingle,
    bsRoomSingle,
    bsDouble,
    bsFlatDouble,
    bsOpaqueDouble,
    bsMiterDouble,
    bsColorDouble,
    bsOutlineDouble,
    bsOpaqueDoubleAlt,
};

enum TQuickBorderFlag {
    bsxSingle,
    bsxDouble,         // an outline with a soft shadow round it
    bsxDoubleAlt,      // the shadow falls further down
    bsxDoubleOutline,  // an outline in a light halo
    bsxRoom,           // leaves the outline's room empty
    bsxOpaque,         // a darker shade of the background, in place of translucent black
    bsxColor,          // a darker shade of the body
    bsxMiter,          // the outline keeps sharp corners
    bsxBlackFill,      // black behind the frame, in place of an outline
    bsxGradient,       // an opaque outline follows the body's shading from top to bottom
    bsxOldRaised,
    bsxOldFlat,
    bsxOldRounded,
};
using TQuickBorderStyleEx = TFlags<TQuickBorderFlag, std::uint16_t>;

inline constexpr TQuickBorderStyleEx kDoubleBorderFlags{bsxDouble, bsxDoubleAlt, bsxDoubleOutline};

TQuickBorderStyleEx BorderStyleToEx(TQuickBorderStyle style);
TQuickBorderStyle BorderStyleFromEx(TQuickBorderStyleEx flags);

// In lines.
constexpr int BorderWidthOfEx(TQuickBorderStyleEx flags) {
    return flags.Has(bsxSingle) ? 1 : flags.HasAny(kDoubleBorderFlags) ? 2 : 0;
}

}  // namespace zazodi
