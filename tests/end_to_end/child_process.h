#pragma once

#include <filesystem>
#include <string>

#include "framework/system/module.h"
#include "host/plug_library.h"

namespace zazodi::test {

// Runs a test of the suite DISABLED_Child in a copy of this program, and answers its exit code. The copy's folder holds
// the product without `missing`, which may be a file, a folder or empty.
inline DWORD RunChild(const std::wstring& test, const std::filesystem::path& missing) {
    namespace fs = std::filesystem;
    const fs::path source = host::ProgramFolder();
    const fs::path folder = fs::temp_directory_path() / (L"zazodi" + std::to_wstring(GetCurrentProcessId()));
    fs::create_directories(folder / "Artwork");
    fs::copy_file(GetModuleName(nullptr), folder / "child.exe");
    for (const fs::path file : {"Zazodi_x64.dll", "Divivuv_x64.dll", "Zovedo_x64.dll", "Artwork"})
        fs::copy(source / file, folder / file, fs::copy_options::recursive);
    if (!missing.empty())
        fs::remove_all(folder / missing);

    std::wstring command =
        L"child --gtest_brief=1 --gtest_also_run_disabled_tests --gtest_filter=DISABLED_Child." + test;
    STARTUPINFOW startup{.cb = sizeof startup};
    PROCESS_INFORMATION child{};
    DWORD exit_code = STILL_ACTIVE;
    if (CreateProcessW((folder / "child.exe").c_str(), command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                       &startup, &child)) {
        const UniqueHandle<HANDLE, CloseHandle> process(child.hProcess), thread(child.hThread);
        if (WaitForSingleObject(child.hProcess, 60'000) != WAIT_OBJECT_0)
            TerminateProcess(child.hProcess, STILL_ACTIVE);
        GetExitCodeProcess(child.hProcess, &exit_code);
    }
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    return exit_code;
}

}  // namespace zazodi::test
