/*
 * Tests text conversion and comparison, the splitting of hints, the parsing of numbers and the
 * taking apart of paths, largely with tables of inputs and expected results. The number test also
 * sets the decimal separator in the shared FormatSettings, through a ScopedValue.
 */
#include "framework/system/text.h"

#include <gtest/gtest.h>

#include "base/scope_exit.h"
#include "framework/system/numbers.h"
#include "framework/system/paths.h"

namespace zazodi {
namespace {

TEST(Text, ConvertsAndComparesBeyondAscii) {
    EXPECT_EQ(ToUtf8(L"\u00E9\U0001F483"), "\xC3\xA9\xF0\x9F\x92\x83");
    EXPECT_EQ(FromUtf8("\xC3\xA9\xF0\x9F\x92\x83"), L"\u00E9\U0001F483");
    // An invalid byte becomes the replacement character, and the text around it survives.
    EXPECT_EQ(FromUtf8("a\xFFz"), L"a\uFFFDz");
    EXPECT_EQ(FromUtf8({}), L"");
    EXPECT_EQ(UpperCase(L"\u00E9t\u00E9"), L"\u00C9T\u00C9");
    EXPECT_TRUE(SameText(L"\u00C9T\u00C9", L"\u00E9t\u00E9"));
    EXPECT_FALSE(SameText(L"ete", L"\u00E9t\u00E9"));
}

TEST(Text, SplitsHintsAtTheFirstBar) {
    const wchar_t* const cases[][3] = {
        {L"a|b|c", L"a", L"b|c"}, {L"|b", L"", L"b"}, {L"a|", L"a", L""}, {L"a", L"a", L"a"}};
    // Without a bar the whole text serves as both hints; with one, either side may be empty.
    for (const auto& [hint, short_hint, long_hint] : cases) {
        EXPECT_EQ(GetShortHint(hint), short_hint);
        EXPECT_EQ(GetLongHint(hint), long_hint);
    }
}

TEST(Numbers, AreReadWholeOrNotAtAll) {
    EXPECT_EQ(TryStrToInt(L" +42 "), 42);
    EXPECT_EQ(TryStrToInt(L"-2147483648"), INT_MIN);
    // The last text is one more than INT_MAX and must be refused, not wrapped.
    for (const wchar_t* text : {L"", L"+", L"+-1", L"1x", L"1.0", L"2147483648"})
        EXPECT_EQ(TryStrToInt(text), std::nullopt) << text;
    EXPECT_EQ(TryStrToFloat(L"-1.5e1"), -15.0);
    for (const wchar_t* text : {L".", L"1,5", L"1.2.3", L"inf", L"nan", L"1e999"})
        EXPECT_EQ(TryStrToFloat(text), std::nullopt) << text;

    // From here the comma is the separator, and the dot that was accepted above is refused.
    const ScopedValue comma(FormatSettings.DecimalSeparator, L',');
    EXPECT_EQ(TryStrToFloat(L"1,5"), 1.5);
    EXPECT_EQ(TryStrToFloat(L"1.5"), std::nullopt);
    EXPECT_EQ(IntToHex(0xA0B1C), L"000A0B1C");
}

TEST(Paths, ComeApartAtTheLastDelimiterAndTheLastDotBehindIt) {
    const wchar_t* const cases[][6] = {
        {L"C:\\a\\b.x.png", L"C:\\a\\", L"C:\\a", L"b.x.png", L".png", L"C:\\a\\b.x.txt"},
        {L"C:\\a.d/b", L"C:\\a.d/", L"C:\\a.d", L"b", L"", L"C:\\a.d/b.txt"},
        {L"C:\\b.", L"C:\\", L"C:\\", L"b.", L".", L"C:\\b.txt"},
        {L"C:b", L"C:", L"C:", L"b", L"", L"C:b.txt"},
        {L"", L"", L"", L"", L"", L".txt"}};
    for (const auto& [path, folder, dir, name, extension, changed] : cases) {
        EXPECT_EQ(ExtractFilePath(path), folder);
        EXPECT_EQ(ExtractFileDir(path), dir);
        EXPECT_EQ(ExtractFileName(path), name);
        EXPECT_EQ(ExtractFileExt(path), extension);
        EXPECT_EQ(ChangeFileExt(path, L".txt"), changed);
    }
}

}  // namespace
}  // namespace zazodi
