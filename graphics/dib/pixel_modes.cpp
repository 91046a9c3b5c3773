/*
 * Supplies the functions that read, write and blend single pixels. SetPixelMode picks a set of
 * three by depth and mode, so that drawing code need not test either. The sets are built at
 * compile time from a rule that is applied byte by byte and then saturated. As the choice depends
 * on bit_count_, SetPixelMode has to run again whenever the depth changes.
 */
#include <cstring>

#include "graphics/dib.h"
#include "runtime/tools/color_math.h"

namespace zazodi {
namespace {

// What each mode makes of the byte `p` of a pixel and the byte `c` of a colour, before saturation.
using TChannelRule = std::int64_t (*)(int p, int c, std::int64_t alpha);

std::int64_t Mix(int p, int c, std::int64_t alpha) {
    // With p 200, c 100 and alpha 128 the step is -12800 >> 8 = -50, which gives 150. The shift
    // rounds down, so for any alpha above 0 a step to a lower value is at least 1.
    return p + ((c - p) * alpha >> 8);
}

std::int64_t Add(int p, int c, std::int64_t alpha) {
    return p + (c * alpha >> 8);
}

std::int64_t Subtract(int p, int c, std::int64_t alpha) {
    return p - (c * alpha >> 8);
}

template <int Bytes>
TPixel Read(const std::uint8_t* pixel) {
    std::uint32_t value = 0;
    // A 3-byte pixel leaves the top byte 0, and the byte after it, which may lie past the buffer,
    // is not touched.
    std::memcpy(&value, pixel, Bytes);
    return TPixel(value);
}

template <int Bytes, TChannelRule Rule>
void Blend(const TDIB&, std::uint8_t* pixel, TPixel color, int alpha) {
#pragma GCC unroll 4
    for (int i = 0; i < Bytes; ++i)
        pixel[i] = static_cast<std::uint8_t>(SaturateByte(Rule(pixel[i], color.Byte(i), alpha)));
}

void BlendChannel(const TDIB& bitmap, std::uint8_t* pixel, TPixel color, int alpha) {
    const unsigned i = bitmap.ChannelIndex;
    // The channel is looked up at each call, so it can change without SetPixelMode. Index 3 at 24
    // bits draws nothing.
    if (i < static_cast<unsigned>(bitmap.BytesPerPixel()))
        pixel[i] = static_cast<std::uint8_t>(SaturateByte(Mix(pixel[i], color.Byte(static_cast<int>(i)), alpha)));
}

// In every mode, writing is blending at full strength.
template <auto BlendProc>
void Write(const TDIB& bitmap, std::uint8_t* pixel, TPixel color) {
    BlendProc(bitmap, pixel, color, kFullAlpha);
}

template <typename Procs, int Bytes, auto BlendProc>
constexpr Procs kProcs{Read<Bytes>, Write<BlendProc>, BlendProc};

template <typename Procs, int Bytes>
Procs ProcsOfMode(TPixelMode mode) {
    switch (mode) {
    case TPixelMode::Add:
        return kProcs<Procs, Bytes, Blend<Bytes, Add>>;
    case TPixelMode::Subtract:
        return kProcs<Procs, Bytes, Blend<Bytes, Subtract>>;
    case TPixelMode::SingleChannel:
        return kProcs<Procs, Bytes, BlendChannel>;
    default:
        return kProcs<Procs, Bytes, Blend<Bytes, Mix>>;
    }
}

}  // namespace

void TDIB::SetPixelMode(TPixelMode mode) {
    pixel_mode_ = mode;
    if (bit_count_ == 32) {
        procs_ = ProcsOfMode<PixelProcs, 4>(mode);
    } else if (bit_count_ == 24) {
        procs_ = ProcsOfMode<PixelProcs, 3>(mode);
    } else {
        // Nothing is drawn below 24 bits.
        procs_ = {[](const std::uint8_t*) { return TPixel(); }, [](const TDIB&, std::uint8_t*, TPixel) {},
                  [](const TDIB&, std::uint8_t*, TPixel, int) {}};
    }
}

void TDIB::PutPixel(int x, int y, TPixel color) {
    // The pixel functions do no clipping of their own.
    if (clip_.Contains({x, y}))
        SetPixelProc(x, y, color);
}

}  // namespace zazodi
