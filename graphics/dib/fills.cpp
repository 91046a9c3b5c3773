#include <algorithm>
#include <bit>
#include <climits>

#include "graphics/dib.h"
#include "graphics/dib/wide_geometry.h"
#include "graphics/rows/pixel_rows.h"
#include "runtime/signal/ipp.h"
#include "runtime/tools/color_math.h"

namespace zazodi {
namespace {

// A clipped rectangle of a bitmap of 24 or 32 bits.
struct TFillArea {
    std::uint8_t* corner;
    int stride;
    TSize size;
    bool has_alpha;

    // Calls fill(first pixel, count) for each row, or once for rows that touch: every fill here treats each pixel
    // alike wherever it lies. A run stays short enough for its count.
    void ForEachRun(auto fill) const {
        const bool touching = stride == std::int64_t{size.Width} * (has_alpha ? 4 : 3);
        const std::ptrdiff_t rows_per_run = touching ? std::max(1, INT32_MAX / size.Width) : 1;
        for (std::ptrdiff_t y = 0; y < size.Height; y += rows_per_run) {
            const auto rows = static_cast<int>(std::min<std::ptrdiff_t>(rows_per_run, size.Height - y));
            fill(corner + y * stride, rows * size.Width);
        }
    }
};

std::array<Ipp8u, 4> BytesOf(TPixel color) {
    return std::bit_cast<std::array<Ipp8u, 4>>(color);
}

void SetColor(const TFillArea& area, TPixel color) {
    if (!area.has_alpha)
        ippiSet_8u_C3R(BytesOf(color).data(), area.corner, area.stride, area.size);
    else if (area.size.Width == 1)
        FillDWordsStrided(area.corner, color.Value, area.size.Height, area.stride);
    else
        area.ForEachRun([&](std::uint8_t* run, int count) { FillDWords(run, color.Value, count); });
}

constexpr unsigned kAllChannels = 0b1111;

// Bit i of `channels` selects byte i of each pixel.
void BlendColor(const TFillArea& area, TPixel color, int alpha, unsigned channels) {
    auto add =
        std::bit_cast<TChannelWords>(area.has_alpha ? ColorMulToWords(color, alpha) : ColorScaleToWords(color, alpha));
    TChannelWords mul;
    for (int i = 0; i < 4; ++i) {
        const bool selected = channels >> i & 1;
        mul[i] = static_cast<std::uint16_t>(selected ? kFullAlpha - alpha : kFullAlpha);
        add[i] = selected ? add[i] : 0;
    }
    const auto blend_row = area.has_alpha ? BlendColorRow32 : BlendColorRow24;
    area.ForEachRun([&](std::uint8_t* run, int count) { blend_row(run, run, count, add, mul); });
}

}  // namespace

void TDIB::FillRect(const TRect& rect, TPixel color, int alpha) {
    const TRect clipped = ClippedRect(rect, clip_);
    if (clipped.Empty() || alpha <= 0 || bit_count_ < 24)
        return;
    alpha = std::min(alpha, kFullAlpha);
    const TFillArea area{PixelAddress(clipped.Left, clipped.Top), stride_, clipped.Size(), bit_count_ == 32};
    const auto apply = [&](auto operation) {
        operation(BytesOf(ColorScale(color, alpha)).data(), area.corner, area.stride, area.size, 0);
    };
    switch (pixel_mode_) {
    case TPixelMode::Normal:
        return alpha == kFullAlpha ? SetColor(area, color) : BlendColor(area, color, alpha, kAllChannels);
    case TPixelMode::Add:
        return apply(area.has_alpha ? ippiAddC_8u_C4IRSfs : ippiAddC_8u_C3IRSfs);
    case TPixelMode::Subtract:
        return apply(area.has_alpha ? ippiSubC_8u_C4IRSfs : ippiSubC_8u_C3IRSfs);
    case TPixelMode::SingleChannel:
        return BlendColor(area, color, alpha, ChannelIndex < 4 ? 1U << ChannelIndex : 0);
    default:
        return;
    }
}

void TDIB::FillOutside(const TRect& rect, TPixel color, int alpha) {
    FillRect({clip_.Left, clip_.Top, clip_.Right, rect.Top}, color, alpha);
    FillRect({clip_.Left, rect.Bottom, clip_.Right, clip_.Bottom}, color, alpha);
    FillRect({clip_.Left, rect.Top, rect.Left, rect.Bottom}, color, alpha);
    FillRect({rect.Right, rect.Top, clip_.Right, rect.Bottom}, color, alpha);
}

void TDIB::FrameRect(const TRect& rect, TPixel color, int alpha, int width) {
    const auto [left, top, right, bottom] = rect;
    const TRect inner = NarrowInset(rect, width);
    FillRect({left, top, right, std::min(bottom, inner.Top)}, color, alpha);
    FillRect({left, std::max(top, inner.Bottom), right, bottom}, color, alpha);
    FillRect({left, inner.Top, std::min(right, inner.Left), inner.Bottom}, color, alpha);
    FillRect({std::max(left, inner.Right), inner.Top, right, inner.Bottom}, color, alpha);
}

void TDIB::Frame3D(const TRect& rect, TPixel light, TPixel dark, int alpha) {
    const auto [left, top, right, bottom] = rect;
    const TRect inner = NarrowInset(rect, 1);
    if (rect.Empty())
        return;
    FillRect({left, top, inner.Right, inner.Top}, light, alpha);
    FillRect({left, inner.Top, inner.Left, inner.Bottom}, light, alpha);
    FillRect({left, inner.Bottom, right, bottom}, dark, alpha);
    FillRect({inner.Right, top, right, inner.Bottom}, dark, alpha);
}

void TDIB::FrameAndFill(const TRect& rect, TPixel frame, TPixel fill, int alpha, int width) {
    FrameRect(rect, frame, alpha, width);
    FillRect(NarrowInset(rect, width), fill, alpha);
}

}  // namespace zazodi
