#include "forms/memo/memo_strings.h"

#include <algorithm>

#include "base/win32.h"

namespace zazodi {
namespace {

constexpr wchar_t kMultiplicationSign = 0xD7;
constexpr wchar_t kDivisionSign = 0xF7;

// A digit, or a letter of Latin-1 in either case and with any accent.
bool IsWordCharacter(wchar_t c) {
    if (c >= 0xC0 && c <= 0xFF)
        return c != kMultiplicationSign && c != kDivisionSign;
    return (c >= L'0' && c <= L'9') || (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z');
}

bool IsOutsideWord(wchar_t c) {
    return !IsWordCharacter(c);
}

bool IsWithinLine(wchar_t c) {
    return c != L'\r';
}

bool IsGapWithinLine(wchar_t c) {
    return IsOutsideWord(c) && IsWithinLine(c);
}

int LengthOf(std::wstring_view text) {
    return static_cast<int>(text.size());
}

int SkipBack(std::wstring_view text, int pos, bool (*skipped)(wchar_t)) {
    while (pos > 0 && skipped(text[pos - 1]))
        --pos;
    return pos;
}

int SkipOn(std::wstring_view text, int pos, bool (*skipped)(wchar_t)) {
    while (pos < LengthOf(text) && skipped(text[pos]))
        ++pos;
    return pos;
}

bool SplitsPair(std::wstring_view text, int pos) {
    return pos > 0 && pos < LengthOf(text) && IS_SURROGATE_PAIR(text[pos - 1], text[pos]);
}

}  // namespace

TTextRange TQuickMemoStrings::Selection() const {
    return HasSelection() ? TTextRange{std::min(SelStart, SelEnd), std::max(SelStart, SelEnd)}
                          : TTextRange{Caret, Caret};
}

void TQuickMemoStrings::Select(int anchor, int caret) {
    SelStart = ClampToCharacter(Text, anchor);
    SelEnd = Caret = ClampToCharacter(Text, caret);
    if (SelStart == SelEnd)
        SelStart = SelEnd = kNoSelection;
}

void TQuickMemoStrings::Replace(TTextRange range, std::wstring_view text, int max_length) {
    Text.replace(range.Start, range.Length(), text);
    if (!text.empty())
        Text.resize(std::max(ClampToCharacter(Text, max_length), NextCharacter(Text, 0)));
    const int behind = range.Start + LengthOf(text);
    Select(behind, behind);
}

std::wstring NormalizeLineBreaks(std::wstring_view text, bool single_line) {
    std::wstring normal;
    normal.reserve(text.size());
    wchar_t previous = 0;
    for (const wchar_t c : text) {
        if (c != L'\r' && c != L'\n')
            normal += c;
        else if (c == L'\r' || previous != L'\r')
            normal += single_line ? L' ' : L'\r';
        previous = c;
    }
    return normal;
}

std::wstring ExpandLineBreaks(std::wstring_view text) {
    std::wstring expanded;
    expanded.reserve(text.size());
    for (const wchar_t c : text) {
        expanded += c;
        if (c == L'\r')
            expanded += L'\n';
    }
    return expanded;
}

int ClampToCharacter(std::wstring_view text, int pos) {
    return SplitsPair(text, pos) ? pos - 1 : std::clamp(pos, 0, LengthOf(text));
}

int PreviousCharacter(std::wstring_view text, int pos) {
    return ClampToCharacter(text, pos - 1);
}

int NextCharacter(std::wstring_view text, int pos) {
    return ClampToCharacter(text, pos + (SplitsPair(text, pos + 1) ? 2 : 1));
}

int PreviousWordStart(std::wstring_view text, int pos) {
    return SkipBack(text, SkipBack(text, pos, IsOutsideWord), IsWordCharacter);
}

int NextWordStart(std::wstring_view text, int pos) {
    // Starting from the character before the caret keeps the end of a word from skipping the next one.
    const int start = SkipOn(text, NextWordEnd(text, std::max(pos - 1, 0)), IsGapWithinLine);
    return std::max(start, NextCharacter(text, pos));
}

int NextWordEnd(std::wstring_view text, int pos) {
    return SkipOn(text, SkipOn(text, pos, IsOutsideWord), IsWordCharacter);
}

TTextRange WordAround(std::wstring_view text, int pos) {
    const bool at_word = SkipOn(text, pos, IsWordCharacter) > pos;
    const int start = SkipBack(text, at_word ? pos : SkipBack(text, pos, IsGapWithinLine), IsWordCharacter);
    return {start, SkipOn(text, SkipOn(text, start, IsWordCharacter), IsGapWithinLine)};
}

TTextRange LineAround(std::wstring_view text, int pos) {
    return {SkipBack(text, pos, IsWithinLine), SkipOn(text, pos, IsWithinLine)};
}

}  // namespace zazodi
