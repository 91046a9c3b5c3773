#pragma once

#include <cstdint>

#include "base/color.h"

namespace zazodi {

enum class TAggBlendMode : std::int32_t {
    Screen = 15,
    Overlay = 16,
    HardLight = 21,
    Normal = 28,
    // The paint counts as premultiplied already and takes the place of what it covers, alpha included.
    Replace = 129,
};

// A mitre longer than four times the distance from the path is cut off there by Miter, and bevelled by MiterRevert.
enum class TAggLineJoin : std::int32_t { Miter = 0, MiterRevert = 1, Round = 2 };

enum class TAggDrawMode : std::int32_t {
    Fill = 0,
    Stroke = 1,
    FillThenStroke = 2,
    FillWithLinePaint = 3,
    // For a stroke band that reaches a little way under the fill, so that no seam shows between them.
    StrokeThenFill = 5,
};

// The two paints. Each is off, a solid colour or a gradient.
enum class TAggTarget : std::int32_t { Line = 0, Fill = 1 };

// Directions are as seen on screen, where y grows downwards: clockwise is the positive one.
enum class TAggWinding : std::int32_t { CounterClockwise = 0, Clockwise = 1 };
enum class TAggSweep : std::int32_t { Negative = 0, Positive = -1 };
enum class TAggArcSize : std::int32_t { Small = 0, Large = -1 };

// Red, green, blue and straight alpha, each a byte value times kAggGradientUnit. The engine clamps them.
struct alignas(8) TAggGradientEntry {
    std::int16_t Channels[4];
};
static_assert(sizeof(TAggGradientEntry) == 8);

inline constexpr int kAggGradientEntries = 256;
inline constexpr int kAggGradientUnit = 128;

// Half a pixel's diagonal: shapes that overlap by this much leave no seam between their anti-aliased edges.
inline constexpr double kSeamOverlap = 0.70710678118;

// The anti-aliasing vector rasteriser. The order of the operations is the order of its table.
//
// Pixel (x, y) is the square from (x, y) to (x + 1, y + 1). Colours have straight alpha, so one whose top byte is 0
// draws nothing. Paths fill by the non-zero rule. A negative radius counts by its magnitude, and a path that holds
// a number that is not finite draws nothing. No operation throws.
//
// A new engine has a white fill, a black centred line 1 wide, round joins and the normal blend mode. Every setting
// stays until it is changed.
class IAggEngine {
public:
    // Destroys the engine.
    virtual void Release() noexcept = 0;
    // Sets the target (premultiplied blue, green, red, alpha) and opens the clip box to all of it. Nothing is drawn
    // without pixels, or when a row of `stride` bytes cannot hold `width` of them.
    virtual void Attach(void* pixels, std::int32_t width, std::int32_t height, std::int32_t stride) noexcept = 0;

    virtual void SetBlendMode(TAggBlendMode mode) noexcept = 0;
    // A colour switches its paint on and makes it solid. No draw mode uses a paint that is off.
    virtual void SetFillColor(TColor color) noexcept = 0;
    virtual void NoFill() noexcept = 0;
    virtual void SetLineColor(TColor color) noexcept = 0;
    virtual void NoLine() noexcept = 0;
    // Strokes are centred on the path and have round ends; this ends a stroke band.
    virtual void SetLineWidth(double width) noexcept = 0;
    virtual void SetLineJoin(TAggLineJoin join) noexcept = 0;

    // Each step is applied after those before it. A path is transformed when it is drawn, a gradient when it is set.
    virtual void ResetTransform() noexcept = 0;
    virtual void Rotate(double radians) noexcept = 0;
    virtual void Translate(double dx, double dy) noexcept = 0;

    // Shapes are drawn at once, as by FillThenStroke, and leave the current path empty.
    virtual void Rectangle(double x1, double y1, double x2, double y2) noexcept = 0;
    // The radius is limited to half the shorter side.
    virtual void RoundedRect(double x1, double y1, double x2, double y2, double radius) noexcept = 0;
    virtual void Ellipse(double cx, double cy, double rx, double ry) noexcept = 0;
    // Angles are radians from the positive x axis. The stroke is open; the fill ends at the chord.
    virtual void Arc(double cx, double cy, double rx, double ry, double start, double sweep) noexcept = 0;

    // The current path outlives DrawPath. On an empty path a line or curve only moves to its end.
    virtual void ResetPath() noexcept = 0;
    virtual void MoveTo(double x, double y) noexcept = 0;
    virtual void LineTo(double x, double y) noexcept = 0;
    virtual void HorLineTo(double x) noexcept = 0;
    // The elliptical arc of SVG, with its rotation in radians.
    virtual void ArcTo(double rx, double ry, double rotation, TAggArcSize size, TAggSweep sweep, double x,
                       double y) noexcept = 0;
    virtual void QuadCurveTo(double control_x, double control_y, double x, double y) noexcept = 0;
    virtual void CubicCurveTo(double control1_x, double control1_y, double control2_x, double control2_y, double x,
                              double y) noexcept = 0;
    // A closed sub-path of its own.
    virtual void AddEllipse(double cx, double cy, double rx, double ry, TAggWinding winding) noexcept = 0;
    virtual void ClosePolygon() noexcept = 0;
    virtual void DrawPath(TAggDrawMode mode) noexcept = 0;

    // The target's kAggGradientEntries colours, for the caller to fill before or after setting the gradient.
    virtual TAggGradientEntry* GradientColors(TAggTarget target) noexcept = 0;
    // A gradient switches its paint on. It is sampled at pixel centres and keeps its end colours beyond its ends;
    // one without extent shows its last colour. The first entry lies at (x1, y1) or the centre.
    virtual void LinearGradient(double x1, double y1, double x2, double y2, TAggTarget target) noexcept = 0;
    virtual void RadialGradient(double cx, double cy, double radius, TAggTarget target) noexcept = 0;
    // Reaches `radius` vertically and `radius * ratio` horizontally. `reserved` is 0.
    virtual void EllipticGradient(double cx, double cy, double radius, double reserved, double ratio,
                                  TAggTarget target) noexcept = 0;

    // In pixels of the target, whatever the transform; right and bottom are exclusive.
    virtual void SetClipBox(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) noexcept = 0;
    // Non-zero when the centre of pixel (x, y) is inside the current path, in the path's own coordinates: target,
    // transform and clip box play no part. `reserved` is 0.
    virtual std::int32_t PathContains(std::int32_t x, std::int32_t y, std::int32_t reserved) noexcept = 0;

    // How finely curves are cut into lines from now on: 2 at first, less where pixels are too small to tell.
    virtual void SetDensityFactor(double factor) noexcept = 0;
    // Strokes cover the distances from `outer - width` to `outer`, measured outwards from the filled shape whichever
    // way it winds. A negative width covers everything within `outer`. Lasts until SetLineWidth.
    virtual void SetStrokeBand(double outer, double width) noexcept = 0;

protected:
    ~IAggEngine() = default;
};

// The library's export "AggCreateInstance". Null when memory runs out.
using TAggCreateInstance = IAggEngine* (*)();

}  // namespace zazodi
