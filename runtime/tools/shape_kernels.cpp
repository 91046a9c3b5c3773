#include "runtime/tools/shape_kernels.h"

#include <emmintrin.h>

namespace zazodi {
namespace {

// Eight values a step and the rest singly, all through the same vector formula.
void MapBlock(const float* in, float* out, int count, auto shape) {
    int i = 0;
    for (; count - i >= 8; i += 8) {
        const __m128 low = _mm_loadu_ps(in + i);
        const __m128 high = _mm_loadu_ps(in + i + 4);
        _mm_storeu_ps(out + i, shape(low));
        _mm_storeu_ps(out + i + 4, shape(high));
    }
    for (; i < count; ++i)
        out[i] = _mm_cvtss_f32(shape(_mm_set_ss(in[i])));
}

__m128 Truncated(__m128 x) {
    return _mm_cvtepi32_ps(_mm_cvttps_epi32(x));
}

__m128 Magnitude(__m128 x) {
    return _mm_andnot_ps(_mm_set1_ps(-0.0f), x);
}

}  // namespace

void TriangleShape(const float* in, float* out, int count, float frequency, float amplitude) {
    MapBlock(in, out, count, [=](__m128 x) {
        const __m128 phase = x * frequency;
        return Magnitude((phase - Truncated(phase)) * 2.0f - 1.0f) * amplitude;
    });
}

void BumpShape(const float* in, float* out, int count) {
    MapBlock(in, out, count, [](__m128 x) {
        const __m128 from_end = x - 2.0f;
        return (from_end * from_end) * (x * x);
    });
}

float ExpApproachRamp(float* out, int count, float distance, float factor) {
    for (int i = 0; i < count; ++i) {
        out[i] = 1 - distance;
        distance *= factor;
    }
    return distance;
}

}  // namespace zazodi
