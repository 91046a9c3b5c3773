/*
 * Declares the functions listed by ZAZODI_SIGNAL_FUNCTIONS as exported, noexcept and with C
 * linkage, so that definitions are checked against the list.
 */
#pragma once

#include "companions/abi/signal_library.h"

#ifdef _WIN32
#define ZAZODI_SIGNAL_EXPORT __declspec(dllexport)
#else
#define ZAZODI_SIGNAL_EXPORT
#endif

namespace zazodi::kernels {

#define ZAZODI_DECLARE_KERNEL(name, ...) extern "C" ZAZODI_SIGNAL_EXPORT IppStatus name(__VA_ARGS__) noexcept;
ZAZODI_SIGNAL_FUNCTIONS(ZAZODI_DECLARE_KERNEL)
#undef ZAZODI_DECLARE_KERNEL

}  // namespace zazodi::kernels
