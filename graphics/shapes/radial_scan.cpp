/*
 * Works out which pixels a circle or an ellipse touches and gives callers float rows to compute
 * them in, one image row at a time. The constructor fills two rows with dx and dx squared for the
 * full width of the box; neither depends on y, so later spans only look at slices of them. Between
 * narrows a row to the parts near a ring, and the blending functions then write a span's strengths
 * to the bitmap.
 */
#include "graphics/shapes/radial_scan.h"

#include <algorithm>
#include <cmath>

#include "base/numeric.h"
#include "graphics/rows/pixel_rows.h"
#include "runtime/tools/number_tools.h"

namespace zazodi {
namespace {

// Safe for any number: one that is far off, or not a number, gives a pixel beyond every image.
int NearestPixel(float coordinate) {
    constexpr float kFar = 1 << 30;
    return Round(std::max(-kFar, std::min(coordinate, kFar)));
}

float HalfChord(float radius, float dy) {
    return std::sqrt(std::max(radius * radius - dy * dy, 0.0f));
}

}  // namespace

TRect EllipseBox(const TDIB& bitmap, float cx, float cy, float rx, float ry) {
    // Half a pixel of soft edge is added on each side, and the right and bottom limits are
    // exclusive. With cx 10 and rx 3.2, the columns run from 7 up to, but without, 14.
    TRect box{NearestPixel(cx - (rx + 0.5f)) + 1, NearestPixel(cy - (ry + 0.5f)) + 1, NearestPixel(cx + (rx + 0.5f)),
              NearestPixel(cy + (ry + 0.5f))};
    return rx > 0 && bitmap.BitCount() >= 24 && bitmap.ClipToClipRect(box) ? box : TRect{};
}

float HoleRadius(float inner) {
    return std::max(inner - 1, 1.0f / 1024);
}

// Each row is padded to a multiple of eight floats, so a box 13 wide has a pitch of 16. The work
// rows stay uninitialised until a caller writes them.
RadialScan::RadialScan(const TRect& box, float cx, float cy)
    : box_(box),
      cx_(cx),
      cy_(cy),
      pitch_((static_cast<std::size_t>(box.Width()) + 7) / 8 * 8),
      buffer_(std::make_unique_for_overwrite<float[]>(pitch_ * (2 + kWorkRows))) {
    const PixelSpan row = WholeRow(box.Top);
    DxSquared(row).SetSquare(Dx(row).SetRising(static_cast<float>(box.Left)).Add(-cx));
}

FloatRow RadialScan::RowAt(int index, const PixelSpan& span) const {
    return {buffer_.get() + pitch_ * index + (span.left - box_.Left), span.Count()};
}

std::array<PixelSpan, 2> RadialScan::Between(int y, float inner, float outer) const {
    const float near_edge = HalfChord(inner, Dy(y)) - 0.5f, far_edge = HalfChord(outer, Dy(y)) + 0.5f;
    // Both parts are clamped to this column, so they cannot overlap. Where the row misses the
    // inner circle, near_edge is -0.5 and the two would otherwise cross the centre.
    const int middle = ClampInt(NearestPixel(cx_), box_.Left, box_.Right);
    const auto on_left = [&](int x) { return ClampInt(x, box_.Left, middle); };
    const auto on_right = [&](int x) { return ClampInt(x, middle, box_.Right); };
    return {{{y, on_left(NearestPixel(cx_ - far_edge)), on_left(NearestPixel(cx_ - near_edge) + 1)},
             {y, on_right(NearestPixel(cx_ + near_edge)), on_right(NearestPixel(cx_ + far_edge) + 1)}}};
}

void BlendSpan(TDIB& bitmap, const PixelSpan& span, TPixel color, const std::int32_t* strengths) {
    for (int i = 0; i < span.Count(); ++i) {
        if (strengths[i] > 0)
            bitmap.BlendPixelProc(span.left + i, span.y, color, strengths[i]);
    }
}

bool AddsGray(const TDIB& bitmap, TPixel color) {
    // Holds when the four bytes are equal: an alpha of 0x80 needs the value 0x80808080.
    return bitmap.PixelMode() == TPixelMode::Add && bitmap.BitCount() == 32 && color.Value == color.A() * 0x01010101u;
}

void AddGraySpan(TDIB& bitmap, const PixelSpan& span, const std::int32_t* values) {
    TPixel* const pixels = bitmap.Pixels32(span.left, span.y);
    AddGrayRow(pixels, pixels, span.Count(), values);
}

}  // namespace zazodi
