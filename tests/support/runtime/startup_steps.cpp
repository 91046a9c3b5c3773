/*
 * Extends the framework layer's start list with the runtime services: process setup and paths, the
 * signal and system functions, the font cache library, then timers and windows tools. The graphics
 * layer builds its own list on this one, so a step added here reaches its tests too.
 */
#include "tests/support/startup_steps.h"

#include "runtime/font_cache_library.h"
#include "runtime/os_functions.h"
#include "runtime/process_setup.h"
#include "runtime/shared_libraries.h"
#include "runtime/signal/ipp_binding.h"
#include "runtime/timing/anim_timer_client.h"
#include "runtime/timing/quick_timer.h"
#include "runtime/timing/repeat_timer.h"
#include "runtime/windows/windows_tools.h"

namespace zazodi::test {

std::vector<TStartupStep> runtime::StartupSteps() {
    // The two entries with just a Precondition start nothing; they stand after the entries that
    // load the libraries they ask about. The two with nullptr have no start either and only bring
    // a cleanup.
    return Followed(framework::StartupSteps(), {
                                                   {StartProcessSetup},
                                                   {InitSharedPaths, ClearSharedPaths},
                                                   {[] { LoadIpp(); }, UnloadIpp},
                                                   {BindOSFunctions, UnbindOSFunctions},
                                                   {[] { BindAggEngine(); }},
                                                   {LoadFontCacheLibrary, UnloadFontCacheLibrary},
                                                   {.Precondition = SignalLibraryReady},
                                                   {.Precondition = FontCacheLibraryReady},
                                                   {StartAnimTimerClient, ReleaseSharedAnimTimer},
                                                   {nullptr, DestroyTimerWindow},
                                                   {nullptr, FreeRepeatTimer},
                                                   {StartWindowsTools},
                                               });
}

}  // namespace zazodi::test
