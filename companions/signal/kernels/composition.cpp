/*
 * Blends two 8-bit images, each with one constant alpha, by a compositing operator. SharesOf turns
 * the operator and both alphas into a weight for each image, once per call. Compose then picks the
 * vector or the integer mixer, whichever can represent these weights, and runs it over the rows.
 */
#include "base/simd.h"
#include "companions/signal/kernels/arguments.h"
#include "companions/signal/kernels/kernels.h"

namespace zazodi::kernels {
namespace {

using namespace simd;

constexpr int kOpaque = 255;
constexpr int kWholeShare = kOpaque * kOpaque;

// How much of each source goes into the result, out of kWholeShare.
struct Shares {
    int first;
    int second;
};

// The type must already be in range, as it picks the table entry. For "over" with alphas 128 and
// 255 the operator gives 255 and 127, and the shares are 32640 and 32385, which add up to
// kWholeShare.
Shares SharesOf(IppiAlphaType type, int alpha1, int alpha2) {
    const Shares operators[] = {
        {kOpaque, kOpaque - alpha1},           // over
        {alpha2, 0},                           // in
        {kOpaque - alpha2, 0},                 // out
        {alpha2, kOpaque - alpha1},            // atop
        {kOpaque - alpha2, kOpaque - alpha1},  // xor
        {kOpaque, kOpaque},                    // plus
    };
    // The premultiplied types follow the plain ones in the same order, so the remainder finds the
    // same operator.
    const Shares shares = operators[type % ippAlphaOverPremul];
    // Premultiplied pixels already contain their alpha, so their shares are scaled by 255 in its
    // place.
    if (type >= ippAlphaOverPremul)
        return {shares.first * kOpaque, shares.second * kOpaque};
    return {shares.first * alpha1, shares.second * alpha2};
}

// For shares that are whole 255ths, whose products fit 16 bits.
void MixInWords(const Ipp8u* a, const Ipp8u* b, Ipp8u* dst, std::size_t bytes, Shares shares) {
    // Both are at most 255, so a product is at most 65025. The sum of two can pass 65535, as with
    // "plus", hence the saturating addition.
    const auto first = static_cast<std::uint16_t>(shares.first / kOpaque);
    const auto second = static_cast<std::uint16_t>(shares.second / kOpaque);
    const auto mix_half = [=](U16x8 x, U16x8 y) { return DivideBy255(AddSat(x * first, y * second)); };
    const auto mix = [=](U8x16 x, U8x16 y) {
        return Narrow(mix_half(WidenLow(x), WidenLow(y)), mix_half(WidenHigh(x), WidenHigh(y)));
    };
    Transform(dst, bytes, mix, a, b);
}

// The largest sum is about 2 * 255 * 65025, or 33 million, well within an int. Half of kWholeShare
// rounds to nearest, and the cap is for "plus", where the shares can exceed a whole.
void MixInIntegers(const Ipp8u* a, const Ipp8u* b, Ipp8u* dst, std::size_t bytes, Shares shares) {
    for (std::size_t i = 0; i < bytes; ++i) {
        const int mixed = (a[i] * shares.first + b[i] * shares.second + kWholeShare / 2) / kWholeShare;
        dst[i] = static_cast<Ipp8u>(std::min(mixed, kOpaque));
    }
}

IppStatus Compose(SourceRows a, int alpha1, SourceRows b, int alpha2, TargetRows dst, TSize size, IppiAlphaType type,
                  int channels) {
    return Checked({a.first, b.first, dst.first}, size, [=] {
        if (type < ippAlphaOver || type > ippAlphaPlusPremul)
            return ippStsBadArgErr;
        const Shares shares = SharesOf(type, alpha1, alpha2);
        // Premultiplied types pass this test whatever the alphas. Plain "over" with alphas 128 and
        // 100 does not: its second share is 127 * 100 = 12700, which leaves 205.
        const auto mix = shares.first % kOpaque == 0 && shares.second % kOpaque == 0 ? MixInWords : MixInIntegers;
        for (int y = 0; y < size.Height; ++y)
            mix(a[y], b[y], dst[y], BytesOf(size.Width, channels), shares);
        return ippStsNoErr;
    });
}

}  // namespace

IppStatus ippiAlphaCompC_8u_C3R(const Ipp8u* src1, int step1, Ipp8u alpha1, const Ipp8u* src2, int step2, Ipp8u alpha2,
                                Ipp8u* dst, int dst_step, TSize size, IppiAlphaType type) noexcept {
    return Compose({src1, step1}, alpha1, {src2, step2}, alpha2, {dst, dst_step}, size, type, 3);
}

// A fourth channel is mixed with the same shares as the others.
IppStatus ippiAlphaCompC_8u_C4R(const Ipp8u* src1, int step1, Ipp8u alpha1, const Ipp8u* src2, int step2, Ipp8u alpha2,
                                Ipp8u* dst, int dst_step, TSize size, IppiAlphaType type) noexcept {
    return Compose({src1, step1}, alpha1, {src2, step2}, alpha2, {dst, dst_step}, size, type, 4);
}

}  // namespace zazodi::kernels
