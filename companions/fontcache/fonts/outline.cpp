/*
 * Does the geometry on glyph polygons: flattens curves, tidies contours, thickens them and
 * measures them. Curves turn into chords as soon as they are added, so all later steps deal with
 * straight sides only. Embolden depends on Normalize, because it needs sides with a length and ink
 * on their left to know which way is outwards.
 */
#include "companions/fontcache/fonts/outline.h"

#include <algorithm>
#include <cmath>

namespace zazodi::fontcache {
namespace {

// How far a chord may stray from its curve, in pixels.
constexpr double kFlatness = 0.01;
// A corner that turns further than this (100 degrees) is rounded off, because its mitre would be a spike.
constexpr double kMitreCosine = -0.17;

// Twice the distance of b from the midpoint of a and c, so 0 for evenly spaced points on a line.
double Bend(TPointF a, TPointF b, TPointF c) {
    return std::hypot(a.X - 2 * b.X + c.X, a.Y - 2 * b.Y + c.Y);
}

// Positive when the contour runs anticlockwise with y upwards: the unit square gives 2. The
// contour must not be empty.
double DoubleArea(const Contour& contour) {
    double area = 0;
    TPointF previous = contour.back();
    for (const TPointF point : contour) {
        area += previous.X * point.Y - point.X * previous.Y;
        previous = point;
    }
    return area;
}

TPointF Unit(double x, double y) {
    const double length = std::hypot(x, y);
    return length > 0 ? TPointF{x / length, y / length} : TPointF{};
}

Contour Emboldened(const Contour& contour, double dx, double dy) {
    Contour result;
    const std::size_t count = contour.size();
    for (std::size_t i = 0; i < count; ++i) {
        const TPointF before = contour[(i + count - 1) % count], corner = contour[i], after = contour[(i + 1) % count];
        const TPointF in = Unit(corner.X - before.X, corner.Y - before.Y);
        const TPointF out = Unit(after.X - corner.X, after.Y - corner.Y);
        const auto add = [&](TPointF shift) { result.push_back({corner.X + shift.X * dx, corner.Y + shift.Y * dy}); };

        const double cosine = in.X * out.X + in.Y * out.Y;
        // The cosine is above -0.17 here, so the divisor stays above 0.83. At a square corner,
        // with `in` (1, 0) and `out` (0, 1), the shift is (1, -1): dx to the right and dy down.
        if (cosine > kMitreCosine) {
            add({(in.Y + out.Y) / (1 + cosine), -(in.X + out.X) / (1 + cosine)});
            continue;
        }
        const bool convex = in.X * out.Y - in.Y * out.X > 0;
        add({in.Y, -in.X});
        // The two moved sides part at a convex corner that grows or a concave one that shrinks. A
        // point between them fills the gap.
        if (convex == (dx > 0))
            add(Unit(in.Y + out.Y, -(in.X + out.X)));
        add({out.Y, -out.X});
    }
    return result;
}

}  // namespace

void AddCurve(Contour& contour, TPointF control1, TPointF control2, TPointF end) {
    // The contour must already have a point. It is copied, since push_back may move the contour's
    // storage.
    const TPointF start = contour.back();
    const double bend = std::max(Bend(start, control1, control2), Bend(control1, control2, end));
    // A chord over 1/n of the curve strays by at most 0.75 * bend / n². A bend of 1 gives the root
    // of 75, about 8.7, and so 9 chords.
    const int chords = 1 + static_cast<int>(std::sqrt(0.75 * bend / kFlatness));
    for (int i = 1; i < chords; ++i) {
        const double t = static_cast<double>(i) / chords, u = 1 - t;
        const auto mix = [&](double TPointF::*axis) {
            return u * u * u * start.*axis + 3 * u * t * (u * control1.*axis + t * control2.*axis) +
                   t * t * t * end.*axis;
        };
        contour.push_back({mix(&TPointF::X), mix(&TPointF::Y)});
    }
    // Added as given rather than computed, so that Normalize can recognise a contour that returns
    // exactly to its start.
    contour.push_back(end);
}

void Normalize(Outline& outline) {
    for (Contour& contour : outline) {
        contour.erase(std::unique(contour.begin(), contour.end()), contour.end());
        if (contour.size() > 1 && contour.front() == contour.back())
            contour.pop_back();
    }
    std::erase_if(outline, [](const Contour& contour) { return contour.size() < 3; });

    // The sum over all contours decides, because holes run the other way round. Reversing them all
    // together keeps holes as holes.
    double area = 0;
    for (const Contour& contour : outline)
        area += DoubleArea(contour);
    if (area < 0)
        std::ranges::for_each(outline, std::ranges::reverse);
}

void Embolden(Outline& outline, double dx, double dy) {
    if (dx == 0 && dy == 0)
        return;
    Normalize(outline);
    for (Contour& contour : outline)
        contour = Emboldened(contour, dx, dy);
}

TRectF InkBox(const Outline& outline) {
    if (outline.empty())
        return {};
    TRectF box{HUGE_VAL, HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
    for (const Contour& contour : outline) {
        for (const TPointF p : contour)
            box = {std::min(box.Left, p.X), std::min(box.Top, -p.Y), std::max(box.Right, p.X),
                   std::max(box.Bottom, -p.Y)};
    }
    return box;
}

}  // namespace zazodi::fontcache
