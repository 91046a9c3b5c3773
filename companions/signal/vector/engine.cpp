/*
 * Draws filled and stroked 2D shapes into a caller's pixel buffer. Attach supplies the buffer and
 * must come before any drawing; paints, transform and clip box then stay in force from one drawing
 * to the next. Path calls collect straight lines in path_, and DrawPath turns them, or the outline
 * that outliner_ makes of them, into per-row runs in coverage_, which a Brush blends into the
 * target. Whole-shape calls such as Rectangle take the same route through DrawShape and so discard
 * any path being built.
 */
#include "companions/signal/vector/engine.h"

#include <algorithm>
#include <cstddef>
#include <new>
#include <numbers>
#include <optional>

#include "companions/signal/vector/coverage.h"
#include "companions/signal/vector/outline.h"
#include "companions/signal/vector/paint.h"
#include "companions/signal/vector/path.h"

namespace zazodi::raster {
namespace {

constexpr double kQuarterTurn = std::numbers::pi / 2;
constexpr double kFullTurn = 4 * kQuarterTurn;

// Curves are followed to kCurveTolerance / density pixels.
constexpr double kCurveTolerance = 0.04;
constexpr double kDefaultDensity = 2;
constexpr double kMinDensity = 0.1;
constexpr double kMaxDensity = 8;

// Within these limits the scan converter's fixed-point arithmetic is safe.
constexpr int kMaxTargetSize = 1 << 21;
constexpr double kMaxTranslation = 1e10;

// Maps the unit circle onto the ellipse, so (1, 0) lands on (cx + |rx|, cy). The radii lose their
// signs because a single negative one would mirror the circle and reverse its winding.
Affine EllipseAt(double cx, double cy, double rx, double ry) {
    return {std::abs(rx), 0, cx, 0, std::abs(ry), cy};
}

class Engine final : public IAggEngine {
public:
    Engine() {
        fill_.SetColor(clWhite.Opaque());
        line_.SetColor(clBlack.Opaque());
        SetDensityFactor(kDefaultDensity);
    }

    void Release() noexcept override { delete this; }

    // The stride counts bytes and may be negative, for rows that run backwards in memory. An
    // unusable buffer gets a zero size_, which empties the clip box and so makes CanDraw refuse.
    // size_ has to be set before SetClipBox, which clamps to it; an earlier clip box is lost.
    void Attach(void* pixels, int width, int height, int stride) noexcept override {
        const bool usable = pixels && std::abs(std::int64_t{stride}) >= width * std::int64_t{sizeof(TPixel)};
        pixels_ = static_cast<std::byte*>(pixels);
        stride_ = stride;
        size_ = usable ? TSize{std::min(width, kMaxTargetSize), std::min(height, kMaxTargetSize)} : TSize{};
        SetClipBox(0, 0, width, height);
    }

    void SetBlendMode(TAggBlendMode mode) noexcept override { blend_mode_ = mode; }
    void SetFillColor(TColor color) noexcept override { fill_.SetColor(color); }
    void NoFill() noexcept override { fill_.kind = Paint::Kind::Off; }
    void SetLineColor(TColor color) noexcept override { line_.SetColor(color); }
    void NoLine() noexcept override { line_.kind = Paint::Kind::Off; }
    void SetLineJoin(TAggLineJoin join) noexcept override { outliner_.SetJoin(join); }

    void SetLineWidth(double width) noexcept override {
        line_width_ = width;
        band_outer_.reset();
    }

    // The band reaches from `outer` to `outer - width`, measured outwards from the path's edge. It
    // stays in force until SetLineWidth goes back to centred strokes.
    void SetStrokeBand(double outer, double width) noexcept override {
        line_width_ = width;
        band_outer_ = outer;
    }

    void ResetTransform() noexcept override { transform_ = {}; }
    // A new step acts after those already there: Translate(10, 0) and then a quarter turn take the
    // origin to (10, 0) and on to (0, 10).
    void Rotate(double radians) noexcept override { transform_ = transform_.Then(Affine::Rotation(radians)); }
    void Translate(double dx, double dy) noexcept override {
        transform_ = transform_.Then(Affine::Translation(dx, dy));
    }

    void Rectangle(double x1, double y1, double x2, double y2) noexcept override {
        DrawShape([&] {
            for (const TPointF corner : {TPointF{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}})
                path_.LineTo(corner);
            path_.Close();
        });
    }

