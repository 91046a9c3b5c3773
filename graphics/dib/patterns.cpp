/*
 * Fills rectangles from 4 by 4 tiles that repeat from the dither origin. FillGradientV works out
 * one colour per row, and DitherGradientRow spreads its fractions over four neighbouring pixels;
 * FillPattern picks among three colours instead. Both hand four ready pixels per row to
 * ApplyPatternRow, which applies them along the row as the pixel mode demands.
 */
#include "base/numeric.h"
#include "graphics/color_floats.h"
#include "graphics/dib.h"
#include "graphics/rows/pixel_rows.h"
#include "runtime/tools/color_math.h"
#include "runtime/tools/rect_tools.h"

namespace zazodi {
namespace {

using TTile = std::array<std::array<std::uint8_t, 4>, 4>;

// In sixteenths. Each channel starts one row further down, so that the channels do not all step on the same pixel.
constexpr TTile kDitherThresholds{{{4, 0, 12, 8}, {13, 9, 5, 1}, {6, 2, 14, 10}, {15, 11, 7, 3}}};

// Which of the three colours each pixel gets, by TFillPattern.
constexpr std::array<TTile, 5> kPatternTiles{{
    {{{1, 2, 1, 2}, {2, 1, 2, 1}, {1, 2, 1, 2}, {2, 1, 2, 1}}},
    {{{1, 3, 2, 3}, {3, 1, 3, 2}, {2, 3, 1, 3}, {3, 2, 3, 1}}},
    {{{2, 3, 1, 3}, {3, 2, 3, 2}, {1, 3, 2, 3}, {3, 2, 3, 2}}},
    {{{1, 3, 1, 1}, {1, 1, 1, 1}, {1, 3, 1, 1}, {3, 2, 3, 1}}},
    {{{1, 1, 1, 1}, {1, 2, 3, 1}, {1, 3, 3, 1}, {1, 1, 1, 1}}},
}};

int TileAt(const TTile& tile, int x, int y) {
    // The mask also works left of and above the dither origin: -1 & 3 is 3, so the tile goes on
    // without a break.
    return tile[y & 3][x & 3];
}

// How far row `y` is on the way from the top colour to the bottom colour.
float GradientPosition(const TRect& rect, int y, TGradientFlags flags) {
    const int beyond = flags.Has(gfOpenEnds) ? 1 : 0;
    const std::int64_t first = std::int64_t{rect.Top} - beyond;
    const std::int64_t last = std::int64_t{rect.Bottom} - 1 + beyond;
    // Rows 0 to 4 give 0, 0.25, 0.5, 0.75 and 1; with gfOpenEnds the range is -1 to 5, and the end
    // rows get 1/6 and 5/6. A single row with closed ends would divide by zero without the max,
    // and gets the top colour.
    const float t = static_cast<float>(y - first) / static_cast<float>(std::max<std::int64_t>(last - first, 1));
    return flags.Has(gfSquared) ? t * t : t;
}

}  // namespace

void TDIB::FillGradientV(const TRect& rect, TPixel top, TPixel bottom, int alpha, TGradientFlags flags) {
    const bool own_dither = !flags.Has(gfKeepDitherOrigin);
    if (own_dither)
        SetDitherOrigin(rect.Left, rect.Top);
    if (TRect area = rect; bit_count_ == 32 && alpha > 0 && ClipToClipRect(area)) {
        for (int y = area.Top; y < area.Bottom; ++y) {
            // The position is taken in rect, not in area, so a clipped fill keeps the same
            // colours.
            const TColorFloats color = ColorBetween(top, bottom, GradientPosition(rect, y, flags));
            DitherGradientRow({area.Left, y, area.Right, y + 1}, color, std::min(alpha, kFullAlpha));
        }
    }
    if (own_dither)
        ResetDitherOrigin();
}

void TDIB::DitherGradientRow(const TRect& row, const TColorFloats& color, int alpha) {
    // Turns rounding to the nearest into rounding down.
    constexpr double kAlmostHalf = 0.4999999702;
    TPixelPattern pattern;
    for (int channel = 0; channel < 4; ++channel) {
        const double level = color[channel] * static_cast<float>(alpha) / kFullAlpha;
        for (int i = 0; i < 4; ++i) {
            const int threshold = TileAt(kDitherThresholds, row.Left - dither_x_ + i, row.Top - dither_y_ + channel);
            // A level of 100.3 becomes 101 where the threshold is 12 or more and 100 elsewhere, so
            // 4 pixels of 16 are one step brighter.
            pattern[i].Value |= SaturateByte(Round(level + threshold / 16.0 - kAlmostHalf)) << 8 * channel;
        }
    }
    ApplyPatternRow(row, pattern, alpha);
}

void TDIB::FillPattern(const TRect& rect, TPixel color1, TPixel color2, TPixel color3, TFillPattern kind) {
    if (bit_count_ != 32)
        return;
    const std::array colors{color1, color2, color3};
    const auto index = static_cast<std::size_t>(kind);
    // An unknown kind gets the first tile.
    const TTile& tile = kPatternTiles[index < kPatternTiles.size() ? index : 0];
    const TRect area = ClippedRect(rect, clip_);
    for (int y = area.Top; y < area.Bottom; ++y) {
        TPixelPattern pattern;
        for (int i = 0; i < 4; ++i)
            pattern[i] = colors[TileAt(tile, area.Left - dither_x_ + i, y - dither_y_) - 1];
        ApplyPatternRow({area.Left, y, area.Right, y + 1}, pattern, kFullAlpha);
    }
}

// The pattern is already scaled by the alpha.
void TDIB::ApplyPatternRow(const TRect& row, const TPixelPattern& pattern, int alpha) {
    std::uint8_t* const pixels = PixelAddress(row.Left, row.Top);
    const int count = row.Width();
    switch (pixel_mode_) {
    case TPixelMode::Normal:
        // The namespace is needed because the member FillPattern hides the row routine of that
        // name.
        if (alpha >= kFullAlpha)
            return zazodi::FillPattern(pattern, pixels, count);
        // The pattern carries its alpha already, so it is enough to weaken the old pixels by the
        // rest and then add it.
        ScaleRow32(pixels, pixels, count, static_cast<std::uint16_t>(kFullAlpha - alpha));
        [[fallthrough]];
    case TPixelMode::Add:
        return AddPatternSat(pixels, pixels, count, pattern);
    case TPixelMode::Subtract:
        return SubPatternSat(pixels, pixels, count, pattern);
    default:
        return;
    }
}

}  // namespace zazodi
