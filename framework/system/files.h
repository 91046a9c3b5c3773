#pragma once

#include <string>

#include "base/win32.h"

namespace zazodi {

// A link counts as what it points to.
bool FileExists(const std::wstring& path);
bool DirectoryExists(const std::wstring& path);

// Adds SEM_ flags to this thread's error mode, which keeps the system's own error boxes away, until the scope is left.
class [[nodiscard]] ScopedErrorMode {
public:
    explicit ScopedErrorMode(DWORD mode) : saved_(GetThreadErrorMode()) { SetThreadErrorMode(saved_ | mode, nullptr); }
    ScopedErrorMode(const ScopedErrorMode&) = delete;
    ScopedErrorMode& operator=(const ScopedErrorMode&) = delete;
    ~ScopedErrorMode() { SetThreadErrorMode(saved_, nullptr); }

private:
    DWORD saved_;
};

}  // namespace zazodi
