#pragma once

#include <cstdint>
#include <span>

#include "base/handles.h"

// Movable global blocks, in which the clipboard and OLE pass data.
namespace zazodi {

using UniqueGlobal = UniqueHandle<HGLOBAL, GlobalFree>;

// Raises EOutOfMemory.
UniqueGlobal CopyToGlobal(std::span<const std::uint8_t> bytes);

class [[nodiscard]] ScopedGlobalLock {
public:
    explicit ScopedGlobalLock(HGLOBAL block) : block_(block), start_(static_cast<std::uint8_t*>(GlobalLock(block))) {}
    ScopedGlobalLock(const ScopedGlobalLock&) = delete;
    ScopedGlobalLock& operator=(const ScopedGlobalLock&) = delete;
    ~ScopedGlobalLock() { GlobalUnlock(block_); }

    // Empty when the block could not be locked.
    std::span<std::uint8_t> Bytes() const { return {start_, start_ ? GlobalSize(block_) : 0}; }

private:
    HGLOBAL block_;
    std::uint8_t* start_;
};

}  // namespace zazodi
