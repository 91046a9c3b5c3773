#pragma once

#include <memory>

// A pool of 32-bit bitmaps that painting code borrows. For the user-interface thread only.
namespace zazodi {

class TDIB;

// The bitmap may be larger than asked and holds whatever was drawn last; its clip rectangle marks the area asked for.
// It is a DIB section unless `allow_heap` is set.
TDIB* AcquireScratchDIB(int width, int height, bool allow_heap);
// Takes null too. The origin must be back where it was.
void ReleaseScratchDIB(TDIB* bitmap);

struct ScratchDIBReleaser {
    void operator()(TDIB* bitmap) const { ReleaseScratchDIB(bitmap); }
};

// A borrowed bitmap that goes back to the pool when its owner does.
using ScratchDIB = std::unique_ptr<TDIB, ScratchDIBReleaser>;

inline ScratchDIB BorrowScratchDIB(int width, int height, bool allow_heap) {
    return ScratchDIB(AcquireScratchDIB(width, height, allow_heap));
}

// Does nothing when the pool exists.
void CreateScratchDIBPool();
// Frees the bitmaps, but for those that are borrowed just now.
void FreeScratchDIBs();
void DestroyScratchDIBPool();

}  // namespace zazodi
