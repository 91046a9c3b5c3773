/*
 * Sets the calling thread's floating-point control state and records the performance counter's
 * frequency. StartProcessSetup widens the shared MXCSR word first, so later ResetMXCSR calls on
 * other threads load it too.
 */
#include "runtime/process_setup.h"

#include <pmmintrin.h>

#include "base/win32.h"

namespace zazodi {

void ResetX87() {
    asm volatile("fnclex\n\tfldcw %0" : : "m"(FpuControlWord));
}

void ResetMXCSR() {
    _mm_setcsr(MxcsrWord);
}

void StartProcessSetup() {
    // Every x86-64 processor has this mode.
    MxcsrWord |= _MM_DENORMALS_ZERO_ON;
    ResetMXCSR();

    LARGE_INTEGER frequency{};
    QueryPerformanceFrequency(&frequency);
    PerfFrequency = frequency.QuadPart;
}

}  // namespace zazodi
