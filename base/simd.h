#pragma once

// 128-bit vectors. The compiler supplies + - * & | ^ ~ << >> and the comparisons, lane by lane; the rest is here.

#include <emmintrin.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace zazodi::simd {

using U8x16 [[gnu::vector_size(16)]] = std::uint8_t;
using U16x8 [[gnu::vector_size(16)]] = std::uint16_t;
using I16x8 [[gnu::vector_size(16)]] = std::int16_t;
using U32x4 [[gnu::vector_size(16)]] = std::uint32_t;
using I32x4 [[gnu::vector_size(16)]] = std::int32_t;
using U64x2 [[gnu::vector_size(16)]] = std::uint64_t;
using F32x4 [[gnu::vector_size(16)]] = float;

inline constexpr std::size_t kVectorBytes = 16;

// The same bits in other lanes.
template <typename To>
inline To As(auto vector) {
    return reinterpret_cast<To>(vector);
}

template <typename Vector, typename Lane>
inline Vector Splat(Lane value) {
    return value - Vector{};
}

// Memory needs no alignment. T may also be a plain integer.
template <typename T>
inline T Load(const void* from) {
    T value;
    std::memcpy(&value, from, sizeof value);
    return value;
}

inline void Store(void* to, auto value) {
    std::memcpy(to, &value, sizeof value);
}

// The first 0..15 bytes of a vector; the others are zero.
template <typename Vector>
inline Vector LoadFirst(const void* from, std::size_t bytes) {
    const auto* end = static_cast<const std::uint8_t*>(from) + bytes;
    std::uint64_t rest = 0;
    if (bytes & 1)
        rest = *--end;
    if (bytes & 2)
        rest = rest << 16 | Load<std::uint16_t>(end -= 2);
    if (bytes & 4)
        rest = rest << 32 | Load<std::uint32_t>(end - 4);
    return As<Vector>(bytes & 8 ? U64x2{Load<std::uint64_t>(from), rest} : U64x2{rest, 0});
}

inline void StoreFirst(void* to, auto vector, std::size_t bytes) {
    auto* next = static_cast<std::uint8_t*>(to);
    std::uint64_t rest = As<U64x2>(vector)[0];
    if (bytes & 8) {
        Store(next, rest);
        rest = As<U64x2>(vector)[1];
        next += 8;
    }
    if (bytes & 4) {
        Store(next, static_cast<std::uint32_t>(rest));
        rest >>= 32;
        next += 4;
    }
    if (bytes & 2) {
        Store(next, static_cast<std::uint16_t>(rest));
        rest >>= 16;
        next += 2;
    }
    if (bytes & 1)
        *next = static_cast<std::uint8_t>(rest);
}

// dst = operation(sources...), one vector after the other. The remainder goes through the same operation, padded
// with zeros, so a row's end cannot differ from its middle. dst may be one of the sources.
template <typename Vector = U8x16>
[[gnu::always_inline]] inline void Transform(void* dst, std::size_t bytes, auto operation, const auto*... sources) {
    [[maybe_unused]] const auto at = [](const void* row, std::size_t offset) {
        return static_cast<const std::uint8_t*>(row) + offset;
    };
    auto* const out = static_cast<std::uint8_t*>(dst);
    const std::size_t remainder = bytes % kVectorBytes;
    const std::size_t whole = bytes - remainder;
#pragma GCC unroll 2
    for (std::size_t offset = 0; offset < whole; offset += kVectorBytes)
        Store(out + offset, operation(Load<Vector>(at(sources, offset))...));
    if (remainder)
        StoreFirst(out + whole, operation(LoadFirst<Vector>(at(sources, whole), remainder)...), remainder);
}

// Repeats the bytes of `pattern`.
inline void Fill(void* dst, std::size_t bytes, auto pattern) {
    constexpr std::size_t kLineBytes = 4 * kVectorBytes;
    auto* out = static_cast<std::uint8_t*>(dst);
    for (; bytes >= kLineBytes; bytes -= kLineBytes, out += kLineBytes) {
        Store(out, pattern);
        Store(out + kVectorBytes, pattern);
        Store(out + 2 * kVectorBytes, pattern);
        Store(out + 3 * kVectorBytes, pattern);
    }
    for (; bytes >= kVectorBytes; bytes -= kVectorBytes, out += kVectorBytes)
        Store(out, pattern);
    StoreFirst(out, pattern, bytes);
}

// One value for each channel of a pixel, laid out for the successive vectors of a row. Pixels of three channels come
// back into step with the lanes after three vectors.
template <typename Vector>
class ChannelCycle {
public:
    ChannelCycle(const auto* values, int channels) {
        constexpr int kLanes = sizeof(Vector) / sizeof(first_[0]);
        for (int lane = 0; lane < kLanes; ++lane) {
            first_[lane] = values[lane % channels];
            second_[lane] = values[(lane + kLanes) % channels];
            third_[lane] = values[(lane + 2 * kLanes) % channels];
        }
    }

    Vector Next() {
        const Vector current = first_;
        first_ = second_;
        second_ = third_;
        third_ = current;
        return current;
    }

private:
    Vector first_{};
    Vector second_{};
    Vector third_{};
};

inline __m128i Raw(auto vector) {
    return As<__m128i>(vector);
}

