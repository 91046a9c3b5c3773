/*
 * Keeps 32-bit bitmaps for reuse. A borrower gets the first free one that suits, enlarged if need
 * be, or a new one that joins the list. Giving it back marks it free, and it stays listed until
 * FreeScratchDIBs deletes it.
 */
#include "graphics/scratch_pool.h"

#include <algorithm>
#include <utility>

#include "graphics/dib.h"
#include "runtime/containers/quick_list.h"

namespace zazodi {
namespace {

struct PooledDIB : TDIB {
    using TDIB::TDIB;

    // While this is set, FindFree and FreeScratchDIBs pass the bitmap over.
    bool borrowed = false;
    // As it was given back: a borrower that asks for the canvas turns a heap image into a DIB section.
    bool on_heap = false;
};

TQuickList<PooledDIB>* pool = nullptr;

PooledDIB* FindFree(bool allow_heap) {
    const auto found = std::ranges::find_if(
        *pool, [=](const PooledDIB* bitmap) { return !bitmap->borrowed && (allow_heap || !bitmap->on_heap); });
    return found == pool->end() ? nullptr : *found;
}

PooledDIB* AddToPool(int width, int height, bool allow_heap) {
    auto bitmap = std::make_unique<PooledDIB>(width, height, 32, allow_heap ? TDIBStorage::Heap : TDIBStorage::Section);
    // The unique_ptr lets go only after Add, so an exception there does not leak the bitmap.
    pool->Add(bitmap.get());
    return bitmap.release();
}

}  // namespace

TDIB* AcquireScratchDIB(int width, int height, bool allow_heap) {
    CreateScratchDIBPool();
    width = std::max(width, 1);
    height = std::max(height, 1);

    PooledDIB* bitmap = FindFree(allow_heap);
    if (!bitmap)
        bitmap = AddToPool(width, height, allow_heap);
    else if (bitmap->Width() < width || bitmap->Height() < height)
        bitmap->SetSizeEx(width, height, 32);

    bitmap->SetClipRect({0, 0, width, height});
    bitmap->borrowed = true;
    return bitmap;
}

void ReleaseScratchDIB(TDIB* bitmap) {
    if (!bitmap)
        return;
    // The cast holds only for bitmaps that came from AcquireScratchDIB.
    auto& pooled = static_cast<PooledDIB&>(*bitmap);
    pooled.borrowed = false;
    // Heap pixels are cheap to get again; a DIB section is not.
    pooled.on_heap = !pooled.GetMemDC();
    if (pooled.on_heap)
        pooled.Clear();
}

void CreateScratchDIBPool() {
    if (!pool)
        pool = new TQuickList<PooledDIB>;
}

void FreeScratchDIBs() {
    // Counting down keeps the indices still to come valid when Delete closes the gap.
    for (int i = pool ? pool->Count() : 0; i-- > 0;) {
        if (PooledDIB* const bitmap = (*pool)[i]; !bitmap->borrowed) {
            pool->Delete(i);
            delete bitmap;
        }
    }
}

void DestroyScratchDIBPool() {
    FreeScratchDIBs();
    delete std::exchange(pool, nullptr);
}

}  // namespace zazodi
