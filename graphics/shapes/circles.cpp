#include "base/numeric.h"
#include "graphics/shapes/radial_scan.h"

namespace zazodi {
namespace {

// Above these sizes it pays to blend only the pixels near an edge.
constexpr float kLargeDisc = 16;
constexpr float kLargeRing = 24;
// A ring is thin when its radius is less than this many inner radii.
constexpr float kThinRing = 1.25f;

// Near a circle, (r^2 - d^2) / 2r is close to the distance from it, and needs no root.
FloatRow CircleCoverage(const RadialScan& scan, const PixelSpan& span, float inner, float radius) {
    const float dy = scan.Dy(span.y);
    const FloatRow coverage = scan.Work(0, span);
    coverage.SetDifference(radius * radius - dy * dy, scan.DxSquared(span)).Multiply(0.5f / radius).ClampToUnit();
    if (inner > 1) {
        const float hole = HoleRadius(inner);
        coverage.Multiply(
            scan.Work(1, span).SetSum(scan.DxSquared(span), dy * dy - hole * hole).Multiply(0.5f / hole).ClampToUnit());
    }
    return coverage;
}

}  // namespace

void TDIB::FillCircleAA(float cx, float cy, float inner, float radius, TPixel color, float alpha) {
    const TRect box = EllipseBox(*this, cx, cy, radius, radius);
    if (box.Empty())
        return;

    const RadialScan scan(box, cx, cy);
    const float strength = alpha * kFullAlpha;
    const auto blend = [&](const PixelSpan& span, IppRoundMode rounding) {
        BlendSpan(*this, span, color,
                  CircleCoverage(scan, span, inner, radius).Multiply(strength).ToIntegers(rounding));
    };

    const bool disc = inner == 0;
    const bool edges_only = disc ? radius > kLargeDisc : inner * kThinRing > radius && radius > kLargeRing;
    for (int y = box.Top; y < box.Bottom; ++y) {
        if (!edges_only) {
            blend(scan.WholeRow(y), ippRndZero);
            continue;
        }
        const auto [left, right] = scan.Between(y, disc ? radius - 1 : HoleRadius(inner), radius);
        blend(left, ippRndNear);
        blend(right, ippRndNear);
        if (disc)
            FillRect({left.right, y, right.left, y + 1}, color, Round(strength));
    }
}

void TDIB::FillCircleLCD(float cx, float cy, float inner, float radius, TPixel color, float alpha) {
    SetPixelMode(TPixelMode::SingleChannel);
    for (const int channel : {0, 1, 2}) {
        ChannelIndex = channel;
        FillCircleAA(cx + static_cast<float>(channel - 1) / 3, cy, inner, radius, color, alpha);
    }
    SetPixelMode(TPixelMode::Normal);
}

}  // namespace zazodi
