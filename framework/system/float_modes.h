#pragma once

#include <xmmintrin.h>

#include <cstdint>

namespace zazodi {

// Undoes, when the scope is left, whatever foreign code did to this thread's floating-point modes. The compiler's
// fesetenv will not do: it restores the x87 unit only, and all our arithmetic is SSE.
class [[nodiscard]] ScopedFloatModes {
public:
    ScopedFloatModes() { asm volatile("fnstcw %0" : "=m"(x87_)); }
    ScopedFloatModes(const ScopedFloatModes&) = delete;
    ScopedFloatModes& operator=(const ScopedFloatModes&) = delete;

    ~ScopedFloatModes() {
        // A pending exception would be raised as soon as it is unmasked.
        asm volatile("fnclex\n\tfldcw %0" : : "m"(x87_));
        _mm_setcsr(sse_);
    }

private:
    std::uint16_t x87_ = 0;
    unsigned sse_ = _mm_getcsr();
};

}  // namespace zazodi
