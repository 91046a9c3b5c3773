/*
 * Stores sub-paths as one array of points plus index ranges, and answers questions about their
 * winding. Curves and arcs are cut into steps fine enough for `tolerance` at the time they are
 * added, and their points go through LineTo. LineTo and MoveTo pass each point through Accept,
 * which limits its range and marks the path as spoilt when a coordinate is not finite.
 */
#include "companions/signal/vector/path.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zazodi::raster {
namespace {

constexpr double kFullTurn = 2 * std::numbers::pi;
constexpr double kMaxCoordinate = 1e9;
constexpr double kSamePoint = 1e-5;
constexpr int kMaxSteps = 2048;

bool Coincide(TPointF a, TPointF b) {
    return std::abs(a.X - b.X) < kSamePoint && std::abs(a.Y - b.Y) < kSamePoint;
}

// A curve whose second derivative is at most `bend` strays bend / (8 n^2) from n equal steps.
int StepsFor(double bend, double tolerance) {
    // Solves the formula above for n and rounds up: a bend of 18 at a tolerance of 0.02 gives
    // 10.6, so 11 steps. A bend that is NaN or infinite fails the comparison below and gets
    // kMaxSteps.
    const double steps = std::sqrt(bend / (8 * tolerance));
    return steps < kMaxSteps ? static_cast<int>(steps) + 1 : kMaxSteps;
}

double SecondDifference(TPointF a, TPointF b, TPointF c) {
    const double x = a.X - 2 * b.X + c.X, y = a.Y - 2 * b.Y + c.Y;
    return std::sqrt(x * x + y * y);
}

TPointF Between(TPointF a, TPointF b, double t) {
    return {a.X + (b.X - a.X) * t, a.Y + (b.Y - a.Y) * t};
}

// Positive when `point` lies to the right of the way from `a` to `b`, as seen on screen.
double Side(TPointF a, TPointF b, TPointF point) {
    return (b.X - a.X) * (point.Y - a.Y) - (b.Y - a.Y) * (point.X - a.X);
}

// Starting from the last point includes the closing edge, so open contours count as closed here.
// back() is valid because MoveTo creates each contour with one point and Points keeps at least
// one.
template <typename Visit>
void ForEachEdge(const Path& path, Visit visit) {
    for (const Path::Contour& contour : path.Contours()) {
        const auto points = path.Points(contour);
        TPointF from = points.back();
        for (const TPointF to : points) {
            visit(from, to);
            from = to;
        }
    }
}

}  // namespace

void Path::Clear() {
    points_.clear();
    contours_.clear();
    spoilt_ = false;
}

// Clamps the point in place. Once the path is spoilt, later points are refused as well, until
// Clear.
bool Path::Accept(TPointF& point) {
    if (!std::isfinite(point.X) || !std::isfinite(point.Y))
        spoilt_ = true;
    point = {std::clamp(point.X, -kMaxCoordinate, kMaxCoordinate),
             std::clamp(point.Y, -kMaxCoordinate, kMaxCoordinate)};
    return !spoilt_;
}

void Path::MoveTo(TPointF to) {
    if (!Accept(to))
        return;
    points_.push_back(to);
    contours_.push_back({points_.size() - 1, points_.size()});
}

// On an empty path the first line only sets the starting point.
void Path::LineTo(TPointF to) {
    if (contours_.empty())
        return MoveTo(to);
    // Accept runs first, so a bad coordinate spoils the path before any comparison.
    if (!Accept(to) || Coincide(to, Current()))
        return;
    // After Close, drawing goes on in a new contour from the closed one's first point.
    if (contours_.back().closed)
        MoveTo(Current());
    points_.push_back(to);
    contours_.back().end = points_.size();
}

// Raises the curve to an equal cubic, with each control two thirds of the way to the old one. From
// (0, 0) by (30, 0) to (30, 30), they are (20, 0) and (30, 10).
void Path::QuadTo(TPointF control, TPointF to) {
    CubicTo(Between(Current(), control, 2.0 / 3), Between(to, control, 2.0 / 3), to);
}

void Path::CubicTo(TPointF control1, TPointF control2, TPointF to) {
    if (!contours_.empty()) {
        // Copied before the loop, because each LineTo moves Current().
        const TPointF from = Current();
        const double bend =
            6 * std::max(SecondDifference(from, control1, control2), SecondDifference(control1, control2, to));
        // A cubic's second derivative changes linearly along the curve, so its largest size is at
        // one of the ends, and those two values bound the bend.
        const int steps = StepsFor(bend, tolerance);
        for (int i = 1; i < steps; ++i) {
            const double t = static_cast<double>(i) / steps;
            const TPointF middle = Between(control1, control2, t);
            LineTo(Between(Between(Between(from, control1, t), middle, t), Between(middle, Between(control2, to, t), t),
                           t));
        }
    }
    // On an empty path the loop above is skipped, so this is where a control point that is not
    // finite spoils the path. Ending on `to` itself avoids rounding errors.
    if (Accept(control1) && Accept(control2))
        LineTo(to);
}

