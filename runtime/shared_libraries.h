#pragma once

// Where the maker's products keep their shared libraries, as their installer recorded it in the registry.

#include <string>

#include "base/win32.h"

namespace zazodi {

// Each folder is empty or ends in a backslash.
inline std::wstring ExeFolder;        // of the host's executable
inline std::wstring EngineFolder;     // of the host's engine library
inline std::wstring SharedDllFolder;  // the recorded one, else EngineFolder

// Each is empty when nothing is recorded.
std::wstring GetEngineDllPath();
std::wstring GetEngineDir();
std::wstring GetSharedDllDir();

// Fills the three folders, unless SharedDllFolder is set.
void InitSharedPaths();
void ClearSharedPaths();

// The library's path in the first of SharedDllFolder, EngineFolder and ExeFolder that holds it, else its bare name.
// With `is_64_bit`, "Name.dll" is sought as "Name_x64.dll".
std::wstring FindSharedDll(const std::wstring& name, bool is_64_bit);

// Null, and no message, when the library cannot be loaded.
HMODULE LoadSharedLibrary(const std::wstring& name, bool is_64_bit);

}  // namespace zazodi
