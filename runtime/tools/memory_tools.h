#pragma once

namespace zazodi {

// A block from std::malloc or std::realloc that its user enlarges as needed.
struct TGrowBuffer {
    void* Data = nullptr;
    int Size = 0;
};

void FreeGrowBuffer(TGrowBuffer& buffer);

void ZeroMem(void* block, int byte_count);

}  // namespace zazodi
