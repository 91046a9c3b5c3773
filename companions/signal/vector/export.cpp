/*
 * Exports a C-linkage entry point that creates an engine for other modules.
 */
#include "companions/signal/vector/engine.h"

extern "C" __declspec(dllexport) zazodi::IAggEngine* AggCreateInstance() {
    return zazodi::CreateAggEngine();
}
