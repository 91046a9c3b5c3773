#pragma once

#include "companions/abi/font_cache.h"

namespace zazodi {

// The entry points of the font-cache library; each is null while the library, or that export, is missing.
inline TAcquireFontProc* FontCache_AcquireFont = nullptr;
inline TAcquireSharedAnimTimerProc* AcquireSharedAnimTimer = nullptr;
inline TCleanUpProc* FontCache_CleanUp = nullptr;
inline TGetStatsProc* FontCache_GetStats = nullptr;
inline void* (*AcquireSharedThreadBank)() = nullptr;

// Calls come in pairs and may nest: the first loads the library, or tells the user that it is missing, and the last
// frees it and clears the entry points.
void LoadFontCacheLibrary();
void UnloadFontCacheLibrary();

// The precondition of everything that draws text or animates: the entry points that we call are bound.
bool FontCacheLibraryReady();

}  // namespace zazodi
