#pragma once

#include <array>
#include <cstdint>

#include "base/flags.h"
#include "base/geometry.h"

namespace zazodi {

// Full strength for every integer alpha argument.
inline constexpr int kFullAlpha = 256;

// The resolution that a bitmap has at least.
inline constexpr int kBaseDPI = 96;

// Only a DIB section has a device context; heap memory costs no GDI object.
enum class TDIBStorage { Heap, Section };

// How a colour is combined with the pixel under it.
enum class TPixelMode : std::uint8_t {
    Normal = 0,
    Add = 1,
    Subtract = 2,
    // Only the byte ChannelIndex of each pixel changes.
    SingleChannel = 3,
    // A glow scales the pixels under it. Fills do nothing; single pixels are written as in Normal.
    Scale = 4,
};

// Whether a change of clip or origin is passed on to the bitmap's vector engine.
enum class TEngineSync { Skip = 0, Follow = 1 };

// Pixels on each side of a rectangle.
struct TMargins {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    static constexpr TMargins All(int size) { return {size, size, size, size}; }
};

enum class TMarginFill { Color = 0, Replicate = 1 };

// The power to which the coverage of an edge pixel is raised: 1, 5/6, 2/3, 1/2.
enum class TCoverageCurve { Linear = 0, Light = 1, Medium = 2, Bold = 3 };

enum TGradientFlag {
    // The two colours lie one row outside the rectangle, so that neither is quite reached.
    gfOpenEnds = 0,
    gfSquared = 1,
    // The dither is anchored at the bitmap's dither origin instead of the rectangle's corner.
    gfKeepDitherOrigin = 2,
};
using TGradientFlags = TFlags<TGradientFlag>;

enum class TFillPattern { Checker = 0, Diagonal = 1, Lattice = 2, Grid = 3, Studs = 4 };

// The line about which the picture is turned over: Vertical exchanges left and right.
enum class TMirrorAxis { Horizontal = 0, Vertical = 1, Both = 2 };

enum class TAlphaType { Over = 0, In = 1, Out = 2, ATop = 3, Xor = 4, Plus = 5 };

enum class TResampleFilter { Nearest = 1, Linear = 2, Supersample = 8, Lanczos = 16 };

// What a filter finds beyond the source rectangle.
enum class TResampleBorder { None = 0, Transparent = 0x10000, Replicate = 0x20000 };

struct TInterpolation {
    constexpr TInterpolation(TResampleFilter filter, TResampleBorder border = TResampleBorder::None)
        : Filter(filter), Border(border) {}

    TResampleFilter Filter;
    TResampleBorder Border;
    bool SubpixelEdge = false;
};

enum TRescaleFlag {
    rfNearest = 0,
    rfNoSupersampling = 1,
    // Without it the factors are adjusted to fill the rounded new size.
    rfExactFactors = 2,
    rfTransparentBorder = 16,
    rfReplicateBorder = 17,
};
using TRescaleFlags = TFlags<TRescaleFlag>;

// Four corners, clockwise from the top left.
using TQuad = std::array<TPointF, 4>;

}  // namespace zazodi
