/*
 * Blends source pixels into a row of target pixels under a cover of 0..255. LightBlendOf splits
 * the work: three modes go to AGG one pixel at a time, the rest through Mix. BlendSolid shares one
 * Mix over the row and so can take four pixels at once, while BlendEach needs a new one for each
 * source pixel.
 */
#include "companions/signal/vector/blend.h"

#include <agg_pixfmt_rgba.h>
#include <emmintrin.h>

namespace zazodi::raster {
namespace {

constexpr int kFull = 255;

// Every byte times factor / 255, rounded.
__m128i ScaleBytes(__m128i bytes, int factor) {
    const auto scale = [factors = _mm_set1_epi16(static_cast<short>(factor))](__m128i words) {
        // Adding 128 and then taking 257 / 65536 is a rounded division by 255: 200 * 128 gives
        // 100. The sum stays within 16 bits, since 255 * 255 + 128 = 65153.
        const __m128i product = _mm_add_epi16(_mm_mullo_epi16(words, factors), _mm_set1_epi16(128));
        return _mm_mulhi_epu16(product, _mm_set1_epi16(257));
    };
    const __m128i zero = _mm_setzero_si128();
    return _mm_packus_epi16(scale(_mm_unpacklo_epi8(bytes, zero)), scale(_mm_unpackhi_epi8(bytes, zero)));
}

__m128i ToVector(TPixel pixel) {
    return _mm_cvtsi32_si128(static_cast<int>(pixel.Value));
}

TPixel FirstPixel(__m128i pixels) {
    return TPixel(static_cast<std::uint32_t>(_mm_cvtsi128_si32(pixels)));
}

TPixel Scale(TPixel pixel, int factor) {
    return factor == kFull ? pixel : FirstPixel(ScaleBytes(ToVector(pixel), factor));
}

// The normal and the replacing blend: a part of the target is kept and the covered part of the source is added.
struct Mix {
    // Must be declared before kept, whose initial value reads it.
    TPixel added;
    int kept;

    // With alpha 128 and full cover, the normal blend keeps 127 / 255 of the target and Replace
    // keeps nothing.
    Mix(TPixel source, int cover, TAggBlendMode mode)
        : added(Scale(source, cover)), kept(kFull - (mode == TAggBlendMode::Replace ? cover : added.A())) {}

    void Apply(TPixel& pixel) const {
        // The saturating sum stops a channel from wrapping round if a source colour exceeds its
        // alpha.
        pixel = kept == 0 ? added : FirstPixel(_mm_adds_epu8(ScaleBytes(ToVector(pixel), kept), ToVector(added)));
    }

    void Apply(std::span<TPixel> row) const {
        const __m128i four_added = _mm_set1_epi32(static_cast<int>(added.Value));
        // A row of 10 takes two groups of four, then two single pixels.
        for (; row.size() >= 4; row = row.subspan(4)) {
            auto* four = reinterpret_cast<__m128i*>(row.data());
            _mm_storeu_si128(
                four, kept == 0 ? four_added : _mm_adds_epu8(ScaleBytes(_mm_loadu_si128(four), kept), four_added));
        }
        for (TPixel& pixel : row)
            Apply(pixel);
    }
};

using LightBlend = void (*)(TPixel& target, TPixel source, int cover);

template <template <class, class> class Operator>
void BlendWith(TPixel& target, TPixel source, int cover) {
    // The cast relies on TPixel being stored as blue, green, red, alpha.
    Operator<agg::rgba8, agg::order_bgra>::blend_pix(reinterpret_cast<agg::int8u*>(&target), source.R(), source.G(),
                                                     source.B(), source.A(), cover);
}

// Null for the modes that are a plain Mix.
LightBlend LightBlendOf(TAggBlendMode mode) {
    switch (mode) {
    case TAggBlendMode::Screen:
        return BlendWith<agg::comp_op_rgba_screen>;
    case TAggBlendMode::Overlay:
        return BlendWith<agg::comp_op_rgba_overlay>;
    case TAggBlendMode::HardLight:
        return BlendWith<agg::comp_op_rgba_hard_light>;
    default:
        return nullptr;
    }
}

}  // namespace

TPixel ToSourcePixel(TColor color, TAggBlendMode mode) {
    const TPixel pixel = ToPixel(color);
    // Scale multiplies alpha too, so it starts from the opaque pixel; otherwise an alpha of 128
    // would end as 64.
    return mode == TAggBlendMode::Replace ? pixel : Scale(pixel.Opaque(), pixel.A());
}

void BlendSolid(std::span<TPixel> target, TPixel source, int cover, TAggBlendMode mode) {
    const LightBlend blend = LightBlendOf(mode);
    if (!blend)
        return Mix(source, cover, mode).Apply(target);
    for (TPixel& pixel : target)
        blend(pixel, source, cover);
}

// Reads one source per target pixel, so sources must hold at least as many.
void BlendEach(std::span<TPixel> target, const TPixel* sources, int cover, TAggBlendMode mode) {
    const LightBlend blend = LightBlendOf(mode);
    for (TPixel& pixel : target) {
        if (blend)
            blend(pixel, *sources++, cover);
        else
            Mix(*sources++, cover, mode).Apply(pixel);
    }
}

}  // namespace zazodi::raster
