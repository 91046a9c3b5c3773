#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "base/geometry.h"
#include "companions/signal/vector/affine.h"

namespace zazodi::raster {

// Sub-paths of straight lines; curves are cut up as they are added. Neighbouring points are always distinct and
// finite: one that is not finite spoils the path, which then has no contours until it is cleared.
class Path {
public:
    struct Contour {
        std::size_t begin = 0;
        std::size_t end = 0;
        bool closed = false;
    };

    // How far the lines may stray from a curve, in pixels.
    double tolerance = 0.02;

    void Clear();
    void MoveTo(TPointF to);
    void LineTo(TPointF to);
    void QuadTo(TPointF control, TPointF to);
    void CubicTo(TPointF control1, TPointF control2, TPointF to);
    void ArcTo(double rx, double ry, double rotation, bool large, bool clockwise, TPointF to);
    // Continues the path to the start of an arc and along it; `ellipse` places the unit circle.
    void AddArc(const Affine& ellipse, double start, double sweep);
    void Close();

    // Where the next line starts.
    TPointF Current() const;
    std::span<const Contour> Contours() const { return spoilt_ ? std::span<const Contour>() : contours_; }
    // Without a last point that only repeats the first, when the contour is to be taken as a loop.
    std::span<const TPointF> Points(const Contour& contour, bool as_loop = true) const;

    // Whether the path as a whole winds clockwise on screen.
    bool Clockwise() const;
    bool Contains(TPointF point) const;

private:
    bool Accept(TPointF& point);

    std::vector<TPointF> points_;
    std::vector<Contour> contours_;
    bool spoilt_ = false;
};

}  // namespace zazodi::raster
