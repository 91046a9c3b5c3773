/*
 * Draws a soft elliptical glow row by row. Distances become brightness, which is scaled by the
 * strength and then blended as a colour, added as gray, or used as a factor on the pixels already
 * there. Work row 0 keeps the squared distances, which also seed the random dither, so the glow is
 * built in row 1.
 */
#include <bit>
#include <cmath>

#include "graphics/rows/pixel_rows.h"
#include "graphics/shapes/radial_scan.h"

namespace zazodi {
namespace {

// MulAddRow keeps six bits of fraction, which the ordered dither turns into a pattern.
constexpr float kWeightScale = 64;
constexpr std::int16_t kOrderedDither[16] = {32, 36, 40, 44, 0, 4, 8, 12, 48, 52, 56, 60, 16, 20, 24, 28};

// From distances to brightness: 1 at the centre, 0 at the radius and negative beyond.
void ApplyFalloff(FloatRow row, float radius, float shape) {
    row.Multiply(1 / radius).SubtractFrom(1);
    // This is ((shape + 1)^t - 1) / shape, which keeps 0 and 1 in place: with shape 3, t = 0.5
    // gives (2 - 1) / 3. Shape 0 would divide by zero and stays straight.
    if (shape != 0)
        row.Multiply(std::log(shape + 1)).Exp().Add(-1).Multiply(1 / shape);
    row.AtMost(1);
}

// Rounds up or down at random, so that a wide, faint glow shows no bands. The same seeds give the same noise.
const std::int32_t* DitherGlowValues(FloatRow values, FloatRow seeds, int count) {
    std::int32_t* const integers = values.Multiply(256).ToIntegers(ippRndZero);
    for (int i = 0; i < count; ++i) {
        const auto seed = std::bit_cast<std::uint32_t>(seeds.Data()[i]);
        const std::uint32_t noise = 0x62E87CC1u * (0x50344601u ^ (0x55222E11u * seed));
        // A value of 10.25 arrives as 2624 and reaches 11 when the noise byte is at least 192, a
        // quarter of its range.
        integers[i] = static_cast<std::int32_t>((std::int64_t{integers[i]} + (noise >> 24)) >> 8);
    }
    return integers;
}

// `factors` are in 256ths.
void ScaleSpan(TDIB& bitmap, const PixelSpan& span, FloatRow factors) {
    // A pixel is four entries, and 7 per row shifts the pattern. Unsigned wrapping keeps the
    // remainder by 16 right for negative differences.
    const unsigned phase = 4u * span.left + 7u * span.y - 4u * bitmap.DitherX() - 7u * bitmap.DitherY();
    std::array<std::int16_t, 16> dither;
    for (unsigned i = 0; i < dither.size(); ++i)
        dither[i] = kOrderedDither[(phase + i) % dither.size()];
    TPixel* const pixels = bitmap.Pixels32(span.left, span.y);
    // A factor of 256 becomes 16384, which leaves pixels unchanged, as the dither stays below 64.
    MulAddRow(pixels, pixels, span.Count(), factors.Multiply(kWeightScale).Data(), dither);
}

}  // namespace

void TDIB::FillGlowAA(float cx, float cy, float radius, float aspect, TPixel color, float alpha, float shape) {
    const bool scales = pixel_mode_ == TPixelMode::Scale;
    // Scaling covers the whole clip because the factor goes on falling beyond the radius.
    const TRect box = scales ? clip_ : EllipseBox(*this, cx, cy, radius, radius * aspect);
    if (box.Empty() || !(radius > 0) || (scales && bit_count_ != 32))
        return;

    const RadialScan scan(box, cx, cy);
    const bool adds_gray = AddsGray(*this, color);
    const float strength = alpha * static_cast<float>(adds_gray ? color.A() : kFullAlpha);

    for (int y = box.Top; y < box.Bottom; ++y) {
        const PixelSpan span = scan.WholeRow(y);
        // Dividing by the aspect turns the ellipse into a circle: at aspect 0.5, 10 rows count as
        // 20.
        const float dy = scan.Dy(y) / aspect;
        const FloatRow squared_distance = scan.Work(0, span).SetSum(scan.DxSquared(span), dy * dy);
        const FloatRow glow = scan.Work(1, span).SetRoot(squared_distance, radius);
        ApplyFalloff(glow, radius, shape);
        glow.Multiply(strength);

        if (scales) {
            ScaleSpan(*this, span, glow.Add(static_cast<float>(color.A())));
            continue;
        }
        const std::int32_t* const values =
            External() ? DitherGlowValues(glow, squared_distance, span.Count()) : glow.ToIntegers(ippRndNear);
        if (adds_gray)
            AddGraySpan(*this, span, values);
        else
            BlendSpan(*this, span, color, values);
    }
}

}  // namespace zazodi
