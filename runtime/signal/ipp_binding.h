#pragma once

#include "base/win32.h"
#include "runtime/signal/ipp.h"

namespace zazodi {

// Loads the signal-processing library, unless it is loaded, and binds its entry points. True when all were found.
bool LoadIpp();
// Frees the library and clears every variable that pointed into it.
void UnloadIpp();
HMODULE GetIppModule();

// The export `name` of the loaded library, else its "legacy90" twin, else null and a line for the debugger.
FARPROC FindIppFunction(const char* name);

template <typename Function>
bool BindIppFunction(Function*& entry, const char* name) {
    entry = reinterpret_cast<Function*>(reinterpret_cast<void (*)()>(FindIppFunction(name)));
    return entry != nullptr;
}

// Binds AggCreateInstance. False when the library or the export is missing.
bool BindAggEngine();

// The precondition of everything that calls the library: every entry point and the factory are bound.
bool SignalLibraryReady();

}  // namespace zazodi
