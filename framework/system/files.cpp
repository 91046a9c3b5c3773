/*
 * Tells whether a path names an existing file or folder, following links to their targets.
 */
#include "framework/system/files.h"

namespace zazodi {
namespace {

bool LinkTargetExists(const std::wstring& path) {
    // No access rights are requested, as only existence matters. Folders can be opened only with
    // FILE_FLAG_BACKUP_SEMANTICS.
    const HANDLE target = CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                      OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    return target != INVALID_HANDLE_VALUE && CloseHandle(target);
}

bool Exists(const std::wstring& path, bool as_folder) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) != as_folder)
        return false;
    // The attributes are those of the link itself, so its target must be opened to prove that it
    // exists.
    return !(attributes & FILE_ATTRIBUTE_REPARSE_POINT) || LinkTargetExists(path);
}

}  // namespace

bool FileExists(const std::wstring& path) {
    return Exists(path, false);
}

bool DirectoryExists(const std::wstring& path) {
    return Exists(path, true);
}

}  // namespace zazodi
