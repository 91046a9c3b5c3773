#pragma once

#include <string>

#include "forms/memo/memo_options.h"

namespace zazodi {

// What a memo shows for its text, and the way between positions in the two.
class TDisplayText {
public:
    TDisplayText() = default;
    // Masks a password, and marks the decimal separator of a number.
    TDisplayText(const std::wstring& text, TQuickMemoOptions options);

    const std::wstring& Shown() const { return shown_; }
    // Shows any other text. Positions move with the present one if it is part of the new one, and else stay.
    void Substitute(std::wstring shown);

    // Both answer a position that exists, whatever they are given.
    int ToShown(int text_pos) const;
    int ToText(int shown_pos) const;

private:
    std::wstring shown_;
    int text_length_ = 0;
    // The position in the text at which a mark was put in; the text's length without one.
    int mark_ = 0;
    int offset_ = 0;
};

// A star where the interface font has one.
wchar_t PasswordChar();

}  // namespace zazodi
