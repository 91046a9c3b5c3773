/*
 * Applies one arithmetic operation to whole arrays of 32-bit floats or integers, four elements at
 * a time. An entry point either forwards to a sibling or gives Map a lambda or a helper such as
 * Atan, and Map passes the pointers and length to Checked together with the loop to run. In-place
 * variants use the same array as source and destination.
 */
#include <cmath>
#include <numbers>

#include "base/simd.h"
#include "companions/signal/kernels/arguments.h"
#include "companions/signal/kernels/kernels.h"

namespace zazodi::kernels {
namespace {

using namespace simd;

// Floats and 32-bit integers are both four bytes wide, so one byte length serves either vector
// type. Without sources the operation just generates values.
template <typename Vector = F32x4>
IppStatus Map(void* dst, int length, auto operation, const auto*... sources) {
    return Checked({dst, sources...}, length,
                   [=] { Transform<Vector>(dst, BytesOf(length, sizeof(float)), operation, sources...); });
}

// The coefficients run from the constant term upwards.
F32x4 Polynomial(F32x4 x, float coefficient, auto... higher) {
    // Horner's scheme, unrolled at compile time: coefficients a, b, c give a + x * (b + x * c).
    if constexpr (sizeof...(higher) == 0)
        return Splat<F32x4>(coefficient);
    else
        return coefficient + x * Polynomial(x, higher...);
}

// An odd polynomial covers 0..1 to within 0.00002; beyond that, atan(x) = pi/2 - atan(1/x).
F32x4 Atan(F32x4 x) {
    const F32x4 one = Splat<F32x4>(1.0f);
    // The sign bit is set aside and put back at the end, so the steps between see only magnitudes.
    const U32x4 sign = As<U32x4>(x) & 0x80000000u;
    const F32x4 magnitude = As<F32x4>(As<U32x4>(x) ^ sign);
    // Gives x up to 1 and 1/x beyond, without a branch: 2 becomes 0.5. The divisor is at least 1,
    // so zero needs no special case.
    const F32x4 z = Min(one, magnitude) / Max(one, magnitude);
    const F32x4 near = z * Polynomial(z * z, 0.9998660f, -0.3302995f, 0.1801410f, -0.0851330f, 0.0208351f);
    const F32x4 angle = magnitude > one ? std::numbers::pi_v<float> / 2 - near : near;
    return As<F32x4>(As<U32x4>(angle) | sign);
}

// Writes the biased exponent straight into the float's exponent field: 3 becomes 130 << 23, which
// is 8.0. Only -126..127 give a true power; -127 yields 0 and 128 infinity.
F32x4 PowerOfTwo(I32x4 exponent) {
    constexpr int kBias = 127;
    constexpr int kMantissaBits = 23;
    return As<F32x4>(As<U32x4>(exponent + kBias) << kMantissaBits);
}

// e^x = 2^n e^r with |r| <= ln 2 / 2. The power is applied in two halves, so it overflows and underflows by itself.
F32x4 Exp(F32x4 x) {
    constexpr float kAlwaysZero = -105;
    constexpr float kAlwaysInfinite = 90;
    // The limits keep n within -151..130, so each half of the power is an ordinary float, yet
    // results still reach 0 and infinity.
    x = Clamp(x, kAlwaysZero, kAlwaysInfinite);
    const I32x4 n = RoundToInts(x * std::numbers::log2e_v<float>);
    const F32x4 r = x - ToFloats(n) * std::numbers::ln2_v<float>;
    const F32x4 series = Polynomial(r, 1.0f, 1.0f, 1.0f / 2, 1.0f / 6, 1.0f / 24, 1.0f / 120);
    // The shift rounds down and the second factor takes the rest, so odd n works: -151 splits into
    // -76 and -75.
    return series * PowerOfTwo(n >> 1) * PowerOfTwo(n - (n >> 1));
}

// The processor answers the lowest integer for whatever does not fit, which is right only at the negative end.
I32x4 Saturated(I32x4 converted, F32x4 x) {
    constexpr float kTooHigh = 2147483648.0f;
    // False only for NaN, so the mask turns NaN into 0.
    const I32x4 is_number = Splat<F32x4>(-INFINITY) <= x;
    // A true comparison is all ones, so the exclusive or flips the lowest integer, 0x80000000,
    // into the highest, 0x7FFFFFFF.
    return (converted ^ (x >= kTooHigh)) & is_number;
}

}  // namespace

IppStatus ippsAddC_32f(const float* src, float value, float* dst, int length) noexcept {
    const auto add = [value](F32x4 x) { return x + value; };
    return Map(dst, length, add, src);
}

IppStatus ippsAddC_32f_I(float value, float* data, int length) noexcept {
    return ippsAddC_32f(data, value, data, length);
}

IppStatus ippsSub_32f_I(const float* src, float* data, int length) noexcept {
    const auto subtract = [](F32x4 x, F32x4 y) { return x - y; };
    // The array being changed comes first, so the result is data - src.
    return Map(data, length, subtract, data, src);
}

IppStatus ippsSubCRev_32f(const float* src, float value, float* dst, int length) noexcept {
    const auto subtract_from_value = [value](F32x4 x) { return value - x; };
    return Map(dst, length, subtract_from_value, src);
}

IppStatus ippsSubCRev_32f_I(float value, float* data, int length) noexcept {
    return ippsSubCRev_32f(data, value, data, length);
}

IppStatus ippsMul_32f(const float* src1, const float* src2, float* dst, int length) noexcept {
    const auto multiply = [](F32x4 x, F32x4 y) { return x * y; };
    return Map(dst, length, multiply, src1, src2);
}

IppStatus ippsMul_32f_I(const float* src, float* data, int length) noexcept {
    return ippsMul_32f(src, data, data, length);
}

IppStatus ippsMulC_32f(const float* src, float value, float* dst, int length) noexcept {
    const auto multiply = [value](F32x4 x) { return x * value; };
    return Map(dst, length, multiply, src);
}

IppStatus ippsMulC_32f_I(float value, float* data, int length) noexcept {
    return ippsMulC_32f(data, value, data, length);
}

IppStatus ippsSqr_32f(const float* src, float* dst, int length) noexcept {
    return ippsMul_32f(src, src, dst, length);
}

IppStatus ippsSqr_32f_I(float* data, int length) noexcept {
    return ippsSqr_32f(data, data, length);
}

// The processor's exact root is as quick as an estimate with its correction for zero.
IppStatus ippsSqrt_32f_A11(const float* src, float* dst, int length) noexcept {
    return ippsSqrt_32f_A21(src, dst, length);
}

IppStatus ippsSqrt_32f_A21(const float* src, float* dst, int length) noexcept {
    const auto root = [](F32x4 x) { return Sqrt(x); };
    return Map(dst, length, root, src);
}

IppStatus ippsAtan_32f_A11(const float* src, float* dst, int length) noexcept {
    return Map(dst, length, Atan, src);
}

IppStatus ippsExp_32f_A11(const float* src, float* dst, int length) noexcept {
    return Map(dst, length, Exp, src);
}

IppStatus ippsThreshold_GT_32f(const float* src, float* dst, int length, float level) noexcept {
    const auto at_most = [levels = Splat<F32x4>(level)](F32x4 x) { return Min(levels, x); };
    return Map(dst, length, at_most, src);
}

IppStatus ippsThreshold_GT_32f_I(float* data, int length, float level) noexcept {
    return ippsThreshold_GT_32f(data, data, length, level);
}

IppStatus ippsThreshold_LT_32f_I(float* data, int length, float level) noexcept {
    const auto at_least = [levels = Splat<F32x4>(level)](F32x4 x) { return Max(levels, x); };
    return Map(data, length, at_least, data);
}

IppStatus ippsThreshold_GT_32s_I(Ipp32s* data, int length, Ipp32s level) noexcept {
    const auto at_most = [levels = Splat<I32x4>(level)](I32x4 x) { return x > levels ? levels : x; };
    return Map<I32x4>(data, length, at_most, data);
}

IppStatus ippsConvert_32f32s_Sfs(const float* src, Ipp32s* dst, int length, IppRoundMode mode, int scale) noexcept {
    if (mode != ippRndZero && mode != ippRndNear)
        return ippStsBadArgErr;
    // Keeps the exponent where PowerOfTwo gives ordinary floats. Clamping before the minus sign
    // also spares the lowest int, which has no positive counterpart.
    constexpr int kLargestScale = 126;
    // A scale of 3 multiplies by 1/8.
    const F32x4 factor = PowerOfTwo(Splat<I32x4>(-std::clamp(scale, -kLargestScale, kLargestScale)));
    const auto convert = [factor, mode](F32x4 x) {
        x *= factor;
        return Saturated(mode == ippRndNear ? RoundToInts(x) : TruncToInts(x), x);
    };
    return Map(dst, length, convert, src);
}

IppStatus ippsVectorSlope_32f(float* dst, int length, float offset, float slope) noexcept {
    // The lambda carries its own element counter, so it must be called once per vector in
    // ascending order. Offset 1 and slope 0.5 start with 1, 1.5, 2, 2.5. Working from the index
    // instead of a running sum keeps rounding errors from building up.
    return Map(dst, length, [=, next = U32x4{0, 1, 2, 3}]() mutable {
        const F32x4 index = ToFloats(As<I32x4>(next));
        next += 4;
        return offset + slope * index;
    });
}

}  // namespace zazodi::kernels
