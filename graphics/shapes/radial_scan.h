#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "graphics/dib.h"
#include "graphics/shapes/float_row.h"

// What discs, arcs and glows share: the pixels round a centre, taken a span at a time.
namespace zazodi {

// The pixels of row `y` from `left` up to, but without, `right`.
struct PixelSpan {
    int y;
    int left;
    int right;

    int Count() const { return right - left; }
};

// The pixels of the clip that an ellipse may touch; none at a depth that has no blending.
TRect EllipseBox(const TDIB& bitmap, float cx, float cy, float rx, float ry);

// Where the hole of a ring is wholly clear, for the ring's inner radius.
float HoleRadius(float inner);

class RadialScan {
public:
    static constexpr int kWorkRows = 3;

    // `box` must not be empty.
    RadialScan(const TRect& box, float cx, float cy);

    const TRect& Box() const { return box_; }
    float Dy(int y) const { return static_cast<float>(y) - cy_; }
    FloatRow Dx(const PixelSpan& span) const { return RowAt(0, span); }
    FloatRow DxSquared(const PixelSpan& span) const { return RowAt(1, span); }
    FloatRow Work(int index, const PixelSpan& span) const { return RowAt(2 + index, span); }

    PixelSpan WholeRow(int y) const { return {y, box_.Left, box_.Right}; }
    // The left and the right part of row `y` between two circles, with a pixel to spare. Either may be empty.
    std::array<PixelSpan, 2> Between(int y, float inner, float outer) const;

private:
    FloatRow RowAt(int index, const PixelSpan& span) const;

    TRect box_;
    float cx_;
    float cy_;
    std::size_t pitch_;
    std::unique_ptr<float[]> buffer_;
};

// Blends `color` into each pixel of the span whose strength is above 0.
void BlendSpan(TDIB& bitmap, const PixelSpan& span, TPixel color, const std::int32_t* strengths);

// Whether drawing `color` comes to adding one value to all four bytes, which AddGrayRow does faster.
bool AddsGray(const TDIB& bitmap, TPixel color);
void AddGraySpan(TDIB& bitmap, const PixelSpan& span, const std::int32_t* values);

}  // namespace zazodi
