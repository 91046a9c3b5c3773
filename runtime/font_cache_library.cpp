/*
 * Keeps one counted reference to the font-cache DLL: the first load fills the global entry points,
 * and the last unload nulls them before it frees the module. The count is a plain integer, so
 * loads and unloads must not run at the same time on two threads.
 */
#include "runtime/font_cache_library.h"

#include <utility>

#include "base/win32.h"
#include "runtime/shared_libraries.h"

namespace zazodi {
namespace {

HMODULE library = nullptr;
int users = 0;

void BindEntryPoints(HMODULE module) {
    BindExport(FontCache_AcquireFont, module, "FontCache_AcquireFont");
    BindExport(AcquireSharedAnimTimer, module, "AcquireSharedAnimTimer");
    BindExport(FontCache_CleanUp, module, "FontCache_CleanUp");
    BindExport(FontCache_GetStats, module, "FontCache_GetStats");
    BindExport(AcquireSharedThreadBank, module, "AcquireSharedThreadBank");
}

}  // namespace

void LoadFontCacheLibrary() {
    if (users == 0) {
        library = LoadSharedLibrary(L"Zovedo.dll", true);
        BindEntryPoints(library);
        if (!library)
            MessageBoxW(nullptr, L"Zovedo DLL not found!", L"Failed to load Zovedo", MB_OK);
    }
    ++users;
}

void UnloadFontCacheLibrary() {
    // An unload without a load is ignored, so the count cannot go negative. With two users, this
    // call lowers it to 1 and the library stays.
    if (users == 0 || --users > 0)
        return;
    BindEntryPoints(nullptr);
    if (library)
        FreeLibrary(std::exchange(library, nullptr));
}

bool FontCacheLibraryReady() {
    return FontCache_AcquireFont && AcquireSharedAnimTimer;
}

}  // namespace zazodi
