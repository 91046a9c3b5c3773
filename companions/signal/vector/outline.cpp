#include "companions/signal/vector/outline.h"

#include <algorithm>
#include <cmath>

namespace zazodi::raster {
namespace {

constexpr double kMaxDistance = 16384;
// The cosine of the sharpest bend at which every kind of join looks like a mitre.
constexpr double kGentleBend = 0.995;
// A lone edge that turns round by less than this leaves a fold too small to see.
constexpr double kUnseenFold = 0.25;
// Each pass halves the edges of a tight bend; what may be left after these is still drawn nearly right.
constexpr int kMaxSharpeningPasses = 16;
// The cosine of the sharpest bend that sharpening may make.
constexpr double kSharpestBend = -0.9;
constexpr double kParallel = 1e-6;
// The joiner's arcs stray this far at an approximation scale of 1.
constexpr double kJoinerTolerance = 0.125;

// `distance` to the left of `direction` as seen on screen, which is outwards on a clockwise loop.
TPointF Beside(TPointF point, TPointF direction, double distance) {
    return {point.X + direction.Y * distance, point.Y - direction.X * distance};
}

double Cross(TPointF a, TPointF b) {
    return a.X * b.Y - a.Y * b.X;
}

double Dot(TPointF a, TPointF b) {
    return a.X * b.X + a.Y * b.Y;
}

TPointF Along(TPointF point, TPointF direction, double distance) {
    return {point.X + direction.X * distance, point.Y + direction.Y * distance};
}

agg::vertex_dist ToVertex(TPointF point) {
    return {point.X, point.Y};
}

}  // namespace

Outliner::Outliner() {
    joiner_.line_cap(agg::round_cap);
    joiner_.line_join(agg::round_join);
}

void Outliner::SetJoin(TAggLineJoin join) {
    joiner_.line_join(join == TAggLineJoin::Miter         ? agg::miter_join
                      : join == TAggLineJoin::MiterRevert ? agg::miter_join_revert
                                                          : agg::round_join);
}

const Path& Outliner::Stroke(const Path& path, double width) {
    Begin(path);
    const double half_width = std::abs(width) / 2;
    for (const Path::Contour& contour : path.Contours()) {
        const auto points = path.Points(contour, contour.closed);
        if (points.size() < 2)
            continue;
        SetLoop(points);
        if (contour.closed) {
            AddMovedLoop(half_width);
            std::ranges::reverse(loop_);
        } else {
            // There and back again, turning round each end.
            loop_.front().capped = loop_.back().capped = true;
            for (std::size_t i = points.size() - 2; i > 0; --i)
                loop_.push_back({points[i]});
        }
        AddMovedLoop(half_width);
    }
    return outline_;
}

const Path& Outliner::Offset(const Path& path, double distance) {
    Begin(path);
    const double leftwards = path.Clockwise() ? distance : -distance;
    for (const Path::Contour& contour : path.Contours()) {
        SetLoop(path.Points(contour));
        if (loop_.size() < 2)
            continue;
        for (int pass = 0; pass < kMaxSharpeningPasses && SharpenTightBends(leftwards); ++pass) {
        }
        AddMovedLoop(leftwards);
    }
    return outline_;
}

void Outliner::Begin(const Path& path) {
    outline_.Clear();
    joiner_.approximation_scale(kJoinerTolerance / path.tolerance);
}

void Outliner::SetLoop(std::span<const TPointF> points) {
    loop_.clear();
    for (const TPointF point : points)
        loop_.push_back({point});
}

void Outliner::MeasureLoop(double distance) {
    for (std::size_t i = 0; i < loop_.size(); ++i) {
        Corner& corner = loop_[i];
        const TPointF next = loop_[After(i)].point;
        const double dx = next.X - corner.point.X, dy = next.Y - corner.point.Y;
        corner.length = std::sqrt(dx * dx + dy * dy);
        corner.direction = {dx / corner.length, dy / corner.length};
    }
    for (std::size_t i = 0; i < loop_.size(); ++i) {
        Corner& corner = loop_[i];
        const TPointF in = loop_[Before(i)].direction, out = corner.direction;
        const double sine = Cross(in, out), cosine = Dot(in, out);
        corner.cut = corner.capped ? 0 : -distance * sine / std::max(1 + cosine, 1e-30);
        corner.gentle = cosine > kGentleBend;
    }
    for (std::size_t i = 0; i < loop_.size(); ++i)
        loop_[i].spare = loop_[i].length - std::max(loop_[i].cut, 0.0) - std::max(loop_[After(i)].cut, 0.0);
}

// Inside a bend tighter than the distance, the moved edges turn round and their folds would eat into the pixel at the
// corner. Such an edge bounds nothing, so it can give way to its neighbours, drawn out until they meet.
bool Outliner::SharpenTightBends(double distance) {
    MeasureLoop(distance);
    for (std::size_t i = 0; i < loop_.size(); ++i) {
        const Corner& before = loop_[Before(i)];
        Corner& from = loop_[i];
        Corner& to = loop_[After(i)];
        const double sine = Cross(before.direction, to.direction);
        const bool inside_bend = from.cut > 0 && to.cut > 0 && sine * distance < 0;
        if (from.spare < 0 && inside_bend && !before.dropped && !to.dropped && std::abs(sine) > kParallel &&
            Dot(before.direction, to.direction) > kSharpestBend) {
            from.dropped = true;
            to.point = Along(from.point, before.direction, from.length * Cross(from.direction, to.direction) / sine);
        }
    }
    return std::erase_if(loop_, [](const Corner& corner) { return corner.dropped; }) > 0;
}

bool Outliner::EdgeFolds(std::size_t index) const {
    const double spare = loop_[index].spare;
    return spare < -kUnseenFold || (spare < 0 && (loop_[Before(index)].spare < 0 || loop_[After(index)].spare < 0));
}

void Outliner::AddCorner(std::size_t index, double distance) {
    const Corner& before = loop_[Before(index)];
    const Corner& corner = loop_[index];
    const TPointF arrival = Beside(corner.point, before.direction, distance);

    if (corner.cut > 0 && (EdgeFolds(Before(index)) || EdgeFolds(index))) {
        // The moved edges do not meet. A detour through the corner itself keeps the winding right all round it.
        moved_.insert(moved_.end(), {arrival, corner.point, Beside(corner.point, corner.direction, distance)});
    } else if (corner.cut > 0 || corner.gentle || distance == 0) {
        moved_.push_back(Along(arrival, before.direction, -corner.cut));
    } else {
        const agg::vertex_dist here = ToVertex(corner.point), next = ToVertex(loop_[After(index)].point);
        if (corner.capped)
            joiner_.calc_cap(join_points_, here, next, corner.length);
        else
            joiner_.calc_join(join_points_, ToVertex(before.point), here, next, before.length, corner.length);
        for (unsigned i = 0; i < join_points_.size(); ++i)
            moved_.push_back({join_points_[i].x, join_points_[i].y});
    }
}

void Outliner::AddMovedLoop(double distance) {
    if (!std::isfinite(distance))
        return;
    distance = std::clamp(distance, -kMaxDistance, kMaxDistance);
    joiner_.width(2 * distance);
    MeasureLoop(distance);
    moved_.clear();
    for (std::size_t i = 0; i < loop_.size(); ++i)
        AddCorner(i, distance);

    outline_.MoveTo(moved_.front());
    for (const TPointF point : moved_)
        outline_.LineTo(point);
    outline_.Close();
}

}  // namespace zazodi::raster
