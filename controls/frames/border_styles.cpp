/*
 * Translates between the named border styles and their flag sets through one table, searched from
 * the top in either direction. A style without a row gives the empty set, and a set without a row
 * gives bsUnknown.
 */
#include "controls/frames/border_styles.h"

#include <algorithm>
#include <iterator>

namespace zazodi {
namespace {

struct NamedBorder {
    TQuickBorderStyle style;
    TQuickBorderStyleEx flags;
};

// Keep both columns free of duplicates: a search stops at the first match, so a later row with the
// same flags could never be named.
constexpr NamedBorder kNamedBorders[] = {
    {bsNone, {}},
    {bsRaised, bsxOldRaised},
    {bsRounded, {bsxSingle, bsxOldRounded}},
    {bsBlack, {bsxSingle, bsxBlackFill}},
    {bsSingle, bsxSingle},
    {bsFlatSingle, {bsxSingle, bsxOldFlat}},
    {bsOpaqueSingle, {bsxSingle, bsxOpaque}},
    {bsMiterSingle, {bsxSingle, bsxMiter}},
    {bsOpaqueMiterSingle, {bsxSingle, bsxOpaque, bsxMiter}},
    {bsColorSingle, {bsxSingle, bsxColor}},
    {bsColorMiterSingle, {bsxSingle, bsxColor, bsxMiter}},
    {bsRoomSingle, {bsxSingle, bsxRoom}},
    {bsDouble, bsxDouble},
    {bsFlatDouble, {bsxDouble, bsxOldFlat}},
    {bsOpaqueDouble, {bsxDouble, bsxOpaque}},
    {bsMiterDouble, {bsxDouble, bsxMiter}},
    {bsColorDouble, {bsxDouble, bsxColor}},
    {bsOutlineDouble, {bsxDoubleOutline, bsxOpaque}},
    {bsOpaqueDoubleAlt, {bsxDoubleAlt, bsxOpaque}},
};

}  // namespace

// bsUnknown has no row, so it gives the same empty set as bsNone and turns into bsNone on the way
// back.
TQuickBorderStyleEx BorderStyleToEx(TQuickBorderStyle style) {
    const auto found = std::ranges::find(kNamedBorders, style, &NamedBorder::style);
    return found != std::end(kNamedBorders) ? found->flags : TQuickBorderStyleEx{};
}

// The whole set has to match: bsxSingle alone is bsSingle, but bsxSingle with bsxGradient is
// bsUnknown.
TQuickBorderStyle BorderStyleFromEx(TQuickBorderStyleEx flags) {
    const auto found = std::ranges::find(kNamedBorders, flags, &NamedBorder::flags);
    return found != std::end(kNamedBorders) ? found->style : bsUnknown;
}

}  // namespace zazodi
