#pragma once

#include <span>

#include "base/color.h"
#include "companions/abi/agg_engine.h"

namespace zazodi::raster {

// A paint's colour as the blends take it: premultiplied, unless the mode says that it already is.
TPixel ToSourcePixel(TColor color, TAggBlendMode mode);

// `cover` is 0..255. An unknown mode blends normally.
void BlendSolid(std::span<TPixel> target, TPixel source, int cover, TAggBlendMode mode);
void BlendEach(std::span<TPixel> target, const TPixel* sources, int cover, TAggBlendMode mode);

}  // namespace zazodi::raster