    void RoundedRect(double x1, double y1, double x2, double y2, double radius) noexcept override {
        if (x1 > x2)
            std::swap(x1, x2);
        if (y1 > y2)
            std::swap(y1, y2);
        // With the corners sorted, neither half is negative. A radius of 30 on a 100 by 20 box
        // becomes min(30, 50, 10) = 10, so the arcs meet without overlapping.
        const double r = std::min({std::abs(radius), (x2 - x1) / 2, (y2 - y1) / 2});
        DrawShape([&] {
            // Angle 0 points right and angles grow clockwise on screen, so the bottom right corner
            // comes first. AddArc draws a line to the start of its arc, which supplies the
            // straight sides.
            double start = 0;
            for (const TPointF centre :
                 {TPointF{x2 - r, y2 - r}, {x1 + r, y2 - r}, {x1 + r, y1 + r}, {x2 - r, y1 + r}}) {
                path_.AddArc(EllipseAt(centre.X, centre.Y, r, r), start, kQuarterTurn);
                start += kQuarterTurn;
            }
            path_.Close();
        });
    }

    void Ellipse(double cx, double cy, double rx, double ry) noexcept override {
        DrawShape([&] { AddEllipse(cx, cy, rx, ry, TAggWinding::Clockwise); });
    }

    // The contour stays open, so a centred stroke gets a cap at each end.
    void Arc(double cx, double cy, double rx, double ry, double start, double sweep) noexcept override {
        DrawShape([&] { path_.AddArc(EllipseAt(cx, cy, rx, ry), start, sweep); });
    }

    void ResetPath() noexcept override { path_.Clear(); }
    // After ClosePolygon this takes the height of the closed contour's first point, because
    // Current() goes back there.
    void HorLineTo(double x) noexcept override { LineTo(x, path_.Current().Y); }
    void ClosePolygon() noexcept override { path_.Close(); }

    void MoveTo(double x, double y) noexcept override {
        Guarded([&] { path_.MoveTo({x, y}); });
    }

    void LineTo(double x, double y) noexcept override {
        Guarded([&] { path_.LineTo({x, y}); });
    }

    void ArcTo(double rx, double ry, double rotation, TAggArcSize size, TAggSweep sweep, double x,
               double y) noexcept override {
        Guarded([&] {
            path_.ArcTo(rx, ry, rotation, size != TAggArcSize::Small, sweep != TAggSweep::Negative, {x, y});
        });
    }

    void QuadCurveTo(double control_x, double control_y, double x, double y) noexcept override {
        Guarded([&] { path_.QuadTo({control_x, control_y}, {x, y}); });
    }

    void CubicCurveTo(double control1_x, double control1_y, double control2_x, double control2_y, double x,
                      double y) noexcept override {
        Guarded([&] { path_.CubicTo({control1_x, control1_y}, {control2_x, control2_y}, {x, y}); });
    }

    // MoveTo gives the ellipse a contour of its own, even in the middle of a path. The winding
    // matters when shapes nest: a counter-clockwise ellipse inside a clockwise one brings the sum
    // to 0 and leaves a hole in the fill.
    void AddEllipse(double cx, double cy, double rx, double ry, TAggWinding winding) noexcept override {
        Guarded([&] {
            const Affine ellipse = EllipseAt(cx, cy, rx, ry);
            path_.MoveTo(ellipse({1, 0}));
            path_.AddArc(ellipse, 0, winding == TAggWinding::CounterClockwise ? -kFullTurn : kFullTurn);
            path_.Close();
        });
    }

    // The path survives drawing, so it can be drawn again with other settings until ResetPath or a
    // whole-shape call clears it.
    void DrawPath(TAggDrawMode mode) noexcept override {
        Guarded([&] {
            switch (mode) {
            case TAggDrawMode::Fill:
                return FillPath(fill_);
            case TAggDrawMode::Stroke:
                return StrokePath();
            case TAggDrawMode::FillThenStroke:
                FillPath(fill_);
                return StrokePath();
            case TAggDrawMode::FillWithLinePaint:
                return FillPath(line_);
            case TAggDrawMode::StrokeThenFill:
                StrokePath();
                return FillPath(fill_);
            }
        });
    }

    // The caller writes its entries straight into the paint's table. Each Brush reads the table
    // afresh, so changes show from the next drawing on.
    TAggGradientEntry* GradientColors(TAggTarget target) noexcept override { return PaintOf(target).table.data(); }

    // The transform is taken as it stands now. Later calls to Rotate or Translate move the shapes
    // but not this gradient.
    void LinearGradient(double x1, double y1, double x2, double y2, TAggTarget target) noexcept override {
        PaintOf(target).SetLinear({x1, y1}, {x2, y2}, transform_);
    }

    void RadialGradient(double cx, double cy, double radius, TAggTarget target) noexcept override {
        EllipticGradient(cx, cy, radius, 0, 1, target);
    }

    // The ratio stretches only the horizontal radius: radius 50 and ratio 2 reach 100 pixels
    // sideways and 50 up and down, before the transform.
    void EllipticGradient(double cx, double cy, double radius, double /*reserved*/, double ratio,
                          TAggTarget target) noexcept override {
        PaintOf(target).SetRadial({cx, cy}, radius * ratio, radius, transform_);
    }

