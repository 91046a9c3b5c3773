#pragma once

#include <string>

namespace zazodi {

// Raises no system dialog for a drive without a disk.
bool SafeFileExists(const std::wstring& name);

// Ignores case, one trailing backslash and the difference between long and short names.
bool SamePath(const std::wstring& a, const std::wstring& b);

// Both end in a backslash. A special folder that Windows cannot resolve becomes the temporary one.
std::wstring GetTempFolder();
std::wstring GetSpecialFolder(int csidl);

// The file-dialog filter of all registered picture formats.
std::wstring GetGraphicFileFilter();

}  // namespace zazodi
