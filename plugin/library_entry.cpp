// What Windows and the host see of the library: its entry point and its one export.
#include "framework/system/errors.h"
#include "framework/system/text.h"
#include "plugin/character/test_plug.h"
#include "plugin/startup.h"
#include "runtime/font_cache_library.h"
#include "runtime/signal/ipp_binding.h"
#include "runtime/windows/windows_tools.h"

namespace zazodi {
namespace {

TStartupSequence services(LibraryStartupSteps());

// The rest of a sentence that begins with our name; null when we can run.
const wchar_t* ReasonNotToRun() {
    const bool signal_library = SignalLibraryReady();
    const bool font_cache = FontCacheLibraryReady();
    if (!signal_library && !font_cache)
        return L" cannot run: the libraries Divivuv_x64.dll and Zovedo_x64.dll are missing or incomplete.";
    if (!signal_library)
        return L" cannot run: the library Divivuv_x64.dll is missing or incomplete.";
    if (!font_cache)
        return L" cannot run: the library Zovedo_x64.dll is missing or incomplete.";
    if (!services.Complete())
        return L" cannot run: it failed to start.";
    if (!UpdateLayeredWindowFunc)
        return L" requires Windows XP or higher in order to run.";
    return nullptr;
}

}  // namespace

extern "C" __declspec(dllexport) TVidavPlug* CreatePlugInstance(THostCallbacks* host, std::intptr_t tag) {
    const wchar_t* const reason = ReasonNotToRun();
    if (reason)
        Guarded([reason] { throw Exception(FromUtf8(PlugInfo.LongName) + reason); });
    return host && !reason ? TTestPlug::CreateInstance(tag, *host) : nullptr;
}

// The library loads even when it cannot run, so that CreatePlugInstance can tell the user why.
extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, void*) {
    if (reason == DLL_PROCESS_ATTACH)
        Guarded([] { services.Start(); });
    while (reason == DLL_PROCESS_DETACH && !services.Stopped())
        Guarded([] { services.Stop(); });
    return TRUE;
}

// The compiler's entry point. It runs the global constructors, DllMain and the global destructors.
extern "C" BOOL WINAPI DllMainCRTStartup(HINSTANCE module, DWORD reason, void* reserved);

// When the process is exiting, its other threads are dead and the companion libraries may have been shut down already.
// Nothing may be cleaned up then, not even by a global destructor, and nothing needs to be.
extern "C" BOOL WINAPI LibraryEntry(HINSTANCE module, DWORD reason, void* reserved) {
    const bool process_exiting = reason == DLL_PROCESS_DETACH && reserved;
    return process_exiting || DllMainCRTStartup(module, reason, reserved);
}

}  // namespace zazodi
