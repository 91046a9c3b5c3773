/*
 * Combines 8-bit images in place with one constant per channel, and multiplies colours by their
 * alpha. Setting, and adding or subtracting without a scale, run as vector operations through
 * CombineVectors. Scaled operations and all multiplications go through CombineScaled, which looks
 * each byte up in a table for its channel. AddConstant and SubtractConstant choose between the
 * two.
 */
#include <functional>

#include "base/simd.h"
#include "companions/signal/kernels/arguments.h"
#include "companions/signal/kernels/kernels.h"

namespace zazodi::kernels {
namespace {

using namespace simd;

// bytes = operation(bytes, the value of each byte's channel)
template <int Channels>
IppStatus CombineVectors(const Ipp8u* value, TargetRows image, TSize size, auto operation) {
    return Checked({value, image.first}, size, [=] {
        const ChannelCycle<U8x16> row_start(value, Channels);
        for (int y = 0; y < size.Height; ++y) {
            // Each row starts the cycle afresh, since a row may end in the middle of it. With
            // three channels, successive vectors begin at channels 0, 1 and 2, and the fourth is
            // back at 0.
            ChannelCycle<U8x16> values = row_start;
            const auto combine = [&](U8x16 bytes) { return operation(bytes, values.Next()); };
            Transform(image[y], BytesOf(size.Width, Channels), combine, image[y]);
        }
    });
}

// Divides by 2^scale, or multiplies for a negative scale, and clips to a byte. Ties go to the even
// neighbour.
Ipp8u ScaledToByte(int result, int scale) {
    // Results have at most 16 bits, so larger scales change nothing more.
    scale = std::clamp(scale, -8, 17);
    result = std::max(result, 0);
    if (scale > 0) {
        // The lowest bit that survives the shift tells whether the truncated result is odd. At
        // scale 1, 5 becomes (5 + 0) >> 1 = 2, and 7 becomes (7 + 1) >> 1 = 4.
        const int rounds_tie_up = result >> scale & 1;
        result = (result + (1 << (scale - 1)) - 1 + rounds_tie_up) >> scale;
    } else {
        // At most 65025 << 8, which fits an int. At the clamp of -8 even a result of 1 becomes 256
        // and is clipped, so stronger shifts would add nothing.
        result <<= -scale;
    }
    return static_cast<Ipp8u>(std::min(result, 255));
}

// A channel has only 256 possible results, so they are worked out once.
template <int Channels>
IppStatus CombineScaled(const Ipp8u* value, TargetRows image, TSize size, int scale, auto operation) {
    return Checked({value, image.first}, size, [=] {
        Ipp8u results[Channels][256];
        for (int c = 0; c < Channels; ++c) {
            // The image's byte is the first operand, which matters for subtraction.
            for (int byte = 0; byte < 256; ++byte)
                results[c][byte] = ScaledToByte(operation(byte, value[c]), scale);
        }
        for (int y = 0; y < size.Height; ++y) {
            Ipp8u* pixel = image[y];
            for (int x = 0; x < size.Width; ++x, pixel += Channels) {
                for (int c = 0; c < Channels; ++c)
                    pixel[c] = results[c][pixel[c]];
            }
        }
    });
}

template <int Channels>
IppStatus AddConstant(const Ipp8u* value, TargetRows image, TSize size, int scale) {
    // Without a scale, clipping is all there is to do, and saturating vector arithmetic does the
    // same.
    if (scale != 0)
        return CombineScaled<Channels>(value, image, size, scale, std::plus<int>());
    return CombineVectors<Channels>(value, image, size, [](U8x16 a, U8x16 b) { return AddSat(a, b); });
}

template <int Channels>
IppStatus SubtractConstant(const Ipp8u* value, TargetRows image, TSize size, int scale) {
    if (scale != 0)
        return CombineScaled<Channels>(value, image, size, scale, std::minus<int>());
    return CombineVectors<Channels>(value, image, size, [](U8x16 a, U8x16 b) { return SubSat(a, b); });
}

// Works on the even and odd bytes of each pixel separately, in 16-bit lanes that can hold a
// product of two bytes. A pixel of 200, 100, 50 with alpha 128 becomes 100, 50, 25 and keeps its
// 128.
U8x16 Premultiplied(U8x16 pixels) {
    const U16x8 alpha = AlphaWords(pixels);
    // The alpha byte is itself among the odd bytes. ORing 255 into its factor makes it alpha * 255
    // / 255, which is alpha again.
    const U16x8 keep_alpha = {0, 255, 0, 255, 0, 255, 0, 255};
    const U16x8 even = DivideBy255(EvenBytes(pixels) * alpha);
    const U16x8 odd = DivideBy255(OddBytes(pixels) * (alpha | keep_alpha));
    return As<U8x16>(even | odd << 8);
}

}  // namespace

IppStatus ippiSet_8u_C3R(const Ipp8u value[3], Ipp8u* dst, int step, TSize size) noexcept {
    // The old bytes are ignored.
    return CombineVectors<3>(value, {dst, step}, size, [](U8x16, U8x16 values) { return values; });
}

IppStatus ippiAddC_8u_C3IRSfs(const Ipp8u value[3], Ipp8u* data, int step, TSize size, int scale) noexcept {
    return AddConstant<3>(value, {data, step}, size, scale);
}

IppStatus ippiAddC_8u_C4IRSfs(const Ipp8u value[4], Ipp8u* data, int step, TSize size, int scale) noexcept {
    return AddConstant<4>(value, {data, step}, size, scale);
}

IppStatus ippiSubC_8u_C3IRSfs(const Ipp8u value[3], Ipp8u* data, int step, TSize size, int scale) noexcept {
    return SubtractConstant<3>(value, {data, step}, size, scale);
}

IppStatus ippiSubC_8u_C4IRSfs(const Ipp8u value[4], Ipp8u* data, int step, TSize size, int scale) noexcept {
    return SubtractConstant<4>(value, {data, step}, size, scale);
}

// Uses the table even at scale 0, as a product can need 16 bits.
IppStatus ippiMulC_8u_C3IRSfs(const Ipp8u value[3], Ipp8u* data, int step, TSize size, int scale) noexcept {
    return CombineScaled<3>(value, {data, step}, size, scale, std::multiplies<int>());
}

IppStatus ippiAlphaPremul_8u_AC4IR(Ipp8u* data, int step, TSize size) noexcept {
    return Checked({data}, size, [=] {
        const TargetRows image{data, step};
        for (int y = 0; y < size.Height; ++y)
            Transform(image[y], BytesOf(size.Width, 4), Premultiplied, image[y]);
    });
}

}  // namespace zazodi::kernels
