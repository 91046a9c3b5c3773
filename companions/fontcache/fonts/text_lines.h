#pragma once

#include <string_view>
#include <vector>

#include "companions/fontcache/fonts/scaled_font.h"

namespace zazodi::fontcache {

// A character that takes room in a line.
struct Cell {
    static constexpr std::size_t kInserted = SIZE_MAX;

    wchar_t character;
    std::size_t source;  // its index in the text, or kInserted
    GlyphMetrics glyph;
    bool underlined = false;
    double x = 0;

    double Right() const { return x + glyph.advance; }
    bool IsBlank() const { return character == L' ' || character == L'\t'; }
};

struct Line {
    std::vector<Cell> cells;
    std::size_t end = 0;  // the index in the text at which the next line starts
    bool ends_paragraph = true;
    double x = 0;
    double top = 0;

    double Width() const { return cells.empty() ? 0 : cells.back().Right(); }
    // The number of cells, and their width, without the blanks at the end.
    std::size_t InkedCount() const;
    double InkedWidth() const;
};

// Breaks, shortens and spreads the text to the request's width. Cells are placed from the start of their line; the
// lines themselves are not placed yet. There is at least one line, and a line break at the very end adds none.
std::vector<Line> ComposeLines(ScaledFont& font, std::wstring_view text, const TQFRequest& request);

constexpr bool IsLineBreak(wchar_t c) {
    return c == L'\r' || c == L'\n';
}

}  // namespace zazodi::fontcache
