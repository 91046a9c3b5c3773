/*
 * Zeroes, moves, fills and ORs arrays of plain numbers. Most functions hand a byte count to a
 * memory routine or a vector helper. Fills with a 32-bit value split by length: short ones go
 * straight to FillNarrow, longer ones through the pointer long_fill, which the first such call
 * replaces with the variant that suits the processor.
 */
#include <immintrin.h>

#include <atomic>

#include "base/simd.h"
#include "companions/signal/kernels/arguments.h"
#include "companions/signal/kernels/kernels.h"

namespace zazodi::kernels {
namespace {

using namespace simd;

// Moves rather than copies, so the exported copy functions accept overlapping arrays too.
template <typename Element>
IppStatus Move(const Element* src, Element* dst, int length) {
    return Checked({src, dst}, length, [=] { std::memmove(dst, src, BytesOf(length, sizeof(Element))); });
}

constexpr std::size_t kWideBytes = sizeof(__m256i);

// Fills `bytes` with a 32-bit value.
using TFill32 = void (*)(Ipp32s* dst, std::size_t bytes, Ipp32s value);

void FillNarrow(Ipp32s* dst, std::size_t bytes, Ipp32s value) {
    Fill(dst, bytes, Splat<I32x4>(value));
}

// For at least kWideBytes. The first and the last store overlap the aligned ones between them.
[[gnu::target("avx")]] void FillWide(Ipp32s* dst, std::size_t bytes, Ipp32s value) {
    // Made in registers: AVX broadcasts only from memory, which would cost a stack frame on every call.
    const __m128i narrow = _mm_set1_epi32(value);
    const __m256i pattern = _mm256_set_m128i(narrow, narrow);
    auto* const first = reinterpret_cast<Ipp8u*>(dst);
    // Needs at least kWideBytes, or this would wrap around. At exactly that length it is 0, and
    // the first and last store coincide.
    const std::size_t last = bytes - kWideBytes;
    // Rounded down to whole values, so that each store starts on a value and the pattern stays in
    // phase. For an address 20 past a 32-byte boundary and 100 bytes, the stores go to offsets 0,
    // 12, 44 and 68.
    const std::size_t misalignment = reinterpret_cast<std::uintptr_t>(dst) % kWideBytes / sizeof value * sizeof value;
    _mm256_storeu_si256(reinterpret_cast<__m256i_u*>(first), pattern);
#pragma GCC unroll 4
    for (std::size_t offset = kWideBytes - misalignment; offset < last; offset += kWideBytes)
        _mm256_storeu_si256(reinterpret_cast<__m256i_u*>(first + offset), pattern);
    _mm256_storeu_si256(reinterpret_cast<__m256i_u*>(first + last), pattern);
}

void FillFirstTime(Ipp32s* dst, std::size_t bytes, Ipp32s value);

// For at least kWideBytes. The processor is asked once, at the first such fill; both ways write the same.
constinit std::atomic<TFill32> long_fill{FillFirstTime};

// Threads that get here together choose the same function, so it does not matter whose store comes
// last.
void FillFirstTime(Ipp32s* dst, std::size_t bytes, Ipp32s value) {
    __builtin_cpu_init();
    const TFill32 chosen = __builtin_cpu_supports("avx") ? FillWide : FillNarrow;
    // Relaxed order is enough, as the pointer announces no other data.
    long_fill.store(chosen, std::memory_order_relaxed);
    chosen(dst, bytes, value);
}

}  // namespace

IppStatus ippsZero_8u(Ipp8u* dst, int length) noexcept {
    return Checked({dst}, length, [=] { std::memset(dst, 0, BytesOf(length, 1)); });
}

IppStatus ippsMove_8u(const Ipp8u* src, Ipp8u* dst, int length) noexcept {
    return Move(src, dst, length);
}

IppStatus ippsCopy_32s(const Ipp32s* src, Ipp32s* dst, int length) noexcept {
    return Move(src, dst, length);
}

IppStatus ippsCopy_32f(const float* src, float* dst, int length) noexcept {
    return Move(src, dst, length);
}

IppStatus ippsSet_32s(Ipp32s value, Ipp32s* dst, int length) noexcept {
    return Checked({dst}, length, [=] {
        const std::size_t bytes = BytesOf(length, sizeof value);
        // Seven values are 28 bytes, less than a single store of FillWide, which would write past
        // their end.
        if (bytes < kWideBytes)
            FillNarrow(dst, bytes, value);
        else
            long_fill.load(std::memory_order_relaxed)(dst, bytes, value);
    });
}

IppStatus ippsSet_64s(Ipp64s value, Ipp64s* dst, int length) noexcept {
    const auto pattern = Splat<U64x2>(static_cast<std::uint64_t>(value));
    return Checked({dst}, length, [=] { Fill(dst, BytesOf(length, sizeof value), pattern); });
}

IppStatus ippsOrC_32u_I(Ipp32u value, Ipp32u* data, int length) noexcept {
    const auto with_value = [value](U32x4 x) { return x | value; };
    return Checked({data}, length, [=] { Transform<U32x4>(data, BytesOf(length, sizeof value), with_value, data); });
}

}  // namespace zazodi::kernels
