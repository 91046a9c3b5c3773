#include <algorithm>
#include <cmath>
#include <span>

#include "graphics/dib.h"

namespace zazodi {
namespace {

// A point in a corner's own frame: from the vertex into the shape, along the horizontal and the vertical edge.
struct CornerPoint {
    float u;
    float v;
};

// Three points of a shaped corner, each in multiples of the corner's size.
struct ShapedCorner {
    CornerPoint inner;    // back from the centre of the corner's ellipse
    CornerPoint outer;    // out from the vertex
    CornerPoint handles;  // back from the centre
};

constexpr std::uint8_t kFirstShapedCorner = 2;
constexpr ShapedCorner kShapedCorners[kLastCornerStyle - kFirstShapedCorner + 1] = {
    {{1, 0.5f}, {0, 0}, {1, 0.5f}},  // 2
    {{0.5f, 1}, {0, 0}, {0.5f, 1}},  // 3
    {{0, 1}, {0, -1}, {0, 1}},       // 4
    {{1, 0}, {-1, 0}, {1, 0}},       // 5
    {{0, 0}, {1, -1}, {0, 0}},       // 6
    {{0, 0}, {-1, 1}, {0, 0}},       // 7
    {{1, 0.5f}, {0, 0}, {1, 0.5f}},  // 8
    {{0.5f, 1}, {0, 0}, {0.5f, 1}},  // 9
    {{1, 0}, {0, 0}, {1, 0}},        // 10
    {{0, 1}, {0, 0}, {0, 1}},        // 11
    {{1, 1}, {0, 0}, {1, 1}},        // 12
    {{1, 1}, {0, 0}, {0, 0}},        // 13
};

// From the vertical edge to the horizontal one: two points for a line, else a start and three for each cubic curve.
struct CornerCurve {
    std::size_t count;
    std::array<CornerPoint, 7> points;
};

CornerCurve CurveOf(const TRoundRectShape& shape, TShapeCorner corner) {
    const float rx = shape.RadiusX[corner], ry = shape.RadiusY[corner], factor = shape.Factor[corner];
    const std::uint8_t style = shape.Style[corner];
    const CornerPoint start{0, ry}, end{rx, 0};
    if (style == kCornerStraight || style > kLastCornerStyle)
        return {2, {start, end}};
    if (style == kCornerQuarterEllipse) {
        const float handle = factor * kQuarterEllipseHandle;
        return {4, {start, {0, ry * handle}, {rx * handle, 0}, end}};
    }

    const ShapedCorner& shaped = kShapedCorners[style - kFirstShapedCorner];
    const float size = std::min(std::abs(rx), std::abs(ry)) * factor;
    const CornerPoint inner{rx - size * shaped.inner.u, ry - size * shaped.inner.v};
    const CornerPoint outer{-size * shaped.outer.u, -size * shaped.outer.v};
    const CornerPoint handles{rx - size * shaped.handles.u, ry - size * shaped.handles.v};
    const CornerPoint middle{(inner.u + outer.u) / 2, (inner.v + outer.v) / 2};
    return {7,
            {start, {outer.u, handles.v}, {outer.u, inner.v}, middle, {inner.u, outer.v}, {handles.u, outer.v}, end}};
}

TPointF Place(const TRoundRectShape& shape, TShapeCorner corner, CornerPoint point) {
    const bool left = corner == scTopLeft || corner == scBottomLeft;
    const bool top = corner == scTopLeft || corner == scTopRight;
    return {left ? shape.Left + point.u : shape.Right - point.u, top ? shape.Top + point.v : shape.Bottom - point.v};
}

// Leaves out steps that go nowhere, whose direction would be noise to the stroker.
class Pen {
public:
    Pen(IAggEngine& engine, TPointF start) : engine_(engine), at_(start) {
        engine.ResetPath();
        engine.MoveTo(start.X, start.Y);
    }

    void LineToIfMoved(TPointF to) {
        if (Advance(to))
            engine_.LineTo(to.X, to.Y);
    }

    void CurveToIfMoved(TPointF control1, TPointF control2, TPointF to) {
        if (Advance(to))
            engine_.CubicCurveTo(control1.X, control1.Y, control2.X, control2.Y, to.X, to.Y);
    }

    void Corner(std::span<const TPointF> points) {
        LineToIfMoved(points[0]);
        if (points.size() == 2)
            LineToIfMoved(points[1]);
        for (; points.size() > 3; points = points.subspan(3))
            CurveToIfMoved(points[1], points[2], points[3]);
    }

private:
    bool Advance(TPointF to) {
        const bool moved = IsNotTiny(to.X - at_.X) || IsNotTiny(to.Y - at_.Y);
        if (moved)
            at_ = to;
        return moved;
    }

    IAggEngine& engine_;
    TPointF at_;
};

}  // namespace

void TDIB::AddRoundRectPath(const TRoundRectShape& shape) {
    const TPointF start = Place(shape, scTopLeft, {0, shape.RadiusY[scTopLeft]});
    Pen pen(GetVectorEngine(), start);

    for (const TShapeCorner corner : {scTopLeft, scTopRight, scBottomRight, scBottomLeft}) {
        const CornerCurve curve = CurveOf(shape, corner);
        std::array<TPointF, 7> placed;
        const auto points = std::span(placed).first(curve.count);
        for (std::size_t i = 0; i < points.size(); ++i)
            points[i] = Place(shape, corner, curve.points[i]);

        if (corner == scTopRight || corner == scBottomLeft)
            std::ranges::reverse(points);
        if (corner == scBottomLeft && !IsNotTiny(points.back().Y - start.Y))
            points.back().Y = start.Y;
        pen.Corner(points);
    }
    engine_->ClosePolygon();
}

}  // namespace zazodi
