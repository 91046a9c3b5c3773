#pragma once

#include <vector>

#include "base/geometry.h"

namespace zazodi::fontcache {

// A glyph as closed polygons, in pixels from its origin. Here y grows upwards, and the ink lies to the left of
// every side.
using Contour = std::vector<TPointF>;
using Outline = std::vector<Contour>;

// Continues the contour with a cubic curve from its last point.
void AddCurve(Contour& contour, TPointF control1, TPointF control2, TPointF end);

// Drops repeated points and empty contours, and turns the outline round if its ink lies on the other side.
void Normalize(Outline& outline);

// Moves every side outwards: upright ones by dx, level ones by dy.
void Embolden(Outline& outline, double dx, double dy);

// The box of the outline as it lies on the screen, with y growing downwards. All zero when it is empty.
TRectF InkBox(const Outline& outline);

template <typename Move>
void MovePoints(Outline& outline, Move move) {
    for (Contour& contour : outline) {
        for (TPointF& point : contour)
            point = move(point);
    }
}

}  // namespace zazodi::fontcache
