#pragma once

#include <agg_rasterizer_scanline_aa_nogamma.h>

#include <span>
#include <vector>

#include "base/geometry.h"
#include "companions/signal/vector/path.h"

namespace zazodi::raster {

// Which windings count as inside.
enum class FillRule { NonZero, Clockwise, CounterClockwise };

// Pixels of one row that are covered alike, 1..255.
struct Run {
    int x;
    int length;
    int cover;
};

// How much of each pixel a shape covers, less what a hole in it covers. The two are scanned apart because each has
// folds of its own to discard.
class Coverage {
public:
    // Starts afresh. `clip` must not be empty.
    void Reset(const TRect& clip, const Affine& transform, FillRule rule);
    void SetShape(const Path& path) { Scan(path, shape_); }
    void SetHole(const Path& path) { Scan(path, hole_); }

    // The rows that may have runs; the bottom is exclusive.
    int Top() const;
    int Bottom() const;
    // Lasts until the next call.
    std::span<const Run> Row(int y);

private:
    using Cells = agg::rasterizer_cells_aa<agg::cell_aa>;

    void Scan(const Path& path, Cells& cells) const;
    void AddRun(int left, int right, int cover);

    TRect clip_;
    Affine transform_;
    FillRule rule_ = FillRule::NonZero;
    Cells shape_;
    Cells hole_;
    std::vector<Run> runs_;
};

}  // namespace zazodi::raster
