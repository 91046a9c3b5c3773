#pragma once

#include <string>
#include <string_view>

// The memo's text and the places in it. A position lies between two characters, from 0 to the length.
namespace zazodi {

struct TTextRange {
    int Start = 0;
    int End = 0;

    int Length() const { return End - Start; }
    bool Empty() const { return End <= Start; }
    friend bool operator==(const TTextRange&, const TTextRange&) = default;
};

// Everything that Undo brings back.
struct TQuickMemoStrings {
    static constexpr int kNoSelection = -1;

    // Each line break is one CR.
    std::wstring Text;
    int Caret = 0;
    // Where the selection began and where it has got to, so it may run backwards.
    int SelStart = kNoSelection;
    int SelEnd = kNoSelection;

    int Length() const { return static_cast<int>(Text.size()); }
    bool HasSelection() const { return SelStart != SelEnd; }
    // In order; without a selection, the empty range at the caret.
    TTextRange Selection() const;
    // The end that stays when the selection is extended.
    int Anchor() const { return HasSelection() ? SelStart : Caret; }

    // Both ends are kept within the text.
    void Select(int anchor, int caret);
    // Then cuts the text to `max_length`. The caret ends up behind the new text, and nothing is selected.
    void Replace(TTextRange range, std::wstring_view text, int max_length);
};

// Makes each line break a CR, or a space for a single line.
std::wstring NormalizeLineBreaks(std::wstring_view text, bool single_line);
// Makes each CR the CR LF that other programs expect.
std::wstring ExpandLineBreaks(std::wstring_view text);

// The nearest position, at or before this one, that is in the text and splits no surrogate pair.
int ClampToCharacter(std::wstring_view text, int pos);
int PreviousCharacter(std::wstring_view text, int pos);
int NextCharacter(std::wstring_view text, int pos);

int PreviousWordStart(std::wstring_view text, int pos);
// Stops at the end of each line too.
int NextWordStart(std::wstring_view text, int pos);
int NextWordEnd(std::wstring_view text, int pos);

// A word, with what separates it from the next one in its line.
TTextRange WordAround(std::wstring_view text, int pos);
// From one CR to the next, without either.
TTextRange LineAround(std::wstring_view text, int pos);

}  // namespace zazodi
