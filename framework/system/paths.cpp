/*
 * Splits a path at two points, the start of its name and the start of its extension, from which
 * the public functions cut their pieces.
 */
#include "framework/system/paths.h"

namespace zazodi {
namespace {

constexpr std::wstring_view kDelimiters = L"\\/:";

std::size_t NameStart(std::wstring_view path) {
    // Without a delimiter, npos + 1 wraps to 0 and the whole path is the name.
    return path.find_last_of(kDelimiters) + 1;
}

std::size_t ExtensionStart(std::wstring_view path) {
    const std::size_t dot = path.rfind(L'.');
    // A dot before the name belongs to a folder, so "a.b\c" has no extension.
    return dot == path.npos || dot < NameStart(path) ? path.size() : dot;
}

}  // namespace

std::wstring ExtractFilePath(std::wstring_view path) {
    return std::wstring(path.substr(0, NameStart(path)));
}

std::wstring ExtractFileDir(std::wstring_view path) {
    std::wstring folder = ExtractFilePath(path);
    // "\", "C:" and "C:\" stay whole, while "C:\a\" becomes "C:\a". The size test also keeps
    // pop_back off an empty string.
    const bool is_root = folder.size() < 2 || folder.back() == L':' || folder[folder.size() - 2] == L':';
    if (!is_root)
        folder.pop_back();
    return folder;
}

std::wstring ExtractFileName(std::wstring_view path) {
    return std::wstring(path.substr(NameStart(path)));
}

std::wstring ExtractFileExt(std::wstring_view path) {
    return std::wstring(path.substr(ExtensionStart(path)));
}

std::wstring ChangeFileExt(std::wstring_view path, std::wstring_view extension) {
    return std::wstring(path.substr(0, ExtensionStart(path))).append(extension);
}

}  // namespace zazodi
