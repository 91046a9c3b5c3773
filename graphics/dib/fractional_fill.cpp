/*
 * Fills a rectangle whose edges may lie between pixels, so that its borders look soft. Each axis
 * is split into a first and a last pixel with a coverage. FillRectF then draws the pixels between
 * them at the given alpha, the border strips by one coverage and the corners by the product of
 * two.
 */
#include <optional>

#include "base/numeric.h"
#include "graphics/dib.h"
#include "graphics/power_curves.h"

namespace zazodi {
namespace {

// One axis of a rectangle: the pixels that its two edges cross, and how much of each it covers (0..255).
struct TEdges {
    int first;
    int last;
    int first_coverage;
    int last_coverage;
};

// In 1/256 pixel, rounded down.
std::int64_t ToFixed(double coordinate) {
    constexpr double kBeyondAnyImage = 1 << 30;
    const double single = static_cast<float>(std::clamp(coordinate, -kBeyondAnyImage, kBeyondAnyImage));
    // Taking off almost a half turns rounding to the nearest into rounding down: 2.25 gives 576 -
    // 0.4999999702, which rounds to 576.
    return Round64(single * 256 - 0.4999999702);
}

// Nothing when the edges enclose no area.
std::optional<TEdges> SplitEdgeCoordinates(double low, double high) {
    const std::int64_t from = ToFixed(low);
    const std::int64_t to = ToFixed(high);
    // Edges closer than the fixed-point step can show are dropped too: 2.001 and 2.002 both give
    // 512.
    if (!(low < high) || from >= to)
        return std::nullopt;
    // From 2.25 to 5.5 is 576 to 1408: first pixel 2 with 255 - 64 = 191, last pixel 5 with 128.
    TEdges edges{static_cast<int>(from >> 8), static_cast<int>(to >> 8), static_cast<int>(255 - (from & 0xFF)),
                 static_cast<int>(to & 0xFF)};
    if (edges.first == edges.last) {
        // Within one pixel the sum wraps to the distance less one: 2.25 to 2.75 gives 191 + 192 =
        // 383, and the mask leaves 127.
        edges.first_coverage = (edges.first_coverage + edges.last_coverage) & 0xFF;
        edges.last_coverage = 0;
    }
    return edges;
}

}  // namespace

void TDIB::FillRectF(const TRectF& rect, TPixel color, int alpha, TCoverageCurve curve) {
    const auto columns = SplitEdgeCoordinates(rect.Left, rect.Right);
    const auto rows = SplitEdgeCoordinates(rect.Top, rect.Bottom);
    if (!columns || !rows || alpha <= 0)
        return;
    alpha = std::min(alpha, kFullAlpha);
    const TPowerCurve& strengths = PowerCurveTables[static_cast<unsigned>(curve) % PowerCurveTables.size()];
    const auto alpha_of = [&](int coverage) { return strengths[coverage] * alpha >> 8; };
    const std::pair<int, int> sides[] = {{columns->first, columns->first_coverage},
                                         {columns->last, columns->last_coverage}};
    const std::pair<int, int> ends[] = {{rows->first, rows->first_coverage}, {rows->last, rows->last_coverage}};

    const TRect inner{columns->first + 1, rows->first + 1, columns->last, rows->last};
    FillRect(inner, color, alpha);
    for (const auto& [x, coverage] : sides)
        FillRect({x, inner.Top, x + 1, inner.Bottom}, color, alpha_of(coverage));
    for (const auto& [y, coverage] : ends) {
        FillRect({inner.Left, y, inner.Right, y + 1}, color, alpha_of(coverage));
        for (const auto& [x, side_coverage] : sides) {
            // Corners are blended without FillRect, so the clip has to be tested here.
            if (clip_.Contains({x, y}))
                BlendPixelProc(x, y, color, alpha_of(side_coverage * coverage >> 8));
        }
    }
}

}  // namespace zazodi
