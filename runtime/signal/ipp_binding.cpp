/*
 * Loads the signal-processing DLL and fills one variable for each function in the
 * ZAZODI_SIGNAL_FUNCTIONS list. BindAggEngine searches the module that LoadIpp stored, so it must
 * come second, and SignalLibraryReady needs both to have succeeded. UnloadIpp resets this state,
 * so a later LoadIpp starts afresh.
 */
#include "runtime/signal/ipp_binding.h"

#include <string>

#include "runtime/process_setup.h"
#include "runtime/shared_libraries.h"

namespace zazodi {
namespace {

HMODULE ipp_module = nullptr;
bool all_entries_bound = false;

bool BindAllEntries() {
    // The &= below does not short-circuit: after a missing function the rest are still bound, and
    // each missing one gets its line in the debugger.
    bool all_found = true;
#define ZAZODI_BIND_ENTRY(name, ...) all_found &= BindIppFunction(name, #name);
    ZAZODI_SIGNAL_FUNCTIONS(ZAZODI_BIND_ENTRY)
#undef ZAZODI_BIND_ENTRY
    return all_found;
}

void ClearAllEntries() {
#define ZAZODI_CLEAR_ENTRY(name, ...) name = nullptr;
    ZAZODI_SIGNAL_FUNCTIONS(ZAZODI_CLEAR_ENTRY)
#undef ZAZODI_CLEAR_ENTRY
    AggCreateInstance = nullptr;
    all_entries_bound = false;
}

}  // namespace

bool LoadIpp() {
    // A repeated call only repeats the first answer. A library with missing entries stays loaded
    // until UnloadIpp.
    if (ipp_module)
        return all_entries_bound;
    ipp_module = LoadSharedLibrary(L"Divivuv.dll", true);
    if (!ipp_module)
        return false;

    all_entries_bound = BindAllEntries();
    if (ippSetFlushToZero)
        ippSetFlushToZero(1, nullptr);
    if (ippSetDenormAreZeros)
        ippSetDenormAreZeros(1);
    // The calls above alter this thread's MXCSR, so our own control words go in after them.
    ResetX87();
    ResetMXCSR();
    return all_entries_bound;
}

void UnloadIpp() {
    ClearAllEntries();
    if (ipp_module)
        FreeLibrary(ipp_module);
    ipp_module = nullptr;
}

HMODULE GetIppModule() {
    return ipp_module;
}

FARPROC FindIppFunction(const char* name) {
    const std::string plain = name;
    // For ippSetDenormAreZeros the second try is "legacy90ippSetDenormAreZeros".
    for (const std::string& exported : {plain, "legacy90" + plain}) {
        if (const FARPROC address = ipp_module ? GetProcAddress(ipp_module, exported.c_str()) : nullptr)
            return address;
    }
    OutputDebugStringW((L"IPP function not found: " + std::wstring(plain.begin(), plain.end())).c_str());
    return nullptr;
}

bool BindAggEngine() {
    return BindExport(AggCreateInstance, ipp_module, "AggCreateInstance");
}

bool SignalLibraryReady() {
    return all_entries_bound && AggCreateInstance;
}

}  // namespace zazodi
