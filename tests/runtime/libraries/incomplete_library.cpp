// Stands in for a signal-processing library with a single entry point, under its older name.
extern "C" __declspec(dllexport) int legacy90ippsZero_8u(unsigned char*, int length) {
    return length;
}
