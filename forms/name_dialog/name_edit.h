#pragma once

#include <string>

#include "base/color.h"
#include "base/flags.h"
#include "base/numeric.h"

// The modal dialog that asks for a name and, if wanted, for up to two colours and an icon.
namespace zazodi {

enum TNameEditFlag {
    nefSearchLabel,
    nefIconMenuOnly,  // only the icon menu opens, at the cursor
    nefPresets,
    nefColorMenuOnly,  // only the colour menu opens, at the cursor
    nefSecondColor,
    nefHideEdit,
};
using TNameEditFlags = TFlags<TNameEditFlag>;

// As the first colour it hides both colour buttons; as the icon, the icon button.
inline constexpr TColor kHiddenColor{MaxInt};
inline constexpr int kHiddenIcon = MaxInt;
// As x.
inline constexpr int kAtCursor = -1;

// The dialog starts at x, with its text level with y. A font height of 0 is the usual one. True when the user accepts,
// or picks from a menu that opened alone; only then do the values change, and only those that were on offer.
//
// The host's messages are dispatched meanwhile, so the values must not belong to anything that it may free.
bool EditName(int x, int y, const std::wstring& caption, std::wstring& name, TColor& color1, TColor& color2, int& icon,
              int font_height = 0, TNameEditFlags flags = {});
bool EditNameColor(int x, int y, const std::wstring& caption, std::wstring& name, TColor& color, int font_height = 0,
                   TNameEditFlags flags = {});
bool EditNameOnly(int x, int y, const std::wstring& caption, std::wstring& name, int font_height = 0,
                  TNameEditFlags flags = {});

}  // namespace zazodi
