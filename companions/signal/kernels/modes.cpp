#include <pmmintrin.h>

#include "companions/signal/kernels/kernels.h"

namespace zazodi::kernels {

IppStatus ippSetFlushToZero(int value, unsigned* underflow_mask) noexcept {
    if (underflow_mask)
        *underflow_mask = _mm_getcsr() & _MM_MASK_UNDERFLOW;
    // The processor only flushes while the underflow exception is masked.
    _mm_setcsr(value ? _mm_getcsr() | _MM_FLUSH_ZERO_ON | _MM_MASK_UNDERFLOW : _mm_getcsr() & ~_MM_FLUSH_ZERO_ON);
    return ippStsNoErr;
}

IppStatus ippSetDenormAreZeros(int value) noexcept {
    _MM_SET_DENORMALS_ZERO_MODE(value ? _MM_DENORMALS_ZERO_ON : _MM_DENORMALS_ZERO_OFF);
    return ippStsNoErr;
}

}  // namespace zazodi::kernels
