#include "runtime/windows/file_tools.h"

#include "base/win32.h"

#include <shlobj.h>

#include <iterator>

#include "framework/drawing/picture.h"
#include "framework/system/files.h"
#include "framework/system/text.h"
#include "runtime/tools/string_tools.h"

namespace zazodi {
namespace {

// A path that does not exist has no short form and stays as it is.
std::wstring ComparablePath(std::wstring path) {
    ExcludeTrailingSlash(path);
    std::wstring short_form(GetShortPathNameW(path.c_str(), nullptr, 0), L'\0');
    const DWORD length = GetShortPathNameW(path.c_str(), short_form.data(), static_cast<DWORD>(short_form.size()));
    if (length > 0 && length < short_form.size())
        path.assign(short_form, 0, length);
    return LowerCase(path);
}

}  // namespace

bool SafeFileExists(const std::wstring& name) {
    const ScopedErrorMode quiet(SEM_FAILCRITICALERRORS);
    return FileExists(name);
}

bool SamePath(const std::wstring& a, const std::wstring& b) {
    return ComparablePath(a) == ComparablePath(b);
}

std::wstring GetTempFolder() {
    wchar_t folder[MAX_PATH + 1];
    const DWORD length = GetTempPathW(std::size(folder), folder);
    return length > 0 && length < std::size(folder) ? folder : L"c:\\Temp\\";
}

std::wstring GetSpecialFolder(int csidl) {
    wchar_t found[MAX_PATH];
    const bool resolved = SHGetFolderPathW(nullptr, csidl, nullptr, SHGFP_TYPE_CURRENT, found) == S_OK;
    std::wstring folder = resolved ? found : GetTempFolder();
    IncludeTrailingSlash(folder);
    return folder;
}

std::wstring GetGraphicFileFilter() {
    return GraphicFilter();
}

}  // namespace zazodi
