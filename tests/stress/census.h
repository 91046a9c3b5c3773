#pragma once

// What the process holds of everything that a library can leave behind. Wine answers 0 when asked for the number of
// handles, so they are counted here one by one.

#include <cstdint>
#include <string>
#include <vector>

#include "base/win32.h"

namespace zazodi::test {

struct TCensus {
    static TCensus Take();

    int Windows = 0;      // of this process: top-level, child and message-only
    int UserObjects = 0;  // windows again, and hooks, menus, icons and cursors
    int GdiObjects = 0;
    int KernelHandles = 0;
    int ThreadSlots = 0;
    std::int64_t HeapBlocks = 0;
    std::int64_t HeapBytes = 0;
};

// What has grown, as "GDI objects +3". The heap may gain some small blocks, however long the run: it also holds the
// last hint, the last menu's entries and the system's caches.
std::vector<std::string> Growth(const TCensus& before, const TCensus& after);

// The window classes that are registered for a module, which may be gone.
std::vector<std::string> ClassesOf(HMODULE module);

// Listens to the thread's queue for some ticks of the animation clock, without calling any timer's procedure.
bool TimerIsRunning();

}  // namespace zazodi::test