    void SetClipBox(int left, int top, int right, int bottom) noexcept override {
        clip_ = {std::max(left, 0), std::max(top, 0), std::min(right, size_.Width), std::min(bottom, size_.Height)};
    }

    // Tests the pixel's centre against the path as it was entered, without the transform or the
    // clip box.
    int PathContains(int x, int y, int /*reserved*/) noexcept override { return path_.Contains({x + 0.5, y + 0.5}); }

    // The default density of 2 gives a tolerance of 0.04 / 2 = 0.02 pixels. NaN has to be filtered
    // out first because clamp would let it through. Curves already in the path keep the steps they
    // were cut into.
    void SetDensityFactor(double factor) noexcept override {
        if (!std::isnan(factor))
            path_.tolerance = kCurveTolerance / std::clamp(factor, kMinDensity, kMaxDensity);
    }

private:
    // Without memory the path is dropped; nothing may be thrown across the library's boundary.
    template <typename Work>
    void Guarded(Work work) noexcept {
        try {
            work();
        } catch (const std::bad_alloc&) {
            path_.Clear();
        }
    }

    // If building runs out of memory, Guarded empties the path, so no half-built shape gets drawn.
    // The last Clear keeps the shape out of a path the caller starts next.
    template <typename Build>
    void DrawShape(Build build) noexcept {
        path_.Clear();
        Guarded(build);
        DrawPath(TAggDrawMode::FillThenStroke);
        path_.Clear();
    }

    Paint& PaintOf(TAggTarget target) { return target == TAggTarget::Line ? line_ : fill_; }

    // A translation that is NaN fails the comparison too, so it draws nothing.
    bool CanDraw(const Paint& paint) const {
        return paint.kind != Paint::Kind::Off && !clip_.Empty() &&
               std::abs(transform_.dx) + std::abs(transform_.dy) < kMaxTranslation;
    }

    void FillPath(const Paint& paint) {
        if (CanDraw(paint))
            FillOutline(path_, paint);
    }

    void StrokePath() {
        if (!CanDraw(line_) || !std::isfinite(line_width_) || line_width_ == 0)
            return;
        // A centred stroke ignores the sign of the width, since Stroke halves its absolute value.
        if (!band_outer_)
            return FillOutline(outliner_.Stroke(path_, line_width_), line_);

        // Offset keeps the path's own direction for real area and reverses it for folds, so the
        // rule has to follow that direction. With an outer edge of 3 and a width of 5, the shape
        // is the path grown by 3 and the hole is the path shrunk by 2. Both results share one
        // buffer in outliner_, so the shape is handed over before the hole is made.
        coverage_.Reset(clip_, transform_, path_.Clockwise() ? FillRule::Clockwise : FillRule::CounterClockwise);
        coverage_.SetShape(outliner_.Offset(path_, *band_outer_));
        // A negative width cuts no hole, and the whole grown shape is painted.
        if (line_width_ > 0)
            coverage_.SetHole(outliner_.Offset(path_, *band_outer_ - line_width_));
        PaintCoverage(line_);
    }

    // Non-zero winding suits stroke outlines as well: a closed contour yields two loops in
    // opposite directions, which cancel out in the middle.
    void FillOutline(const Path& outline, const Paint& paint) {
        coverage_.Reset(clip_, transform_, FillRule::NonZero);
        coverage_.SetShape(outline);
        PaintCoverage(paint);
    }

    // Rows are addressed without a check here. That relies on coverage_ keeping to clip_, which
    // SetClipBox holds within size_.
    void PaintCoverage(const Paint& paint) {
        const int top = coverage_.Top(), bottom = coverage_.Bottom();
        if (top >= bottom)
            return;
        // Built only once there is something to paint, because it converts the whole table of a
        // gradient.
        const Brush brush(paint, blend_mode_);
        for (int y = top; y < bottom; ++y)
            brush.PaintRow(reinterpret_cast<TPixel*>(pixels_ + y * stride_), y, coverage_.Row(y));
    }

    std::byte* pixels_ = nullptr;
    std::ptrdiff_t stride_ = 0;
    TSize size_;
    TRect clip_;
    // Built from rotations and translations alone. The gradients depend on that when they invert
    // it with RigidInverse, and it lets strokes be outlined before the transform without changing
    // their width.
    Affine transform_;

    Paint fill_;
    Paint line_;
    TAggBlendMode blend_mode_ = TAggBlendMode::Normal;
    double line_width_ = 1;
    // Nothing while strokes are centred.
    std::optional<double> band_outer_;

    Path path_;
    Outliner outliner_;
    Coverage coverage_;
};

}  // namespace
}  // namespace zazodi::raster

namespace zazodi {

// The caller owns the engine and ends its life with Release.
IAggEngine* CreateAggEngine() noexcept {
    return new (std::nothrow) raster::Engine;
}

}  // namespace zazodi