// Without a starting point, with a radius near zero or with ends that coincide there is no arc to
// find, and a plain line is drawn.
void Path::ArcTo(double rx, double ry, double rotation, bool large, bool clockwise, TPointF to) {
    const TPointF from = Current();
    rx = std::abs(rx);
    ry = std::abs(ry);
    if (contours_.empty() || rx < kSamePoint || ry < kSamePoint || Coincide(from, to))
        return LineTo(to);

    // Work where the ellipse is the unit circle and the chord's middle is the origin.
    const TPointF middle = Between(from, to, 0.5);
    TPointF end = Affine::Rotation(-rotation)({to.X - middle.X, to.Y - middle.Y});
    end = {end.X / rx, end.Y / ry};
    const double half_chord = std::hypot(end.X, end.Y);
    const double growth = std::max(half_chord, 1.0);  // radii too short for the chord grow until they span it
    const double half_angle = std::asin(half_chord / growth);
    // From (0, 0) to (10, 0) with both radii 10, half_chord is 0.5, half_angle is 30 degrees and
    // reach is 0.866 / 0.5 = 1.732. The small clockwise arc then has its centre at (0, 0.866),
    // which is (5, 8.66) in the path's coordinates.
    const double reach = (large == clockwise ? -1 : 1) * std::cos(half_angle) / half_chord;
    const TPointF centre{-end.Y * reach, end.X * reach};

    const double start = std::atan2(-end.Y - centre.Y, -end.X - centre.X);
    const double sweep = large ? kFullTurn - 2 * half_angle : 2 * half_angle;
    AddArc(Affine::Translation(centre.X, centre.Y)
               .Then(Affine::Scaling(rx * growth, ry * growth))
               .Then(Affine::Rotation(rotation))
               .Then(Affine::Translation(middle.X, middle.Y)),
           start, clockwise ? sweep : -sweep);
    // Closes any rounding gap; a point that already coincides is dropped.
    LineTo(to);
}

// A circle of radius 100 at tolerance 0.02 needs 158 steps, rounded up to 160. Turning one point
// by a fixed step saves a sine and cosine for each.
void Path::AddArc(const Affine& ellipse, double start, double sweep) {
    sweep = std::clamp(sweep, -kFullTurn, kFullTurn);
    const double radius = std::max(std::hypot(ellipse.xx, ellipse.yx), std::hypot(ellipse.xy, ellipse.yy));
    // A multiple of four steps keeps a whole ellipse symmetrical about both axes.
    const int steps = (StepsFor(radius * sweep * sweep, tolerance) + 3) / 4 * 4;
    const Affine step = Affine::Rotation(sweep / steps);
    TPointF on_circle{std::cos(start), std::sin(start)};
    for (int i = 0; i <= steps; ++i, on_circle = step(on_circle))
        LineTo(ellipse(on_circle));
}

void Path::Close() {
    if (!contours_.empty())
        contours_.back().closed = true;
}

// A closed contour stands at its first point again, which LineTo and HorLineTo rely on.
TPointF Path::Current() const {
    if (contours_.empty())
        return {};
    const Contour& last = contours_.back();
    return points_[last.closed ? last.begin : last.end - 1];
}

// The span points into points_, so adding to the path invalidates it. Several points at the end
// may lie close to the first, hence the loop.
std::span<const TPointF> Path::Points(const Contour& contour, bool as_loop) const {
    auto points = std::span(points_).subspan(contour.begin, contour.end - contour.begin);
    while (as_loop && points.size() > 1 && Coincide(points.front(), points.back()))
        points = points.first(points.size() - 1);
    return points;
}

// Sums twice the signed area, so a smaller hole does not change the answer. Measuring from the
// first point limits rounding for shapes far from the origin. An empty path counts as clockwise.
bool Path::Clockwise() const {
    double area = 0;
    ForEachEdge(*this, [&](TPointF from, TPointF to) { area += Side(from, to, points_.front()); });
    return area >= 0;
}

// Counts the edges to the right of the point, downward ones as +1 and upward ones as -1. Each edge
// includes its upper end but not its lower one, so a corner level with the point, where edges from
// 0 to 5 and 5 to 10 meet at y = 5, counts once.
bool Path::Contains(TPointF point) const {
    int winding = 0;
    ForEachEdge(*this, [&](TPointF from, TPointF to) {
        if (from.Y <= point.Y && to.Y > point.Y && Side(from, to, point) > 0)
            ++winding;
        else if (from.Y > point.Y && to.Y <= point.Y && Side(from, to, point) < 0)
            --winding;
    });
    return winding != 0;
}

}  // namespace zazodi::raster
