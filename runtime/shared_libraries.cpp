/*
 * Finds and loads shared DLLs from folders recorded in the registry. InitSharedPaths caches the
 * folders, FindSharedDll tries them in order, and LoadSharedLibrary runs both, so its callers need
 * no set-up of their own. After ClearSharedPaths the next load reads the registry again.
 */
#include "runtime/shared_libraries.h"

#include <string_view>

#include "framework/system/files.h"
#include "framework/system/module.h"
#include "framework/system/paths.h"
#include "framework/system/registry.h"
#include "framework/system/text.h"
#include "runtime/tools/string_tools.h"

namespace zazodi {
namespace {

constexpr wchar_t kPathsKey[] = L"Software\\Dadeder\\Shared\\Paths";
constexpr wchar_t kEngineFileName[] = L"CZEngine_x64.dll";
constexpr std::wstring_view k64BitEnding = L"_x64.dll";

// The user's value holds over the machine's.
std::wstring RecordedPath(const std::wstring& name, TRegistryView machine_view) {
    // HKEY_CURRENT_USER\Software is shared by 32-bit and 64-bit programs, so only the machine's
    // key needs a view.
    const std::wstring path = TRegistry(HKEY_CURRENT_USER, kPathsKey).ReadString(name);
    return path.empty() ? TRegistry(HKEY_LOCAL_MACHINE, kPathsKey, machine_view).ReadString(name) : path;
}

// A name without an extension gets ".dll". For 64 bits "Zovedo.dll" becomes "Zovedo_x64.dll", a
// name that already ends in "_x64.dll", in upper or lower case, keeps its ending, and a folder in
// the name is dropped.
std::wstring LibraryFileName(const std::wstring& name, bool is_64_bit) {
    std::wstring file = ExtractFileExt(name).empty() ? name + L".dll" : name;
    if (!is_64_bit)
        return file;
    return ExtractFileName(LowerCase(name).ends_with(k64BitEnding) ? file : ChangeFileExt(file, k64BitEnding));
}

}  // namespace

std::wstring GetEngineDllPath() {
    const std::wstring recorded = RecordedPath(L"Vovazer engine", TRegistryView::Native);
    // Only the folder of the recorded path counts: "C:\A\Other.dll" gives "C:\A\CZEngine_x64.dll".
    return recorded.empty() ? recorded : ExtractFilePath(recorded) + kEngineFileName;
}

std::wstring GetEngineDir() {
    std::wstring folder = ExtractFilePath(GetEngineDllPath());
    IncludeTrailingSlash(folder);
    return folder;
}

std::wstring GetSharedDllDir() {
    std::wstring folder = RecordedPath(L"Shared DLLs", TRegistryView::Wow32);
    IncludeTrailingSlash(folder);
    return folder;
}

void InitSharedPaths() {
    // SharedDllFolder is filled last and doubles as the mark that the work is done. If it ends up
    // empty, the next call reads the registry again.
    if (!SharedDllFolder.empty())
        return;
    ExeFolder = ExtractFilePath(GetModuleName(nullptr));
    EngineFolder = GetEngineDir();
    SharedDllFolder = GetSharedDllDir();
    if (SharedDllFolder.empty())
        SharedDllFolder = EngineFolder;
}

void ClearSharedPaths() {
    ExeFolder.clear();
    EngineFolder.clear();
    SharedDllFolder.clear();
}

std::wstring FindSharedDll(const std::wstring& name, bool is_64_bit) {
    std::wstring file = LibraryFileName(name, is_64_bit);
    for (const std::wstring* folder : {&SharedDllFolder, &EngineFolder, &ExeFolder}) {
        // A folder that is not recorded must not stand for the working directory.
        if (!folder->empty() && FileExists(*folder + file))
            return *folder + file;
    }
    return file;
}

HMODULE LoadSharedLibrary(const std::wstring& name, bool is_64_bit) {
    InitSharedPaths();
    const std::wstring path = FindSharedDll(name, is_64_bit);
    // Empty when none of the folders held the library; SharedDllFolder then serves as the DLL
    // directory. That setting is process-wide and outlasts this load.
    const std::wstring folder = ExtractFilePath(path);
    // Lets the library find those it depends on.
    SetDllDirectoryW((folder.empty() ? SharedDllFolder : folder).c_str());
    return SafeLoadLibrary(path, SEM_NOOPENFILEERRORBOX);
}

}  // namespace zazodi