// clang-format off
// Saturating arithmetic.
inline U8x16 AddSat(U8x16 a, U8x16 b) { return As<U8x16>(_mm_adds_epu8(Raw(a), Raw(b))); }
inline U8x16 SubSat(U8x16 a, U8x16 b) { return As<U8x16>(_mm_subs_epu8(Raw(a), Raw(b))); }
inline U16x8 AddSat(U16x8 a, U16x8 b) { return As<U16x8>(_mm_adds_epu16(Raw(a), Raw(b))); }
inline U16x8 SubSat(U16x8 a, U16x8 b) { return As<U16x8>(_mm_subs_epu16(Raw(a), Raw(b))); }
inline I16x8 AddSat(I16x8 a, I16x8 b) { return As<I16x8>(_mm_adds_epi16(Raw(a), Raw(b))); }

// a * b / 65536, rounded down.
inline U16x8 MulHigh(U16x8 a, U16x8 b) { return As<U16x8>(_mm_mulhi_epu16(Raw(a), Raw(b))); }
// a0 * b0 + a1 * b1, a2 * b2 + a3 * b3, ...
inline I32x4 MulAddPairs(I16x8 a, I16x8 b) { return As<I32x4>(_mm_madd_epi16(Raw(a), Raw(b))); }

// a0, b0, a1, b1, ... from the low or the high halves.
inline U8x16 ZipLow(U8x16 a, U8x16 b) { return As<U8x16>(_mm_unpacklo_epi8(Raw(a), Raw(b))); }
inline U8x16 ZipHigh(U8x16 a, U8x16 b) { return As<U8x16>(_mm_unpackhi_epi8(Raw(a), Raw(b))); }
inline I16x8 ZipLow(I16x8 a, I16x8 b) { return As<I16x8>(_mm_unpacklo_epi16(Raw(a), Raw(b))); }
inline I16x8 ZipHigh(I16x8 a, I16x8 b) { return As<I16x8>(_mm_unpackhi_epi16(Raw(a), Raw(b))); }
inline U32x4 Reversed(U32x4 a) { return As<U32x4>(_mm_shuffle_epi32(Raw(a), _MM_SHUFFLE(0, 1, 2, 3))); }

// The low or the high eight bytes, each in a word.
template <typename Words = U16x8> inline Words WidenLow(U8x16 a) { return As<Words>(ZipLow(a, U8x16{})); }
template <typename Words = U16x8> inline Words WidenHigh(U8x16 a) { return As<Words>(ZipHigh(a, U8x16{})); }

// The lanes of a, then of b, taken as signed and saturated to half their width.
inline U8x16 Narrow(I16x8 a, I16x8 b) { return As<U8x16>(_mm_packus_epi16(Raw(a), Raw(b))); }
inline U8x16 Narrow(U16x8 a, U16x8 b) { return Narrow(As<I16x8>(a), As<I16x8>(b)); }
inline I16x8 Narrow(I32x4 a, I32x4 b) { return As<I16x8>(_mm_packs_epi32(Raw(a), Raw(b))); }

// When either is NaN, these two give b.
inline F32x4 Min(F32x4 a, F32x4 b) { return _mm_min_ps(a, b); }
inline F32x4 Max(F32x4 a, F32x4 b) { return _mm_max_ps(a, b); }
inline F32x4 Sqrt(F32x4 a) { return _mm_sqrt_ps(a); }
inline F32x4 ToFloats(I32x4 a) { return _mm_cvtepi32_ps(Raw(a)); }
// Halves to even, and towards zero. NaN and values out of range give the lowest integer.
inline I32x4 RoundToInts(F32x4 a) { return As<I32x4>(_mm_cvtps_epi32(a)); }
inline I32x4 TruncToInts(F32x4 a) { return As<I32x4>(_mm_cvttps_epi32(a)); }
// clang-format on

// NaN stays.
inline F32x4 Clamp(F32x4 a, float low, float high) {
    return Min(Splat<F32x4>(high), Max(Splat<F32x4>(low), a));
}

// Rounded and saturated to 16 bits, in the low four lanes and again in the high four.
inline I16x8 RoundToWords(F32x4 a) {
    const I32x4 rounded = RoundToInts(Clamp(a, INT16_MIN, INT16_MAX));
    return Narrow(rounded, rounded);
}

// a / 255, rounded; anything that is not below 255 gives 255 or 256.
inline U16x8 DivideBy255(U16x8 a) {
    return MulHigh(AddSat(a, U16x8{} + 128), U16x8{} + 257);
}

// The even and the odd bytes, each in a word: cheaper than widening, as no lane has to move.
inline U16x8 EvenBytes(U8x16 a) {
    return As<U16x8>(a) & 0x00FF;
}

inline U16x8 OddBytes(U8x16 a) {
    return As<U16x8>(a) >> 8;
}

// Puts such words together again, each divided by 256.
inline U8x16 JoinHighBytes(U16x8 even, U16x8 odd) {
    return As<U8x16>(even >> 8 | (odd & 0xFF00));
}

// The top byte of each of four pixels, in both of the pixel's words.
inline U16x8 AlphaWords(U8x16 pixels) {
    const U32x4 alpha = As<U32x4>(pixels) >> 24;
    return As<U16x8>(alpha | alpha << 16);
}

}  // namespace zazodi::simd
