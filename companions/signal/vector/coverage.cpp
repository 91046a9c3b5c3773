#include "companions/signal/vector/coverage.h"

#include <algorithm>
#include <cstdint>

#include "base/numeric.h"

namespace zazodi::raster {
namespace {

using CellGrid = agg::rasterizer_cells_aa<agg::cell_aa>;

// Cutting an edge moves it by a rounding error, so edges are cut only this far outside the clip box: a partial
// repaint then matches the picture around it exactly.
constexpr int kGuardMargin = 1024;

// Takes edges in sub-pixel units from the clipper and hands on those that matter.
struct EdgeSink {
    // The cell grid counts an edge of 16384 pixels' width or more twice.
    static constexpr int kMaxWidth = 8192 * agg::poly_subpixel_scale;

    CellGrid& cells;
    int top;
    int bottom;

    void line(int x1, int y1, int x2, int y2) {
        if (y1 == y2 || std::max(y1, y2) <= top || std::min(y1, y2) >= bottom)
            return;
        if (std::abs(x2 - x1) < kMaxWidth)
            return cells.line(x1, y1, x2, y2);
        const int x = x1 + (x2 - x1) / 2, y = y1 + (y2 - y1) / 2;
        line(x1, y1, x, y);
        line(x, y, x2, y2);
    }
};

// Walks one row of cells from left to right.
class RowWalker {
public:
    RowWalker(const CellGrid& cells, int y, FillRule rule) : rule_(rule) {
        if (cells.total_cells() > 0 && y >= cells.min_y() && y <= cells.max_y()) {
            next_ = cells.scanline_cells(y);
            end_ = next_ + cells.scanline_num_cells(y);
        }
    }

    // The next pixel that an edge passes through.
    int NextX() const { return next_ == end_ ? MaxInt : (*next_)->x; }

    // Steps over pixel `x` and gives its cover.
    int Cross(int x) {
        std::int64_t left_of_edges = 0;
        for (; NextX() == x; ++next_) {
            height_ += (*next_)->cover;
            left_of_edges += (*next_)->area;
        }
        return CoverOf(height_ * kCellWidth - left_of_edges);
    }

    // The cover from here up to NextX.
    int Between() const { return CoverOf(height_ * kCellWidth); }

private:
    // Cells hold twice the area.
    static constexpr std::int64_t kCellWidth = 2 * agg::poly_subpixel_scale;
    static constexpr std::int64_t kCellArea = kCellWidth * agg::poly_subpixel_scale;

    int CoverOf(std::int64_t area) const {
        if (rule_ == FillRule::Clockwise || (rule_ == FillRule::NonZero && area < 0))
            area = -area;
        return static_cast<int>((std::clamp<std::int64_t>(area, 0, kCellArea) * 255 + kCellArea / 2) / kCellArea);
    }

    FillRule rule_;
    const agg::cell_aa* const* next_ = nullptr;
    const agg::cell_aa* const* end_ = nullptr;
    std::int64_t height_ = 0;
};

}  // namespace

void Coverage::Reset(const TRect& clip, const Affine& transform, FillRule rule) {
    clip_ = clip;
    transform_ = transform;
    rule_ = rule;
    shape_.reset();
    hole_.reset();
}

void Coverage::Scan(const Path& path, Cells& cells) const {
    const TRectF guard = ToRectF(clip_.Grown(kGuardMargin, kGuardMargin));
    agg::rasterizer_sl_clip_dbl clipper;
    clipper.clip_box(guard.Left, guard.Top, guard.Right, guard.Bottom);
    EdgeSink sink{cells, clip_.Top * agg::poly_subpixel_scale, clip_.Bottom * agg::poly_subpixel_scale};

    for (const Path::Contour& contour : path.Contours()) {
        const auto points = path.Points(contour);
        const TPointF start = transform_(points.back());
        clipper.move_to(start.X, start.Y);
        for (const TPointF point : points) {
            const TPointF to = transform_(point);
            clipper.line_to(sink, to.X, to.Y);
        }
    }
    cells.sort_cells();
}

int Coverage::Top() const {
    return std::max(clip_.Top, shape_.min_y());
}

int Coverage::Bottom() const {
    return std::min(clip_.Bottom, shape_.max_y() + 1);
}

std::span<const Run> Coverage::Row(int y) {
    runs_.clear();
    RowWalker shape(shape_, y, rule_), hole(hole_, y, rule_);
    int x = std::min(shape.NextX(), hole.NextX());
    while (x < clip_.Right) {
        AddRun(x, x + 1, shape.Cross(x) - hole.Cross(x));
        const int next = std::min(shape.NextX(), hole.NextX());
        if (next > x + 1)
            AddRun(x + 1, next, shape.Between() - hole.Between());
        x = next;
    }
    return runs_;
}

void Coverage::AddRun(int left, int right, int cover) {
    left = std::max(left, clip_.Left);
    right = std::min(right, clip_.Right);
    if (cover > 0 && left < right)
        runs_.push_back({left, right - left, cover});
}

}  // namespace zazodi::raster
