/*
 * Works through rows of pixels a vector at a time. The arithmetic for sixteen bytes sits in a
 * lambda or a small helper, while Transform or Fill walks along the row by a length in bytes;
 * blends of whole rectangles get there through BlendRows. Products need 16 bits, so bytes are
 * split into even and odd ones, or widened, and joined again afterwards.
 */
#include "graphics/rows/pixel_rows.h"

#include <algorithm>

#include "base/simd.h"
#include "runtime/signal/ipp.h"

namespace zazodi {
namespace {

using namespace simd;

constexpr std::uint16_t kFullStrength = 256;

std::size_t RowBytes(int count, std::size_t pixel_bytes = sizeof(TPixel)) {
    // A negative count has to become 0 before the cast, which would turn it into a huge length.
    return static_cast<std::size_t>(std::max(count, 0)) * pixel_bytes;
}

// dst = blend(src, dst), four pixels at a time.
void BlendRows(const void* src, void* dst, int width, int height, int src_step, int dst_step, auto blend) {
    for (std::ptrdiff_t y = 0; y < height; ++y) {
        auto* const dst_row = static_cast<std::uint8_t*>(dst) + y * dst_step;
        Transform(dst_row, RowBytes(width), blend, static_cast<const std::uint8_t*>(src) + y * src_step, dst_row);
    }
}

// Raising the destination by 1 makes up for dividing by 256: under a clear source 255 stays 255, and 0 stays 0.
U8x16 Over(U8x16 src, U8x16 dst) {
    // The largest product, (255 + 1) * 255 = 65280, still fits a word. An opaque source keeps
    // nothing of the destination.
    const U16x8 kept = AlphaWords(~src);
    return AddSat(src, JoinHighBytes((EvenBytes(dst) + 1) * kept, (OddBytes(dst) + 1) * kept));
}

// Four channel values, arranged to meet EvenBytes and OddBytes.
struct SplitChannels {
    explicit SplitChannels(const TChannelWords& c)
        : even{c[0], c[2], c[0], c[2], c[0], c[2], c[0], c[2]}, odd{c[1], c[3], c[1], c[3], c[1], c[3], c[1], c[3]} {}

