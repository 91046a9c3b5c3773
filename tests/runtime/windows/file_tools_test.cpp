/*
 * Checks path comparison and folder lookup against the real file system, with one folder made for
 * the test and other paths that lead nowhere.
 */
#include "runtime/windows/file_tools.h"

#include <gtest/gtest.h>

#include "base/scope_exit.h"
#include "base/win32.h"
#include "framework/system/text.h"

#include <shlobj.h>

namespace zazodi {
namespace {

TEST(FileTools, SamePathSeesThroughSpellingButTellsMissingPathsApart) {
    const std::wstring folder = GetTempFolder() + L"A folder with a long name";
    CreateDirectoryW(folder.c_str(), nullptr);
    // Runs on any way out, including the early return of the ASSERT below.
    const ScopeExit remove([&] { RemoveDirectoryW(folder.c_str()); });
    wchar_t short_form[MAX_PATH];
    ASSERT_GT(GetShortPathNameW(folder.c_str(), short_form, MAX_PATH), 0u);

    EXPECT_TRUE(SamePath(UpperCase(folder) + L"\\", folder));
    EXPECT_TRUE(SamePath(short_form, folder));
    EXPECT_FALSE(SamePath(GetTempFolder(), folder));
    EXPECT_FALSE(SamePath(L"c:\\missing\\a", L"c:\\missing\\b"));
    // Case and a trailing backslash do not count, even where no folder exists to be looked up.
    EXPECT_TRUE(SamePath(L"c:\\missing\\a", L"C:\\Missing\\A\\"));
    // The folder exists, yet it is not a file.
    EXPECT_FALSE(SafeFileExists(folder));
}

TEST(FileTools, SpecialFoldersEndInABackslashAndFallBackToTheTemporaryOne) {
    EXPECT_TRUE(SafeFileExists(GetSpecialFolder(CSIDL_SYSTEM) + L"user32.dll"));
    EXPECT_EQ(GetSpecialFolder(0xFE), GetTempFolder());
    EXPECT_TRUE(GetTempFolder().ends_with(L'\\'));
}

}  // namespace
}  // namespace zazodi
