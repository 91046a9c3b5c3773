#include "runtime/shared_libraries.h"

#include <gtest/gtest.h>

#include "base/scope_exit.h"
#include "framework/system/module.h"
#include "framework/system/paths.h"

namespace zazodi {
namespace {

constexpr wchar_t kSandbox[] = L"Software\\ZazodiSharedPathsTest";

// Both registry roots lead into an empty key of the test's own.
class SharedLibraries : public testing::Test {
protected:
    void SetUp() override {
        RegDeleteTreeW(HKEY_CURRENT_USER, kSandbox);
        const HKEY user = NewKey(HKEY_CURRENT_USER, std::wstring(kSandbox) + L"\\User");
        const HKEY machine = NewKey(HKEY_CURRENT_USER, std::wstring(kSandbox) + L"\\Machine");
        RegOverridePredefKey(HKEY_CURRENT_USER, user);
        RegOverridePredefKey(HKEY_LOCAL_MACHINE, machine);
        RegCloseKey(user);
        RegCloseKey(machine);
        Reread();
    }

    void TearDown() override {
        RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
        RegOverridePredefKey(HKEY_LOCAL_MACHINE, nullptr);
        RegDeleteTreeW(HKEY_CURRENT_USER, kSandbox);
        Reread();
    }

    static HKEY NewKey(HKEY root, const std::wstring& path) {
        HKEY key = nullptr;
        EXPECT_EQ(RegCreateKeyW(root, path.c_str(), &key), ERROR_SUCCESS);
        return key;
    }

    static void Record(HKEY root, const wchar_t* name, const std::wstring& value) {
        RegSetKeyValueW(root, L"Software\\Dadeder\\Shared\\Paths", name, REG_SZ, value.c_str(),
                        (value.size() + 1) * sizeof(wchar_t));
        Reread();
    }

    static void Reread() {
        ClearSharedPaths();
        SetLastError(ERROR_ACCESS_DENIED);
        InitSharedPaths();
    }

    const std::wstring programs = ExtractFilePath(GetModuleName(nullptr));
    const std::wstring other = programs + L"incomplete\\";
};

TEST_F(SharedLibraries, FoldersComeFromTheUserThenTheMachineThenTheEngine) {
    EXPECT_EQ(ExeFolder, programs) << "whatever error an earlier call left behind";
    EXPECT_EQ(EngineFolder + SharedDllFolder + GetEngineDllPath(), L"");

    Record(HKEY_LOCAL_MACHINE, L"Vovazer engine", L"C:\\Host\\Engine.dll");
    EXPECT_EQ(GetEngineDllPath(), L"C:\\Host\\CZEngine_x64.dll");
    EXPECT_EQ(EngineFolder, L"C:\\Host\\");
    EXPECT_EQ(SharedDllFolder, L"C:\\Host\\");

    Record(HKEY_LOCAL_MACHINE, L"Shared DLLs", L"C:\\Machine");
    Record(HKEY_CURRENT_USER, L"Shared DLLs", L"");
    EXPECT_EQ(SharedDllFolder, L"C:\\Machine\\");
    Record(HKEY_CURRENT_USER, L"Shared DLLs", L"C:\\User\\");
    EXPECT_EQ(SharedDllFolder, L"C:\\User\\");
}

TEST_F(SharedLibraries, NamesGainTheirEndings) {
    EXPECT_EQ(FindSharedDll(L"Foo.dll", true), L"Foo_x64.dll");
    EXPECT_EQ(FindSharedDll(L"Sub\\Foo", true), L"Foo_x64.dll");
    EXPECT_EQ(FindSharedDll(L"Foo_X64.DLL", true), L"Foo_X64.DLL");
    EXPECT_EQ(FindSharedDll(L"Sub\\Foo", false), L"Sub\\Foo.dll");
}

TEST_F(SharedLibraries, TheFirstFolderThatHoldsTheFileWins) {
    EXPECT_EQ(FindSharedDll(L"Divivuv", true), programs + L"Divivuv_x64.dll");
    Record(HKEY_CURRENT_USER, L"Shared DLLs", L"C:\\Nowhere");
    Record(HKEY_CURRENT_USER, L"Vovazer engine", other + L"Engine.dll");
    EXPECT_EQ(FindSharedDll(L"Divivuv", true), other + L"Divivuv_x64.dll");
    Record(HKEY_CURRENT_USER, L"Shared DLLs", programs);
    EXPECT_EQ(FindSharedDll(L"Divivuv", true), programs + L"Divivuv_x64.dll");
}

TEST_F(SharedLibraries, TheWorkingDirectoryIsNotOneOfTheFolders) {
    wchar_t previous[MAX_PATH];
    GetCurrentDirectoryW(MAX_PATH, previous);
    const ScopeExit restore([&] { SetCurrentDirectoryW(previous); });
    ASSERT_TRUE(SetCurrentDirectoryW(other.c_str()));
    EXPECT_EQ(FindSharedDll(L"Divivuv", true), programs + L"Divivuv_x64.dll");
}

TEST_F(SharedLibraries, AMissingLibraryGivesNullAndLeavesTheSharedFolderOnTheSearchPath) {
    Record(HKEY_CURRENT_USER, L"Shared DLLs", other);
    EXPECT_EQ(LoadSharedLibrary(L"NoSuchLibrary", true), nullptr);
    wchar_t folder[MAX_PATH];
    GetDllDirectoryW(MAX_PATH, folder);
    EXPECT_EQ(folder, other);
}

}  // namespace
}  // namespace zazodi
