/*
 * Turns the stored text into what the memo shows, and converts positions between the two. The
 * constructor masks a password or puts a mark before a number's decimal separator, and Substitute
 * may then set the result inside a longer string. Both conversions rest on what these leave
 * behind: a constant offset and one extra place behind the mark.
 */
#include "forms/memo/display_text.h"

#include <algorithm>

#include "framework/system/numbers.h"
#include "runtime/windows/windows_tools.h"

namespace zazodi {
namespace {

constexpr wchar_t kStar = 0x2605;
constexpr wchar_t kDecimalMark = 0xE5A0;

}  // namespace

TDisplayText::TDisplayText(const std::wstring& text, TQuickMemoOptions options)
    : shown_(text), text_length_(static_cast<int>(text.size())), mark_(text_length_) {
    if (options.Has(qmPassword))
        std::ranges::replace_if(
            shown_, [](wchar_t c) { return c > L' '; }, PasswordChar());
    if (!options.HasAll({qmNumerical, qmSingleLine}) || !TryStrToFloat(shown_))
        return;
    if (const auto separator = shown_.find(FormatSettings.DecimalSeparator); separator != std::wstring::npos) {
        mark_ = static_cast<int>(separator);
        shown_.insert(separator, 1, kDecimalMark);
    }
}

void TDisplayText::Substitute(std::wstring shown) {
    // Searched before the old string is replaced. The offset adds up, because an earlier one lies
    // within the string that is looked for.
    if (const auto start = shown.find(shown_); start != std::wstring::npos)
        offset_ += static_cast<int>(start);
    shown_ = std::move(shown);
}

int TDisplayText::ToShown(int text_pos) const {
    const int pos = std::clamp(text_pos, 0, text_length_);
    // With 3.14 the mark goes in at 1, so text position 1 stays 1 and 2 becomes 3; ToText turns 3
    // back into 2.
    return std::min(offset_ + pos + (pos > mark_ ? 1 : 0), static_cast<int>(shown_.size()));
}

int TDisplayText::ToText(int shown_pos) const {
    const int pos = std::max(shown_pos, offset_) - offset_;
    return std::min(pos - (pos > mark_ ? 1 : 0), text_length_);
}

wchar_t PasswordChar() {
    return std::wstring_view(UIFontFace) == L"segoeui" ? kStar : L'*';
}

}  // namespace zazodi
