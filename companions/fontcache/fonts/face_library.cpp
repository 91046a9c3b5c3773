/*
 * Finds a face for a font file or a character and shares faces already open. Files are held
 * weakly, so a font is uninstalled once its last user lets go; families are held for good, which
 * keeps the plain pointer from FindStandIn valid.
 */
#include "companions/fontcache/fonts/face_library.h"

#include <shlwapi.h>

// The linker puts this at the module's load address, which serves as its HMODULE; the folder found
// is thus this module's, not the program's.
extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace zazodi::fontcache {
namespace {

constexpr const wchar_t* kSubstituteFile = L"OpenSans-Regular.ttf";
constexpr const wchar_t* kSubstituteFamily = L"Segoe UI";
constexpr const wchar_t* kStandInFamilies[] = {kSubstituteFamily, L"Segoe UI Symbol", L"Yu Gothic UI",
                                               L"Microsoft YaHei", L"Malgun Gothic"};
constexpr DWORD kLongestPath = 32768;

std::wstring OwnFontsFolder() {
    std::wstring path(kLongestPath, L'\0');
    path.resize(GetModuleFileNameW(reinterpret_cast<HMODULE>(&__ImageBase), path.data(), kLongestPath));
    return path.substr(0, path.rfind(L'\\') + 1) + L"Artwork\\Fonts\\";
}

// A font is removed under the name it was added by, so that name must not depend on the working directory.
std::wstring FullPath(const std::wstring& path) {
    std::wstring full(kLongestPath, L'\0');
    const DWORD length = GetFullPathNameW(path.c_str(), kLongestPath, full.data(), nullptr);
    // A failure returns 0 and a path too long returns the size it needs; both give an empty
    // string.
    return full.substr(0, length < kLongestPath ? length : 0);
}

}  // namespace

std::shared_ptr<Face> FaceLibrary::Open(const std::wstring& path) {
    const std::wstring folder = OwnFontsFolder();
    for (const std::wstring& file :
         {FullPath(path), folder + PathFindFileNameW(path.c_str()), folder + kSubstituteFile}) {
        if (auto face = OpenFile(file))
            return face;
    }
    return OpenFamily(kSubstituteFamily);
}

const Face* FaceLibrary::FindStandIn(wchar_t c) {
    for (const wchar_t* family : kStandInFamilies) {
        const auto face = OpenFamily(family);
        if (face && face->GlyphOf(c))
            return face.get();
    }
    return nullptr;
}

std::shared_ptr<Face> FaceLibrary::OpenFile(const std::wstring& path) {
    // With the expired entries gone, a file found below still has a face to lock; a stale entry
    // would give null instead of reopening the file.
    std::erase_if(files_, [](const auto& entry) { return entry.second.expired(); });
    if (const auto known = files_.find(path); known != files_.end())
        return known->second.lock();
    std::shared_ptr<Face> face = Face::FromFile(path);
    if (face)
        files_[path] = face;
    return face;
}

std::shared_ptr<Face> FaceLibrary::OpenFamily(const std::wstring& family) {
    // A family that fails leaves a null entry, so the next call tries it again.
    std::shared_ptr<Face>& face = families_[family];
    if (!face)
        face = Face::FromFamily(family);
    return face;
}

}  // namespace zazodi::fontcache
