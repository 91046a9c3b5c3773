// Linked into each of our DLLs. Their static C++ runtime sets 72 kB aside for throwing when memory has run out, and
// expects the end of the process to take it back. A host that loads and unloads us would lose it every time.

namespace __gnu_cxx {
void __freeres() noexcept;
}

namespace {

[[gnu::destructor]] void FreeExceptionReserve() {
    __gnu_cxx::__freeres();
}

}  // namespace
