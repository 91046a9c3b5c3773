#pragma once

#include "companions/signal/kernels/kernels.h"
#include "runtime/signal/ipp.h"

namespace zazodi::test {

// For native programs, which link the signal-processing library's code instead of loading it.
inline void BindSignalKernels() {
#define ZAZODI_POINT_AT_KERNEL(name, ...) name = kernels::name;
    ZAZODI_SIGNAL_FUNCTIONS(ZAZODI_POINT_AT_KERNEL)
#undef ZAZODI_POINT_AT_KERNEL
}

}  // namespace zazodi::test
