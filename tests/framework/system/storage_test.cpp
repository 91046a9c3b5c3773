/*
 * Tests string lists, files and the registry against real files and a real registry key. The
 * expected values pin down the edge cases: how bytes become lines, what a failed stream operation
 * throws, and which default a value of the wrong type gives. File contents come from TTempFile,
 * and the registry test deletes its key when it ends.
 */
#include <gtest/gtest.h>

#include "base/scope_exit.h"
#include "framework/system/errors.h"
#include "framework/system/files.h"
#include "framework/system/paths.h"
#include "framework/system/registry.h"
#include "framework/system/string_list.h"
#include "framework/system/text.h"
#include "tests/support/framework/temp_file.h"

namespace zazodi::test {
namespace {

using namespace std::string_view_literals;
using Lines = std::vector<std::wstring>;

Lines LinesOf(const TStringList& list) {
    return {list.begin(), list.end()};
}

TEST(StringList, LoadsEveryEncodingAndLineEnding) {
    // A line end closes a line and opens none, so a lone line feed is one empty line. In the
    // fourth case the carriage return after the line feed ends a second, empty line. Bytes that
    // are not valid UTF-8 are read as ANSI, and the odd last byte of the UTF-16 text is dropped.
    // The sv suffix keeps the embedded zeros.
    const std::pair<std::string_view, Lines> cases[] = {
        {"", {}},
        {"\n", {L""}},
        {"a\r\nb\rc\n\r\nd", {L"a", L"b", L"c", L"", L"d"}},
        {"a\n\rb\r\n", {L"a", L"", L"b"}},
        {"\xEF\xBB\xBF\xC3\xA9", {L"\u00E9"}},
        {"\xC3\xA9", {L"\u00E9"}},
        {"\xE9t", {FromAnsi("\xE9t")}},
        {"\xFF\xFE\xAC\x20\n\0z\0"sv, {L"\u20AC", L"z"}},
        {"\xFE\xFF\x20\xAC\0\n\0z!"sv, {L"\u20AC", L"z"}},
    };
    for (const auto& [bytes, lines] : cases) {
        // The old line must be gone after loading, even when the file is empty.
        TStringList list{L"old"};
        list.LoadFromFile(TTempFile(L"names.txt", bytes).Path());
        EXPECT_EQ(LinesOf(list), lines) << bytes;
    }
}

TEST(StringList, SortsStablyWithItsObjectsAndReportsOneChange) {
    TStringList list;
    // Each line carries its original index as its object, which shows after sorting where it came
    // from: B keeps 3 and stays behind b, its equal without case.
    for (const wchar_t* line : {L"b", L"C", L"", L"B", L"a"})
        list.Add(line, list.Count());
    int changes = 0;
    list.OnChange = [&] { ++changes; };
    // Clearing a copy must not reach the handler of the original, so the one change counted below
    // is the sort.
    TStringList(list).Clear();
    list.Sort();
    EXPECT_EQ(LinesOf(list), (Lines{L"", L"a", L"b", L"B", L"C"}));
    EXPECT_EQ(list.Objects(3), 3);
    EXPECT_EQ(list.Objects(4), 1);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(list.IndexOf(L"c"), 4);
    EXPECT_THROW(list[5], EListError);
    EXPECT_THROW(list.Delete(-1), EListError);
}

TEST(Files, AreToldFromFoldersAndNamedInErrors) {
    const TTempFile file(L"here.bin", "abcdef");
    const std::wstring folder = ExtractFilePath(file.Path());
    EXPECT_TRUE(FileExists(file.Path()) && DirectoryExists(folder));
    EXPECT_FALSE(FileExists(folder) || DirectoryExists(file.Path()) || FileExists(L""));

    TFileStream stream(file.Path(), fmOpenRead);
    stream.SetPosition(4);
    // Two bytes remain behind position 4, more than the limit of 1. The refusal must leave the
    // position alone, because the next call still reads both.
    EXPECT_THROW(stream.ReadToEnd(1), EStreamError);
    EXPECT_EQ(stream.ReadToEnd(2), (std::vector<std::uint8_t>{'e', 'f'}));
    char byte = 0;
    EXPECT_THROW(stream.ReadBuffer(&byte, 1), EReadError);
    EXPECT_THROW(stream.WriteBuffer(&byte, 1), EWriteError);
    try {
        // The stream above is still open for reading, so creating the file anew has to fail, with
        // the path in the message.
        TFileStream(file.Path(), fmCreate);
        ADD_FAILURE() << "a file being read must not be replaced";
    } catch (const EFileStreamError& error) {
        EXPECT_NE(error.Message().find(file.Path()), std::wstring::npos);
    }
}

TEST(Registry, ReadsTextsAndBothKindsOfInteger) {
    const std::wstring path = L"Software\\ZazodiRegistryTest";
    // Declared before the keys below, so it runs after they are destroyed.
    const ScopeExit remove([&] { RegDeleteKeyW(HKEY_CURRENT_USER, path.c_str()); });
    // The size is in bytes and includes the terminating zero: three digits and the zero make 8.
    const auto set = [&](const wchar_t* name, DWORD type, const void* data, DWORD size) {
        RegSetKeyValueW(HKEY_CURRENT_USER, path.c_str(), name, type, data, size);
    };
    const int minus_two = -2;
    set(L"dword", REG_DWORD, &minus_two, sizeof minus_two);
    set(L"number", REG_SZ, L"144", 8);
    set(L"word", REG_EXPAND_SZ, L"%TEMP%", 14);

    const TRegistry key(HKEY_CURRENT_USER, path);
    // Text that is no number gives the default 7, a variable comes back unexpanded, and an integer
    // read as text gives an empty string.
    EXPECT_EQ(key.GetValueNames(), (Lines{L"dword", L"number", L"word"}));
    EXPECT_EQ(key.ReadInteger(L"dword", 7), -2);
    EXPECT_EQ(key.ReadInteger(L"number", 7), 144);
    EXPECT_EQ(key.ReadInteger(L"word", 7), 7);
    EXPECT_EQ(key.ReadString(L"word"), L"%TEMP%");
    EXPECT_EQ(key.ReadString(L"dword"), L"");

    // A key that does not exist acts like an empty one and does not throw.
    const TRegistry missing(HKEY_CURRENT_USER, path + L"\\None");
    EXPECT_EQ(missing.ReadInteger(L"dword", 7), 7);
    EXPECT_TRUE(missing.GetValueNames().empty());
}

}  // namespace
}  // namespace zazodi::test
