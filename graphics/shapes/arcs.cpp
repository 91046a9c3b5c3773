/*
 * Paints a disc or ring whose light varies with angle and distance. For each span, Lobes sets the
 * light from the angle, bends it and dims it along the radius; FillArcAA then multiplies in the
 * soft edges and alpha and blends the result. The spans share three work rows, so one must be
 * painted before the next begins.
 */
#include <numbers>

#include "graphics/shapes/radial_scan.h"

namespace zazodi {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// The pattern of light round and along the radius, from 0 to 1 but for a positive bias.
struct Lobes {
    float frequency;
    TArcFlags flags;
    float phase;
    float ring_frequency;
    float ring_depth;
    float bias;

    void Around(FloatRow light, const RadialScan& scan, const PixelSpan& span) const {
        // A row through the centre gets a tiny dy, since both branches divide by it.
        const float dy = IsNotTiny(scan.Dy(span.y)) ? scan.Dy(span.y) : static_cast<float>(kTiny);
        if (flags.Has(TArcFlag::Quadrants)) {
            // This gives 0 straight above and below the centre, 0.5 on the diagonals and nearly 1
            // at the sides. Frequency and phase play no part.
            light.SetProduct(scan.DxSquared(span), 1 / (dy * dy)).Atan().Multiply(2 / kPi);
            return;
        }
        // The arctangent covers only half a turn. These offsets join the halves into one angle
        // from 0 to 2 pi that does not jump where dy changes sign on the left.
        const float half_plane = dy < 0 ? kPi / 2 : 3 * kPi / 2;
        light.SetProduct(scan.Dx(span), 1 / dy).Atan().Add(half_plane + phase + 3 * kPi / 2);
        light.Triangle(frequency / (2 * kPi), 1);
        if (!flags.Has(TArcFlag::Linear))
            light.Square();
    }

    void Shape(FloatRow light) const {
        // A bias of -0.5 removes light up to 0.5 and stretches the rest: 0.75 becomes 0.5, and 1
        // stays 1. It must be above -1.
        if (bias < 0)
            light.Add(bias).AtLeast(0).Multiply(1 / (1 + bias));
        if (flags.Has(TArcFlag::Squared))
            light.Square();
        if (flags.Has(TArcFlag::Bump))
            light.Bump();
        if (bias > 0)
            light.Add(bias);
    }

    void Along(FloatRow light, FloatRow distance, float radius, FloatRow work) const {
        // The factor 1 - (1 - d / r)^2 is 0 at the centre, 0.75 half way out and 1 at the radius.
        if (flags.Has(TArcFlag::FadeCentre))
            light.Multiply(work.SetProduct(distance, 1 / radius).SubtractFrom(1).Square().SubtractFrom(1));
        if (flags.Has(TArcFlag::Rings))
            light.Multiply(work.Set(distance).Triangle(ring_frequency / 2, ring_depth).SubtractFrom(1));
    }
};

}  // namespace

void TDIB::FillArcAA(float cx, float cy, float inner, float radius, TPixel color, float alpha, float frequency,
                     TArcFlags flags, float phase, float ring_frequency, float ring_depth, float bias) {
    const TRect box = EllipseBox(*this, cx, cy, radius, radius);
    if (box.Empty())
        return;

    const RadialScan scan(box, cx, cy);
    const Lobes lobes{frequency, flags, phase, ring_frequency, ring_depth, bias};
    const bool ring = inner > 0;

    const auto paint = [&](const PixelSpan& span) {
        const FloatRow light = scan.Work(0, span), distance = scan.Work(1, span), work = scan.Work(2, span);
        const float dy = scan.Dy(span.y);
        distance.SetRoot(work.SetSum(scan.DxSquared(span), dy * dy), radius);

        lobes.Around(light, scan, span);
        lobes.Shape(light);
        lobes.Along(light, distance, radius, work);

        light.Multiply(work.SetDifference(radius, distance).ClampToUnit());
        // The inner edge fades in over one pixel: with `inner` 10, a distance of 9.5 gets half the
        // light.
        if (ring)
            light.Multiply(work.SetSum(distance, 1 - inner).ClampToUnit());

        std::int32_t* const strengths = light.Multiply(alpha * kFullAlpha).ToIntegers(ippRndNear);
        // A positive bias can lift the light above 1.
        ippsThreshold_GT_32s_I(strengths, span.Count(), kFullAlpha);
        if (AddsGray(*this, color))
            AddGraySpan(*this, span, strengths);
        else
            BlendSpan(*this, span, color, strengths);
    };

    for (int y = box.Top; y < box.Bottom; ++y) {
        const auto [left, right] = scan.Between(y, HoleRadius(inner), radius);
        if (ring) {
            paint(left);
            paint(right);
        } else {
            // A disc has no hole, so one span also covers the gap between the two parts.
            paint({y, left.left, right.right});
        }
    }
}

}  // namespace zazodi
