/*
 * Redraws a source quadrangle of 32-bit pixels as a target quadrangle, in perspective. The entry
 * point requires both to be convex before Warp runs, because Project divides by triangle areas
 * that must not be zero. Warp works backwards from target pixel to source position: Quad narrows
 * each row, Project supplies the map and Sampler reads the colour. Target pixels outside the
 * quadrangle, or whose source position falls outside the source area, keep their old value.
 */
#include <array>
#include <cmath>

#include "base/numeric.h"
#include "base/simd.h"
#include "companions/signal/kernels/arguments.h"
#include "companions/signal/kernels/kernels.h"

namespace zazodi::kernels {
namespace {

using namespace simd;

// Lets a pixel that lies exactly on an edge count as inside.
constexpr double kTolerance = 1e-7;

// A point (x / z, y / z), or the line of the points whose dot product with it is 0.
struct Homogeneous {
    double x, y, z;

    friend Homogeneous operator+(Homogeneous a, Homogeneous b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Homogeneous operator*(Homogeneous a, double k) { return {a.x * k, a.y * k, a.z * k}; }
};

double Dot(Homogeneous a, Homogeneous b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// The line through two points; the inside of a clockwise turn is on its positive side.
Homogeneous Cross(Homogeneous a, Homogeneous b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

class Quad {
public:
    explicit Quad(const TPointF* corners) {
        for (int i = 0; i < 4; ++i)
            corners_[i] = {corners[i].X, corners[i].Y, 1};
    }

    Homogeneous Corner(int i) const { return corners_[i % 4]; }
    Homogeneous Line(int from, int to) const { return Cross(Corner(from), Corner(to)); }

    bool IsConvex() const {
        for (int i = 0; i < 4; ++i) {
            // Equal signs at all four corners mean convex, whichever way the corners run. Three
            // corners in line give 0 and fail, and so does NaN.
            const double agreement = Turn(i) * Turn(0);
            if (!(agreement > 0 && std::isfinite(agreement)))
                return false;
        }
        return true;
    }

    // Narrows left..right, both inclusive, to the part of row y that lies inside.
    void ClipRow(double y, double& left, double& right) const {
        for (int i = 0; i < 4; ++i) {
            // The factor puts the inside on the positive side for either winding.
            const Homogeneous edge = Line(i, i + 1) * (Turn(0) > 0 ? 1 : -1);
            // On this row the edge demands edge.x * x + at_zero >= 0, so the sign of edge.x picks
            // the bound. In the square (0, 0), (4, 0), (4, 4), (0, 4) the right-hand edge is (-4,
            // 0, 16), which limits x to 4 plus the tolerance.
            const double at_zero = edge.y * y + edge.z + kTolerance;
            if (edge.x > 0)
                left = std::max(left, -at_zero / edge.x);
            else if (edge.x < 0)
                right = std::min(right, -at_zero / edge.x);
            else if (at_zero < 0)
                right = -1;
        }
    }

    // The side of the triangle of corners 0 to 2 that faces corner i.
    Homogeneous Opposite(int i) const { return Line((i + 1) % 3, (i + 2) % 3); }

private:
    // Twice the signed area of the triangle of three successive corners, positive when they turn
    // clockwise with y pointing down.
    double Turn(int i) const { return Dot(Line(i, i + 1), Corner(i + 2)); }

    std::array<Homogeneous, 4> corners_;
};

// A point is a weighted sum of three corners. Scaling each weight so that the fourth corners meet as well gives the
// one perspective map between two quadrangles.
Homogeneous Project(const Quad& from, const Quad& to, Homogeneous point) {
    Homogeneous image{};
    for (int i = 0; i < 3; ++i) {
        // A weight is zero at the two other corners, so each corner lands on its counterpart. At
        // corner 3 the divisor cancels the weight, leaving exactly the sum that makes up corner 3
        // of the other quadrangle.
        const double scale = Dot(to.Opposite(i), to.Corner(3)) / Dot(from.Opposite(i), from.Corner(3));
        image = image + to.Corner(i) * (Dot(from.Opposite(i), point) * scale);
    }
    return image;
}

class Sampler {
public:
    Sampler(SourceRows rows, const TRect& area) : rows_(rows), area_(area) {}

    // Pixel centres lie on whole numbers, so an area of 0..4 covers -0.5 up to but not including
    // 3.5. NaN fails the comparisons. Nearest and Linear count on this test having passed.
    bool Covers(double x, double y) const {
        return x >= area_.Left - 0.5 && x < area_.Right - 0.5 && y >= area_.Top - 0.5 && y < area_.Bottom - 0.5;
    }

    std::uint32_t Nearest(double x, double y) const {
        // Adding 0.5 can round a position just below the edge up to Right, hence the limits.
        return Pixel(std::min(Trunc(x + 0.5), area_.Right - 1), std::min(Trunc(y + 0.5), area_.Bottom - 1));
    }

    std::uint32_t Linear(double x, double y) const {
        const Neighbours across = NeighboursOf(x, area_.Left, area_.Right);
        const Neighbours down = NeighboursOf(y, area_.Top, area_.Bottom);
        const auto row = [&](int at) {
            const U32x4 pair = {Pixel(across.first, at), Pixel(across.second, at)};
            return WidenLow<I16x8>(As<U8x16>(pair));
        };
        const I16x8 upper = row(down.first);
        const I16x8 lower = row(down.second);
        constexpr int kHalf = 1 << (kWeightBits - 1);
        // Blends vertically first, for the left pixel. The rounded result keeps 7 fraction bits:
        // 100 and 200 at a quarter give 16000, which is 125 * 128.
        const I32x4 left = (MulAddPairs(ZipLow(upper, lower), down.weights) + (kHalf >> kFractionBits)) >>
                           (kWeightBits - kFractionBits);
        const I32x4 right = (MulAddPairs(ZipHigh(upper, lower), down.weights) + (kHalf >> kFractionBits)) >>
                            (kWeightBits - kFractionBits);
        const I32x4 mean = (MulAddPairs(As<I16x8>(left | right << 16), across.weights) + (kHalf << kFractionBits)) >>
                           (kWeightBits + kFractionBits);
        const I16x8 words = Narrow(mean, mean);
        return As<U32x4>(Narrow(words, words))[0];
    }

private:
    static constexpr int kWeightBits = 14;
    // With 7 bits the largest intermediate, 255 * 128 = 32640, still fits a signed 16-bit word; 8
    // would overflow it.
    static constexpr int kFractionBits = 7;

    struct Neighbours {
        int first;
        int second;
        I16x8 weights;
    };

    static Neighbours NeighboursOf(double position, int begin, int end) {
        constexpr std::uint32_t kOne = 1 << kWeightBits;
        // Positions up to half a pixel before the area are raised to its first pixel.
        const std::int64_t fixed = std::max(Round64(position * kOne), std::int64_t{begin} * kOne);
        const auto first = static_cast<int>(fixed >> kWeightBits);
        const std::uint32_t weight = fixed & (kOne - 1);
        // Position 2.25 gives pixel 2 the weight 12288 and pixel 3 the weight 4096. At the end of
        // the area the last pixel also serves as its own neighbour.
        return {first, std::min(first + 1, end - 1), As<I16x8>(Splat<U32x4>((kOne - weight) | weight << 16))};
    }

    std::uint32_t Pixel(int x, int y) const { return Load<std::uint32_t>(rows_[y] + BytesOf(x, 4)); }

    SourceRows rows_;
    TRect area_;
};

void Warp(const Sampler source, const Quad& source_quad, TargetRows dst, const TRect& target, const Quad& target_quad,
          bool linear) {
    // Project is linear in its point, so three images suffice: (x, y, 1) maps to origin +
    // per_column * x + per_row * y.
    const Homogeneous origin = Project(target_quad, source_quad, {0, 0, 1});
    const Homogeneous per_column = Project(target_quad, source_quad, {1, 0, 0});
    const Homogeneous per_row = Project(target_quad, source_quad, {0, 1, 0});
    for (int y = target.Top; y < target.Bottom; ++y) {
        double left = target.Left;
        double right = target.Right - 1;
        target_quad.ClipRow(y, left, right);
        if (left > right)
            continue;
        const Homogeneous row_start = origin + per_row * y;
        // Only whole columns within the bounds are drawn: 2.3 to 5.7 gives 3, 4 and 5.
        for (int x = Trunc(std::ceil(left)), last = Trunc(right); x <= last; ++x) {
            const Homogeneous point = row_start + per_column * x;
            const double depth = 1 / point.z;
            const double u = point.x * depth;
            const double v = point.y * depth;
            if (source.Covers(u, v))
                Store(dst[y] + BytesOf(x, 4), linear ? source.Linear(u, v) : source.Nearest(u, v));
        }
    }
}

}  // namespace

IppStatus ippiWarpPerspectiveQuad_8u_C4R(const Ipp8u* src, TSize src_size, int src_step, IppiRect src_roi,
                                         const TPointF src_quad[4], Ipp8u* dst, int dst_step, IppiRect dst_roi,
                                         const TPointF dst_quad[4], int interpolation) noexcept {
    return Checked({src, src_quad, dst, dst_quad}, src_size, [=] {
        const TRect source = Inside(src_roi, src_size);
        const TRect target = Inside(dst_roi);
        if (source.Empty() || target.Empty())
            return ippStsSizeErr;
        const Quad source_quad(src_quad);
        const Quad target_quad(dst_quad);
        // The edge flag is accepted but has no effect here.
        const int method = interpolation & ~ippSubpixelEdge;
        if ((method != ippInterNearest && method != ippInterLinear) || !source_quad.IsConvex() ||
            !target_quad.IsConvex())
            return ippStsBadArgErr;
        Warp({{src, src_step}, source}, source_quad, {dst, dst_step}, target, target_quad, method == ippInterLinear);
        return ippStsNoErr;
    });
}

}  // namespace zazodi::kernels
