#pragma once

#include <cmath>

#include "base/geometry.h"

namespace zazodi::raster {

// Takes (x, y) to (xx * x + xy * y + dx, yx * x + yy * y + dy).
struct Affine {
    double xx = 1, xy = 0, dx = 0;
    double yx = 0, yy = 1, dy = 0;

    static Affine Translation(double x, double y) { return {1, 0, x, 0, 1, y}; }
    static Affine Scaling(double x, double y) { return {x, 0, 0, 0, y, 0}; }
    static Affine Rotation(double radians) {
        const double c = std::cos(radians), s = std::sin(radians);
        return {c, -s, 0, s, c, 0};
    }

    TPointF operator()(TPointF p) const { return {xx * p.X + xy * p.Y + dx, yx * p.X + yy * p.Y + dy}; }

    Affine Then(const Affine& next) const {
        const TPointF origin = next({dx, dy});
        return {next.xx * xx + next.xy * yx, next.xx * xy + next.xy * yy, origin.X,
                next.yx * xx + next.yy * yx, next.yx * xy + next.yy * yy, origin.Y};
    }

    // The inverse, for a transform made of rotations and translations only.
    Affine RigidInverse() const { return Translation(-dx, -dy).Then({xx, yx, 0, xy, yy, 0}); }

    bool Finite() const { return std::isfinite(xx + xy + dx + yx + yy + dy); }
};

}  // namespace zazodi::raster