    U16x8 even;
    U16x8 odd;
};

U16x8 AtMost255(U16x8 words) {
    // The saturating subtraction leaves only the excess: 300 gives 45 and ends as 255, while 200
    // gives 0 and stays.
    return words - SubSat(words, U16x8{} + 255);
}

// floor(bytes * weights / 256) for signed weights. The unsigned product sees a negative weight 65536 too high.
I16x8 WeighBytes(U16x8 bytes, I16x8 weights) {
    const U16x8 raised = bytes << 8;
    // For byte 100 and weight -64, the unsigned product gives 25575; taking off the raised byte,
    // 25600, leaves -25. The shift by 15 makes a mask of ones just for negative weights.
    return As<I16x8>(MulHigh(raised, As<U16x8>(weights)) - (raised & As<U16x8>(weights >> 15)));
}

void FillWithVectors(void* dst, std::uint32_t value, int count) {
    Fill(dst, RowBytes(count), Splat<U32x4>(value));
}

void FillWithLibrary(void* dst, std::uint32_t value, int count) {
    // The library refuses a count below 1 and writes nothing, which matches the empty row of
    // FillWithVectors.
    ippsSet_32s(static_cast<Ipp32s>(value), static_cast<Ipp32s*>(dst), count);
}

}  // namespace

void BlendRowsOver(const void* src, void* dst, int width, int height, int src_step, int dst_step) {
    BlendRows(src, dst, width, height, src_step, dst_step, [](U8x16 s, U8x16 d) { return Over(s, d); });
}

void BlendRowsConstAlpha(const void* src, void* dst, int width, int height, int src_step, int dst_step, int alpha) {
    const auto strength = static_cast<std::uint16_t>(alpha);
    BlendRows(src, dst, width, height, src_step, dst_step, [strength](U8x16 s, U8x16 d) {
        // Alpha is scaled along with the colours, so the source stays premultiplied for Over.
        return Over(JoinHighBytes(EvenBytes(s) * strength, OddBytes(s) * strength), d);
    });
}

void LerpRows(const void* src, void* dst, int width, int height, int src_step, int dst_step, int alpha) {
    const auto taken = static_cast<std::uint16_t>(alpha);
    // The two weights add up to 256, so the sum of both products is at most 65280 and cannot wrap.
    // With alpha 64, 200 over 100 gives (12800 + 19200) / 256 = 125.
    const auto kept = static_cast<std::uint16_t>(kFullStrength - taken);
    BlendRows(src, dst, width, height, src_step, dst_step, [taken, kept](U8x16 s, U8x16 d) {
        return JoinHighBytes(EvenBytes(s) * taken + EvenBytes(d) * kept, OddBytes(s) * taken + OddBytes(d) * kept);
    });
}

void ScaleRow32(const void* src, void* dst, int count, std::uint16_t factor) {
    ScaleRowChannels32(src, dst, count, {factor, factor, factor, factor});
}

void ScaleRowChannels32(const void* src, void* dst, int count, const TChannelWords& factors) {
    const auto scale = [by = SplitChannels(factors)](U8x16 s) {
        // A byte in the high half of its word makes MulHigh divide by 256 in effect. Factors above
        // 256 brighten: 200 * 384 / 256 = 300, which is cut to 255 before it can spill into the
        // neighbouring byte.
        const U16x8 even = AtMost255(MulHigh(As<U16x8>(s) << 8, by.even));
        const U16x8 odd = AtMost255(MulHigh(As<U16x8>(s) & 0xFF00, by.odd));
        return even | odd << 8;
    };
    Transform(dst, RowBytes(count), scale, src);
}

void BlendColorRow24(const void* src, void* dst, int count, const TChannelWords& add, const TChannelWords& mul) {
    constexpr int kChannels = 3;
    ChannelCycle<U16x8> adds(add.data(), kChannels);
    ChannelCycle<U16x8> muls(mul.data(), kChannels);
    const auto blend_half = [&](U16x8 s) { return AtMost255(AddSat(MulHigh(s << 8, muls.Next()), adds.Next())); };
    const auto blend = [&](U8x16 s) {
        // Each call moves both cycles on, so the low half needs a statement of its own: C++ leaves
        // open which argument of Narrow is evaluated first.
        const U16x8 low = blend_half(WidenLow(s));
        return Narrow(low, blend_half(WidenHigh(s)));
    };
    Transform(dst, RowBytes(count, kChannels), blend, src);
}

void BlendColorRow32(const void* src, void* dst, int count, const TChannelWords& add, const TChannelWords& mul) {
    const auto blend = [plus = SplitChannels(add), by = SplitChannels(mul)](U8x16 s) {
        // Here `add` is in 256ths, unlike in BlendColorRow24: byte 100 with mul 128 and add 2560
        // gives 15360 / 256 = 60. Nothing saturates, so the caller must keep the sum below 65536.
        return JoinHighBytes(EvenBytes(s) * by.even + plus.even, OddBytes(s) * by.odd + plus.odd);
    };
    Transform(dst, RowBytes(count), blend, src);
}

void (*FillDWords)(void* dst, std::uint32_t value, int count) = FillWithVectors;

void FillDWordsStrided(void* dst, std::uint32_t value, int count, int step) {
    // With a bitmap's row stride as the step, this draws a vertical line one pixel wide.
    for (std::ptrdiff_t i = 0; i < count; ++i)
        Store(static_cast<std::uint8_t*>(dst) + i * step, value);
}

void FillPattern(const TPixelPattern& pattern, void* dst, int count) {
    // The first pattern pixel lands on `dst` whatever its x, so a caller that wants rows to line
    // up must rotate the pattern itself.
    Fill(dst, RowBytes(count), Load<U8x16>(pattern.data()));
}

void AddPatternSat(const void* src, void* dst, int count, const TPixelPattern& pattern) {
    const auto add = [pixels = Load<U8x16>(pattern.data())](U8x16 s) { return AddSat(s, pixels); };
    Transform(dst, RowBytes(count), add, src);
}

void SubPatternSat(const void* src, void* dst, int count, const TPixelPattern& pattern) {
    const auto subtract = [pixels = Load<U8x16>(pattern.data())](U8x16 s) { return SubSat(s, pixels); };
    Transform(dst, RowBytes(count), subtract, src);
}

void AddGrayRow(const void* src, void* dst, int count, const std::int32_t* values) {
    const auto add = [](U8x16 s, U8x16 value_bits) {
        // Narrowing twice does the clamping: 40000 becomes 32767 and then 255, and -5 becomes 0.
        // Doubling the values at each stage spreads one value over all four bytes of its pixel.
        const I16x8 words = Narrow(As<I32x4>(value_bits), As<I32x4>(value_bits));
        const I16x8 doubled = ZipLow(words, words);
        const U8x16 clamped = Narrow(doubled, doubled);
        return AddSat(s, ZipLow(clamped, clamped));
    };
    Transform(dst, RowBytes(count), add, src, values);
}

void MulAddRow(const void* src, void* dst, int count, const float* weights, std::span<const std::int16_t, 16> adds) {
    constexpr int kFractionBits = 6;
    const auto low_adds = Load<I16x8>(&adds[0]);
    const auto high_adds = Load<I16x8>(&adds[8]);
    const auto mul_add = [=](U8x16 s, U8x16 weight_bits) {
        // A weight of 16384 stands for 1. At 8192, byte 200 gives 6400; an add of 32 makes 6432,
        // and dropping six bits leaves 100.
        const I16x8 words = RoundToWords(As<F32x4>(weight_bits));
        const I16x8 doubled = ZipLow(words, words);
        const I16x8 low = AddSat(WeighBytes(WidenLow(s), ZipLow(doubled, doubled)), low_adds);
        const I16x8 high = AddSat(WeighBytes(WidenHigh(s), ZipHigh(doubled, doubled)), high_adds);
        return Narrow(low >> kFractionBits, high >> kFractionBits);
    };
    Transform(dst, RowBytes(count), mul_add, src, weights);
}

void StartPixelRows() {
    // The library's fill uses the wider stores of such a processor.
    __builtin_cpu_init();
    FillDWords = __builtin_cpu_supports("avx") ? FillWithLibrary : FillWithVectors;
}

}  // namespace zazodi
