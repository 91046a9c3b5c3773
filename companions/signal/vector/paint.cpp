/*
 * Works out the source colour of each covered pixel and hands it to the blending functions. A
 * Paint holds the lasting settings, with a gradient reduced to one affine map from target pixels
 * to gradient positions. A Brush is built from it for each drawing, converts the colours once for
 * the blend mode, and then paints rows of runs.
 */
#include "companions/signal/vector/paint.h"

#include <emmintrin.h>

#include <algorithm>

#include "companions/signal/vector/blend.h"

namespace zazodi::raster {
namespace {

constexpr int kLastEntry = kAggGradientEntries - 1;

// Puts every pixel at the end of either kind of gradient.
constexpr Affine kAllAtEnd{0, 0, 1, 0, 0, 0};

// Goes from a pixel back to the caller's coordinates, moves the gradient's origin to zero and
// scales. Ends that coincide or a zero radius divide by zero, and the result that is not finite
// gives way to kAllAtEnd.
Affine GradientSpace(const Affine& transform, TPointF origin, const Affine& scaling) {
    const Affine space = transform.RigidInverse().Then(Affine::Translation(-origin.X, -origin.Y)).Then(scaling);
    return space.Finite() ? space : kAllAtEnd;
}

// Adds half a unit and shifts, so 12864 (100.5 units) becomes 12928 >> 7 = 101. The saturating add
// keeps large values from wrapping round, and the pack limits each channel to 0 to 255.
TColor ColorOf(const TAggGradientEntry& entry) {
    static_assert(kAggGradientUnit == 1 << 7);
    const __m128i channels = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(&entry));
    const __m128i rounded = _mm_srai_epi16(_mm_adds_epi16(channels, _mm_set1_epi16(kAggGradientUnit / 2)), 7);
    return TColor(static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(rounded, rounded))));
}

}  // namespace

void Paint::SetColor(TColor solid) {
    kind = Kind::Solid;
    color = solid;
}

void Paint::SetLinear(TPointF from, TPointF to, const Affine& transform) {
    const double dx = to.X - from.X, dy = to.Y - from.Y, squared = dx * dx + dy * dy;
    kind = Kind::Linear;
    to_gradient = GradientSpace(transform, from, {dx / squared, dy / squared, 0, 0, 0, 0});
}

void Paint::SetRadial(TPointF centre, double rx, double ry, const Affine& transform) {
    kind = Kind::Radial;
    to_gradient = GradientSpace(transform, centre, Affine::Scaling(1 / rx, 1 / ry));
}

// Keeps a reference to the paint, which must outlive the brush. For a solid paint shades_ stays
// unset, and PaintRow does not read it.
Brush::Brush(const Paint& paint, TAggBlendMode mode)
    : paint_(paint), mode_(mode), solid_(ToSourcePixel(paint.color, mode)) {
    if (paint.kind != Paint::Kind::Solid)
        std::ranges::transform(paint.table, shades_.begin(),
                               [mode](const TAggGradientEntry& entry) { return ToSourcePixel(ColorOf(entry), mode); });
}

// Positions beyond either end take the colour of that end.
inline TPixel Brush::GradientAt(int x, int y) const {
    const TPointF at = paint_.to_gradient({x + 0.5, y + 0.5});
    const double position = paint_.kind == Paint::Kind::Linear ? at.X : std::sqrt(at.X * at.X + at.Y * at.Y);
    // In this order, a position that is not a number comes out as the end.
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative.
    return shades_[static_cast<int>(std::max(0.0, std::min(1.0, position)) * kLastEntry + 0.5)];
}

// Colours go through a small buffer on the stack, so a run of 150 pixels is blended as 64, 64 and
// 22.
void Brush::PaintGradientRun(TPixel* row, int y, const Run& run) const {
    constexpr int kBatch = 64;
    std::array<TPixel, kBatch> sources;
    for (int x = run.x, end = run.x + run.length; x < end; x += kBatch) {
        const int count = std::min(kBatch, end - x);
        for (int i = 0; i < count; ++i)
            sources[i] = GradientAt(x + i, y);
        BlendEach({row + x, row + x + count}, sources.data(), run.cover, mode_);
    }
}

void Brush::PaintRow(TPixel* row, int y, std::span<const Run> runs) const {
    // When x has no weight in the position, the whole row has one colour, and sampling it at x = 0
    // is enough.
    const bool vertical = paint_.kind == Paint::Kind::Linear && paint_.to_gradient.xx == 0;
    if (paint_.kind == Paint::Kind::Solid || vertical) {
        const TPixel source = vertical ? GradientAt(0, y) : solid_;
        for (const Run& run : runs)
            BlendSolid({row + run.x, row + run.x + run.length}, source, run.cover, mode_);
    } else {
        for (const Run& run : runs)
            PaintGradientRun(row, y, run);
    }
}

}  // namespace zazodi::raster
