#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/flags.h"

namespace zazodi {

enum TFaceStyle { faceBold, faceItalic, faceUnderline, faceStrikeout };
using TFaceStyles = TFlags<TFaceStyle, std::uint8_t>;

struct TFontRecord {
    std::wstring Face;
    std::wstring FileName;  // as the registry holds it, usually without a folder
    TFaceStyles Style;

    friend bool operator==(const TFontRecord&, const TFontRecord&) = default;
};
using TFontArray = std::vector<TFontRecord>;

inline TFontArray InstalledFonts;

// Fills InstalledFonts from the registry.
void ScanInstalledFonts();
void ClearInstalledFonts();

// Adds the faces of one registry value, such as "Cambria Bold & Cambria Math (TrueType)", if it is an outline font.
void AddInstalledFont(std::wstring description, const std::wstring& file);

enum TFontMatch { fmNone, fmExact, fmNearest };

// The face is compared case-sensitively.
TFontMatch FindFontFile(std::wstring_view face, TFaceStyles style, std::wstring& file_name, TFaceStyles& found_style);

// Removes the first occurrence; false when there is none.
bool RemoveSubstring(std::wstring& text, std::wstring_view part);

}  // namespace zazodi
