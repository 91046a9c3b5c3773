// Stands in for a signal-processing library with a single entry point, under its older name, and with bad manners.
#include <xmmintrin.h>

extern "C" __declspec(dllexport) int legacy90ippsZero_8u(unsigned char*, int length) {
    return length;
}

[[gnu::constructor]] static void ChangeRounding() {
    _MM_SET_ROUNDING_MODE(_MM_ROUND_UP);
}
