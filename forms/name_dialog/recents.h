#pragma once

#include <array>
#include <string>

#include "base/color.h"

// What the name dialog remembers for as long as the library is loaded, the most recent first.
namespace zazodi {

inline constexpr int kRecentCount = 10;
// The colour of an entry that is not in use, in either list.
inline constexpr TColor kUnusedRecent{0};

// With kHiddenColor or kHiddenIcon it has no such thing.
struct TNameColor {
    std::wstring Name;
    TColor Color = kUnusedRecent;
    int Icon = 0;

    friend bool operator==(const TNameColor&, const TNameColor&) = default;
};

inline std::array<TColor, kRecentCount> RecentColors;
inline std::array<TNameColor, kRecentCount> RecentNames;

// Puts the colour, if there is one, first in RecentColors, and the whole, if it has a name, first in RecentNames.
void NoteRecent(const TNameColor& used);

}  // namespace zazodi
