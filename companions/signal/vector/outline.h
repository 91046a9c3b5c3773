#pragma once

#include <agg_array.h>
#include <agg_math_stroke.h>

#include <span>
#include <vector>

#include "companions/abi/agg_engine.h"
#include "companions/signal/vector/path.h"

namespace zazodi::raster {

// Makes the outlines of strokes. Each result lasts until the next call.
class Outliner {
public:
    Outliner();

    void SetJoin(TAggLineJoin join);

    // What a centred line covers, by the non-zero rule.
    const Path& Stroke(const Path& path, double width);
    // The filled shape grown by `distance`, or shrunk by a negative one. It covers what it winds round in the same
    // direction as `path`; loops that wind the other way are folds and cover nothing.
    const Path& Offset(const Path& path, double distance);

private:
    // A point of a loop and the edge that leaves it.
    struct Corner {
        TPointF point;
        bool capped = false;
        TPointF direction;
        double length = 0;
        // How much shorter the moved edges on both sides get; negative on the outside of a bend.
        double cut = 0;
        bool gentle = false;
        // What is left of the moved edge; negative when it has turned round.
        double spare = 0;
        bool dropped = false;
    };

    void Begin(const Path& path);
    void SetLoop(std::span<const TPointF> points);
    void MeasureLoop(double distance);
    bool SharpenTightBends(double distance);
    bool EdgeFolds(std::size_t index) const;
    void AddCorner(std::size_t index, double distance);
    void AddMovedLoop(double distance);
    std::size_t Before(std::size_t index) const { return (index == 0 ? loop_.size() : index) - 1; }
    std::size_t After(std::size_t index) const { return index + 1 == loop_.size() ? 0 : index + 1; }

    using JoinPoints = agg::pod_bvector<agg::point_d>;

    agg::math_stroke<JoinPoints> joiner_;
    JoinPoints join_points_;
    std::vector<Corner> loop_;
    std::vector<TPointF> moved_;
    Path outline_;
};

}  // namespace zazodi::raster
