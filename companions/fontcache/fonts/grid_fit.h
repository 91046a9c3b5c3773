#pragma once

#include "companions/fontcache/fonts/outline.h"

namespace zazodi::fontcache {

// The heights that a face's letters share, above the baseline; 0 for those it lacks.
struct LetterHeights {
    double descender = 0;  // negative
    double lowercase = 0;
    double capital = 0;
    double ascender = 0;

    LetterHeights Scaled(double by) const { return {descender * by, lowercase * by, capital * by, ascender * by}; }
    // On whole rows.
    LetterHeights Fitted() const;
};

// Stretches a glyph vertically so that the edges at the letter heights lie between pixel rows; with `fit_strokes`,
// both edges of every horizontal stroke do. Widths are left alone, so spacing stays even and text can slide smoothly.
void FitToRows(Outline& outline, const LetterHeights& heights, double em, bool fit_strokes);

}  // namespace zazodi::fontcache
