#pragma once

#include <span>
#include <string>

namespace zazodi {

inline constexpr int kNoIcon = 0;
// The codes of the table's headers: one that starts a column, and one within a column.
inline constexpr int kIconColumnHeader = -1;
inline constexpr int kIconGroupHeader = -2;

inline constexpr wchar_t kIconFontFile[] = L"RUDaduvuZi.ovfont";

// Callers store the codes, so an icon keeps its own for good.
struct TMixerIcon {
    int Code;
    const char* Name;  // UTF-8
};

// In the menu's order.
std::span<const TMixerIcon> IconTable();

// Empty when the code stands for no icon.
std::wstring IconName(int code);

// The character of the icon font.
constexpr wchar_t IconGlyph(int code) {
    constexpr unsigned kFirstIconGlyph = 0xF400;
    return static_cast<wchar_t>(kFirstIconGlyph + code);
}

}  // namespace zazodi
