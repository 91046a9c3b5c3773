#pragma once

#include "base/color.h"
#include "base/numeric.h"
#include "framework/controls/input.h"

// The mouse cursors are drawn from a font, so that they scale with the display.
namespace zazodi {

class TQuickFont;

// Our own indexes run from 200 to 213. These four mark a page zone, or the edge of a selection.
inline constexpr TCursor crZoneLeft = 200;
inline constexpr TCursor crZoneRight = 201;
inline constexpr TCursor crZoneUp = 202;
inline constexpr TCursor crZoneDown = 203;

// For MakeFontCursor: the caller keeps the cursor, and destroys it.
inline constexpr TCursor kNoCursorIndex = MaxInt;

// The glyph in `color` with a dark outline, and a shadow if the system's cursors have one; installed in Screen under
// `index`. Null `font` means the cursor font. Without the font's file or the glyph, the answer is null and nothing
// changes.
HCURSOR MakeFontCursor(wchar_t glyph, TCursor index, TColor color = clWhite, TQuickFont* font = nullptr);

void BuildCursors();
void ReleaseCursors();

// After InitDispMetrics.
void StartGlyphCursors();
void StopGlyphCursors();

}  // namespace zazodi
