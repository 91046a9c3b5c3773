#pragma once

#include <string>

#include "base/win32.h"

namespace zazodi {

// The module this code is linked into: the plug-in, not its host.
HINSTANCE ModuleInstance();

// The full path of a loaded module, or of the process's program for null. Empty on failure.
std::wstring GetModuleName(HMODULE module);

// Loads a library with the given SEM_ flags in force, and undoes what its start-up does to the floating-point modes.
HMODULE SafeLoadLibrary(const std::wstring& file_name, DWORD error_mode = SEM_NOOPENFILEERRORBOX);

}  // namespace zazodi
