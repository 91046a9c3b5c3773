#pragma once

#include "base/color.h"
#include "base/flags.h"

namespace zazodi {

class TDIB;

enum class TArrowFlag {
    Outline,    // an open chevron; `notch` is its line width
    ExactSize,  // otherwise the length is whole pixels and the back lies on a pixel's edge
    KeepColor,  // draws with the engine's present paint
};
using TArrowFlags = TFlags<TArrowFlag>;

// An arrowhead about pixel (cx, cy), size / 2 long and `size * height_ratio` across. `notch` hollows its back, as a
// share of its length. An angle of 0 points it right, pi / 2 up and 3 pi / 2 down.
void DrawArrowGlyph(TDIB& dib, float cx, float cy, float size, float height_ratio, float notch, float angle,
                    TPixel color, TArrowFlags flags = {});

}  // namespace zazodi
