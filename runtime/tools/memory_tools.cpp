#include "runtime/tools/memory_tools.h"

#include <cstdint>
#include <cstdlib>

#include "runtime/signal/ipp.h"

namespace zazodi {

void FreeGrowBuffer(TGrowBuffer& buffer) {
    std::free(buffer.Data);
    buffer = {};
}

void ZeroMem(void* block, int byte_count) {
    ippsZero_8u(static_cast<std::uint8_t*>(block), byte_count);
}

}  // namespace zazodi
