#pragma once

// The innermost loops of the bitmap library, on raw memory of any alignment. Pixels have four bytes unless the name
// ends in 24, and every byte of a pixel gets the same arithmetic, saturated to 0..255. Counts are pixels (nothing
// happens below 1) and steps are signed bytes. Source and destination may be the same memory.

#include <array>
#include <cstdint>
#include <span>

#include "base/color.h"
#include "base/geometry.h"

namespace zazodi {

class TDIB;

// One value for each byte of a pixel, blue first.
using TChannelWords = std::array<std::uint16_t, 4>;
// Four pixels that repeat along a row.
using TPixelPattern = std::array<TPixel, 4>;

// Premultiplied "over": d = s + (d + 1) * (255 - alpha of s) / 256.
void BlendRowsOver(const void* src, void* dst, int width, int height, int src_step, int dst_step);
// The same with the source first scaled by alpha / 256. Alpha is 0..256 here and in LerpRows.
void BlendRowsConstAlpha(const void* src, void* dst, int width, int height, int src_step, int dst_step, int alpha);
// d += floor((s - d) * alpha / 256)
void LerpRows(const void* src, void* dst, int width, int height, int src_step, int dst_step, int alpha);

// d = s * factor / 256
void ScaleRow32(const void* src, void* dst, int count, std::uint16_t factor);
void ScaleRowChannels32(const void* src, void* dst, int count, const TChannelWords& factors);
// ScaleRow32 in place over the part of `rect` inside the bitmap's clip. Nothing happens below 32 bits per pixel.
void ScaleDIBRect32(TDIB& bitmap, TRect rect, std::uint16_t factor);

// d = s * mul / 256 + add
void BlendColorRow24(const void* src, void* dst, int count, const TChannelWords& add, const TChannelWords& mul);
// d = (s * mul + add) mod 65536 / 256
void BlendColorRow32(const void* src, void* dst, int count, const TChannelWords& add, const TChannelWords& mul);

// Usable from the first instruction on; StartPixelRows may put a faster routine in its place.
extern void (*FillDWords)(void* dst, std::uint32_t value, int count);
void FillDWordsStrided(void* dst, std::uint32_t value, int count, int step);

void FillPattern(const TPixelPattern& pattern, void* dst, int count);
void AddPatternSat(const void* src, void* dst, int count, const TPixelPattern& pattern);
void SubPatternSat(const void* src, void* dst, int count, const TPixelPattern& pattern);

// d = s + the pixel's value clamped to 0..255
void AddGrayRow(const void* src, void* dst, int count, const std::int32_t* values);
// d = (floor(s * w / 256) + add) / 64, where w is the pixel's weight rounded and saturated to a signed 16 bits.
// `adds` holds four channels for each of four pixels, and repeats.
void MulAddRow(const void* src, void* dst, int count, const float* weights, std::span<const std::int16_t, 16> adds);

// Chooses FillDWords for this processor. Needs the signal-processing library.
void StartPixelRows();

}  // namespace zazodi
