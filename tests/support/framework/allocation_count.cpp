/*
 * Replaces the global operator new and delete with malloc and free, counting calls in an atomic so
 * that several threads may allocate at once.
 */
#include "tests/support/framework/allocation_count.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<long long> allocations;

}  // namespace

long long zazodi::test::AllocationCount() {
    return allocations;
}

void* operator new(std::size_t size) {
    ++allocations;
    // malloc may return null for zero bytes, which would look like a failure here.
    if (void* const block = std::malloc(size ? size : 1))
        return block;
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept {
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}
