// Linked into each of our DLLs. Their static C++ runtime expects the end of the process to take back what it has
// taken, so a host that loads and unloads us would lose it every time.
#include <cxxabi.h>

#include <atomic>
#include <cstddef>

#include "base/win32.h"

extern "C" const IMAGE_TLS_DIRECTORY _tls_used;
extern "C" ULONG _tls_index;

namespace __gnu_cxx {
void __freeres() noexcept;
}

namespace {

// 72 kB are set aside for throwing when memory has run out.
[[gnu::destructor]] void FreeExceptionReserve() {
    __gnu_cxx::__freeres();
}

}  // namespace

// These take the place of the runtime's own, which keep handles and one of the process's thousand thread-local slots.
namespace __cxxabiv1 {

// The exceptions that a thread is handling, as the C++ ABI lays them out.
struct __cxa_eh_globals {
    void* caught_exceptions;
    unsigned uncaught_exceptions;
};

namespace {

constexpr DWORD kThreadBlocksInTeb = 0x58;

// The loader gives each thread a copy of this section, and takes it back when the thread ends or the DLL is unloaded.
[[gnu::section(".tls$B")]] __cxa_eh_globals eh_globals_template{};

// The compiler's own code reads the first byte of a guard to see whether its variable is made.
enum TGuardByte { kMade, kBeingMade };

std::atomic_ref<char> GuardByte(__guard* guard, TGuardByte which) {
    return std::atomic_ref(reinterpret_cast<char*>(guard)[which]);
}

}  // namespace

extern "C" __cxa_eh_globals* __cxa_get_globals() noexcept {
    std::byte** blocks = nullptr;
    asm("movq %%gs:%c1, %0" : "=r"(blocks) : "i"(kThreadBlocksInTeb));
    const std::uintptr_t offset =
        reinterpret_cast<std::uintptr_t>(&eh_globals_template) - _tls_used.StartAddressOfRawData;
    return reinterpret_cast<__cxa_eh_globals*>(blocks[_tls_index] + offset);
}

extern "C" __cxa_eh_globals* __cxa_get_globals_fast() noexcept {
    return __cxa_get_globals();
}

extern "C" int __cxa_guard_acquire(__guard* guard) {
    while (GuardByte(guard, kBeingMade).exchange(true))
        Sleep(1);
    if (!GuardByte(guard, kMade))
        return true;
    __cxa_guard_abort(guard);
    return false;
}

extern "C" void __cxa_guard_abort(__guard* guard) noexcept {
    GuardByte(guard, kBeingMade) = false;
}

extern "C" void __cxa_guard_release(__guard* guard) noexcept {
    GuardByte(guard, kMade) = true;
    __cxa_guard_abort(guard);
}

}  // namespace __cxxabiv1
