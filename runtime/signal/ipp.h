#pragma once

// The entry points of the signal-processing library, one variable for each and named like it. They are null until
// LoadIpp has bound them; start-up goes no further without them, so callers do not test them.

#include "companions/abi/agg_engine.h"
#include "companions/abi/signal_library.h"

namespace zazodi {

#define ZAZODI_DEFINE_ENTRY(name, ...) inline IppStatus (*name)(__VA_ARGS__) = nullptr;
ZAZODI_SIGNAL_FUNCTIONS(ZAZODI_DEFINE_ENTRY)
#undef ZAZODI_DEFINE_ENTRY

// The vector rasteriser's factory, bound by BindAggEngine.
inline TAggCreateInstance AggCreateInstance = nullptr;

}  // namespace zazodi
