#pragma once

#include <array>
#include <span>

#include "companions/abi/agg_engine.h"
#include "companions/signal/vector/affine.h"
#include "companions/signal/vector/coverage.h"

namespace zazodi::raster {

// What the fill or the line is coloured with.
struct Paint {
    enum class Kind { Off, Solid, Linear, Radial };

    Kind kind = Kind::Solid;
    TColor color;
    // From the target's pixels to a space where the gradient runs from 0 to 1: along x, or away from the origin.
    Affine to_gradient;
    std::array<TAggGradientEntry, kAggGradientEntries> table{};

    void SetColor(TColor solid);
    // `transform` takes the coordinates given here to the target's pixels.
    void SetLinear(TPointF from, TPointF to, const Affine& transform);
    void SetRadial(TPointF centre, double rx, double ry, const Affine& transform);
};

// A paint made ready for one drawing.
class Brush {
public:
    Brush(const Paint& paint, TAggBlendMode mode);

    // `row` is the start of row `y` of the target.
    void PaintRow(TPixel* row, int y, std::span<const Run> runs) const;

private:
    TPixel GradientAt(int x, int y) const;
    void PaintGradientRun(TPixel* row, int y, const Run& run) const;

    const Paint& paint_;
    TAggBlendMode mode_;
    TPixel solid_;
    std::array<TPixel, kAggGradientEntries> shades_;
};

}  // namespace zazodi::raster
