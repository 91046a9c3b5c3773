/*
 * Copies bytes into a new movable block of global memory, owned by the result.
 */
#include "framework/system/global_memory.h"

#include <algorithm>

#include "framework/system/errors.h"

namespace zazodi {

UniqueGlobal CopyToGlobal(std::span<const std::uint8_t> bytes) {
    UniqueGlobal block(GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, bytes.size()));
    if (!block)
        throw EOutOfMemory();
    // The lock is a temporary that ends with this statement, before the block is returned.
    std::ranges::copy(bytes, ScopedGlobalLock(block.get()).Bytes().begin());
    return block;
}

}  // namespace zazodi
