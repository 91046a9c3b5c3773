/*
 * Answers which module this code sits in and where a module was loaded from, and loads libraries
 * inside two scope guards.
 */
#include "framework/system/module.h"

#include "framework/system/files.h"
#include "framework/system/float_modes.h"

// The linker places this symbol at the start of every module.
extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace zazodi {

HINSTANCE ModuleInstance() {
    return reinterpret_cast<HINSTANCE>(&__ImageBase);
}

std::wstring GetModuleName(HMODULE module) {
    // A length equal to the buffer's size means the path was cut off, so 260 characters become 520
    // and so on. Failure gives length 0 and leaves with an empty string.
    for (std::wstring path(MAX_PATH, L'\0');; path.resize(path.size() * 2)) {
        const DWORD length = GetModuleFileNameW(module, path.data(), static_cast<DWORD>(path.size()));
        if (length < path.size())
            return path.substr(0, length);
    }
}

HMODULE SafeLoadLibrary(const std::wstring& file_name, DWORD error_mode) {
    // Both guards outlive the call, so the library's start-up code runs between them.
    const ScopedErrorMode quiet(error_mode);
    const ScopedFloatModes modes;
    return LoadLibraryW(file_name.c_str());
}

}  // namespace zazodi
