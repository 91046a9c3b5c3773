/*
 * Lays out text, for the most part in Open Sans at 16 pixels, and checks the rectangle and
 * character positions that TestFont::Run brings back. Expected numbers are worked out from font
 * units, so widths are counted in digits and spaces. Run refills the positions on each call, so
 * they must be read before the next one. No surface is passed, so nothing is drawn.
 */
#include <gtest/gtest.h>

#include "tests/companions/fonts/test_font.h"

namespace zazodi::test {
namespace {

// Open Sans at 16 pixels, from the font's own tables: its lines are 22 high with the baseline at 17, and its
// capitals 12 high.
constexpr double kUnit = 16.0 / 2048;
constexpr double kDigit = 1171 * kUnit;
constexpr double kSpace = 532 * kUnit;
constexpr double kLine = 22;

// The characters that take room, with "/" between lines.
std::wstring Shown(const TestFont& font, const std::wstring& text) {
    std::wstring shown;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A break is seen as a change of Y, wherever it came from: a break character or wrapping.
        if (i > 0 && font.positions[i].Y != font.positions[i - 1].Y)
            shown += L'/';
        if (font.positions[i].Right > font.positions[i].Left)
            shown += text[i];
    }
    return shown;
}

TEST(TextLayout, Alignment) {
    const struct {
        TQFFlags flags;
        double left, top;
    } cases[] = {{QFL_Left | QFL_Top, 10, 20},
                 {QFL_Right | QFL_Bottom, 110 - 2 * kDigit, 60 - kLine},
                 {QFL_HCenter | QFL_VCenter, 60 - kDigit, 40 - kLine / 2},
                 {QFL_Baseline, 10, 20 - 17},
                 {QFL_VCenterUpper, 10, 40 + 12 / 2 - 17}};
    // Two digits are 18.3 wide, so centring starts them at 60 - 9.15 = 50.85. With
    // QFL_VCenterUpper the capitals, 34 to 46, are centred on 40, which puts the line's top at 46
    // - 17 = 29.
    TestFont font;
    for (const auto& c : cases) {
        // The final line break must not pull the text off centre.
        EXPECT_EQ(font.Run(L"12\r", {10, 20, 110, 60}, c.flags | QFL_Bounds),
                  (TRectF{c.left, c.top, c.left + 2 * kDigit, c.top + kLine}))
            << c.flags;
    }
    const TRectF ink = font.Run(L"_", {10, 20, 110, 60}, QFL_VCenterGlyph | QFL_InkBounds);
    EXPECT_NEAR((ink.Top + ink.Bottom) / 2, 40, 0.5);
    // Empty text still has the height of a line, and without QFL_Bounds the rectangle comes back
    // as it was given.
    EXPECT_EQ(font.Run(L"", {10, 20, 110, 60}, QFL_Bounds), (TRectF{10, 20, 10, 20 + kLine}));
    EXPECT_EQ(font.Run(L"12", {10, 20, 110, 60}, 0), (TRectF{10, 20, 110, 60}));
}

TEST(TextLayout, EdgesOfAlignedText) {
    TestFont font;
    const TRectF r{0, 0, 100, 30};
    // The ink of J reaches left of its origin; QFL_KeepInside moves the text until the ink fits.
    EXPECT_LT(font.Run(L"J", r, QFL_BothBounds).Left, -1);
    EXPECT_GE(font.Run(L"J", r, QFL_BothBounds | QFL_KeepInside).Left, 0);
    EXPECT_GT(font.Run(L"f", r, QFL_Right | QFL_InkBounds).Right, 100);
    EXPECT_LE(font.Run(L"f", r, QFL_Right | QFL_InkBounds | QFL_KeepInside).Right, 100);
    // A trailing space does not count for right alignment unless QFL_Editing is set, where it
    // moves the digit 4.16 further left.
    EXPECT_EQ(font.Run(L"1 ", r, QFL_Right | QFL_Bounds).Left, 100 - kDigit);
    EXPECT_EQ(font.Run(L"1 ", r, QFL_Right | QFL_Bounds | QFL_Editing).Left, 100 - kDigit - kSpace);
    EXPECT_LT(font.Width(L"To"), font.Width(L"T") + font.Width(L"o") - 1);
}

// With room for 6 digits the ellipsis leaves 4.63, so 4 digits stay. In the backslash case the
// last part takes 4.64 and the ellipsis 1.37, which leaves 1.09 of 7.1 for one digit in front.
// Trailing spaces may hang over a line's end: 345 with three spaces is 4.35 wide in a room of 4.
TEST(TextLayout, BreakingAndShortening) {
    // An ellipsis is 1.37 digits wide, a space 0.45, a hyphen 0.56 and a backslash 0.64.
    const struct {
        const wchar_t* text;
        TQFFlags flags;
        double room_in_digits;
        const wchar_t* shown;
    } cases[] = {{L"12\r34\n56\r\n78", 0, 1, L"12/34/56/78"},
                 {L"12 345   6", QFL_WordBreak, 4, L"12 /345   /6"},
                 {L"12-345", QFL_WordBreak, 4, L"12-/345"},
                 {L"1 234567", QFL_WordBreak, 4, L"1 /2345/67"},
                 {L"12 345", QFL_CharBreak, 4, L"12 3/45"},
                 {L"123", QFL_CharBreak, -5, L"1/2/3"},
                 {L"12345", QFL_EndEllipsis, 5, L"12345"},
                 {L"123456789", QFL_EndEllipsis, 6, L"1234"},
                 {L"123456789", QFL_StartEllipsis, 6, L"6789"},
                 {L"123456789", QFL_MidEllipsis, 6, L"1289"},
                 {L"12345\\6789", QFL_MidEllipsis, 7.1, L"1\\6789"},
                 {L"1", QFL_EndEllipsis, 0.5, L"1"},
                 {L"1 234567", QFL_WordBreak | QFL_EndEllipsis, 4, L"1 /23"},
                 {L"&1&&2\uE5A0&", 0, 9, L"1&2&"},
                 {L"&1&&2", QFL_NoPrefix, 9, L"&1&&2"}};
    TestFont font;
    for (const auto& c : cases) {
        font.Run(c.text, {0, 0, c.room_in_digits * kDigit, 100}, c.flags);
        EXPECT_EQ(Shown(font, c.text), c.shown) << c.text << ' ' << c.flags;
    }
}

TEST(TextLayout, AShortenedLineFits) {
    TestFont font;
    font.request.XSpacing = 1.5;
    for (const TQFFlags flags : {QFL_EndEllipsis, QFL_StartEllipsis, QFL_MidEllipsis}) {
        // Starts at 16, as the ellipsis alone needs about 12.5.
        for (double room = 16; room < 200; room += 0.7)
            ASSERT_LE(font.Run(L"C:\\To Wave\\AVA, P.T.png", {0, 0, room, 20}, flags | QFL_Bounds).Right, room + 0.02);
    }
}

TEST(TextLayout, FillingTheWidth) {
    TestFont font;
    // Three digits leave 12.6 of 40, or 6.3 for each of two gaps; in 400 the gaps stop at
    // MaxXSpacing, 8.
    EXPECT_NEAR(font.Run(L"123", {0, 0, 40, 20}, QFL_FillWidth | QFL_Bounds).Right, 40, 1e-9);
    EXPECT_EQ(font.Run(L"123", {0, 0, 400, 20}, QFL_FillWidth | QFL_Bounds).Right, 3 * kDigit + 2 * 8);

    // Here the space in the first line takes up the slack, not the digits; the last line keeps its
    // natural width.
    font.Run(L"12 34 56 7", {0, 0, 46, 20}, QFL_WordBreak | QFL_FillWidth | QFL_Justify);
    EXPECT_FLOAT_EQ(font.positions[1].Left, kDigit);
    EXPECT_FLOAT_EQ(font.positions[4].Right, 46);
    EXPECT_FLOAT_EQ(font.positions[9].Right, 3 * kDigit + kSpace);
}

TEST(TextLayout, CharacterPositions) {
    TestFont font;
    font.request.XSpacing = 1;
    font.request.YSpacing = 2;
    font.Run(L"12\r\t3\r", {5, 7, 100, 100}, 0);
    // A character's right edge includes the spacing of 1, the tab runs to 32 from the left edge,
    // and a line step is 2 * 22. The last row is the place after the final break, although that
    // empty line is not counted in `lines`.
    const double expected[][3] = {{5, 6 + kDigit, 7},
                                  {6 + kDigit, 6 + 2 * kDigit, 7},
                                  {6 + 2 * kDigit, 6 + 2 * kDigit, 7},
                                  {5, 5 + 32, 7 + 2 * kLine},
                                  {5 + 32, 5 + 32 + kDigit, 7 + 2 * kLine},
                                  {5 + 32 + kDigit, 5 + 32 + kDigit, 7 + 2 * kLine},
                                  {5, 5, 7 + 4 * kLine}};
    EXPECT_EQ(font.lines, 2);
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_FLOAT_EQ(font.positions[i].Left, expected[i][0]) << i;
        EXPECT_FLOAT_EQ(font.positions[i].Right, expected[i][1]) << i;
        EXPECT_FLOAT_EQ(font.positions[i].Y, expected[i][2]) << i;
    }
}

TEST(TextLayout, AGlyphFontCentresItsSquareAndIsNeverShortened) {
    TestFont icons({.Hinting = QFH_Internal, .Options = QFO_GlyphFont}, "RUDaduvuZi.ovfont");
    // The square is 16 wide, so (30 - 16) / 2 = 7 is free on each side.
    for (const TQFFlags centring : {QFL_VCenter, QFL_VCenterUpper})
        EXPECT_EQ(icons.Run(L"r", {0, 0, 30, 30}, QFL_HCenter | centring | QFL_Bounds), (TRectF{7, 7, 23, 23}));
    EXPECT_EQ(icons.Run(L"abc", {0, 0, 20, 30}, QFL_EndEllipsis | QFL_Bounds).Width(), 48);
    EXPECT_EQ(TestFont({.Options = QFO_WebSymbols}).Run(L"a", {}, QFL_Bounds).Height(), 16);
}

}  // namespace
}  // namespace zazodi::test
