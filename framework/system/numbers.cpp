/*
 * Reads numbers from text with std::from_chars, which ignores the locale, so a float's decimal
 * separator is first turned into a point.
 */
#include "framework/system/numbers.h"

#include <charconv>
#include <cmath>

#include "framework/system/text.h"

namespace zazodi {

TFormatSettings FormatSettings;

namespace {

template <typename Number>
std::optional<Number> Parse(std::wstring_view text) {
    const std::string digits = ToUtf8(Trim(text));
    // from_chars takes a minus but no plus, so a plus is stepped over here; "+-5" keeps its plus
    // and fails.
    const bool has_plus = digits.starts_with('+') && !digits.starts_with("+-");
    const char* end = digits.data() + digits.size();
    Number value{};
    const auto [stop, error] = std::from_chars(digits.data() + has_plus, end, value);
    // Leftover characters, as in "12a", make the whole text invalid.
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

}  // namespace

std::optional<int> TryStrToInt(std::wstring_view text) {
    return Parse<int>(text);
}

std::optional<double> TryStrToFloat(std::wstring_view text) {
    const wchar_t separator = FormatSettings.DecimalSeparator;
    // With a comma as separator, "1.5" must not pass as a number.
    if (separator != L'.' && text.find(L'.') != text.npos)
        return std::nullopt;
    const auto value = Parse<double>(ReplaceAll(text, {&separator, 1}, L"."));
    // from_chars also accepts "inf" and "nan".
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::wstring IntToHex(std::uint32_t value) {
    std::wstring text(8, L'0');
    // Fills from the right over the zeros: 0x2F writes F, then 2, giving 0000002F.
    for (auto digit = text.rbegin(); value != 0; value >>= 4)
        *digit++ = L"0123456789ABCDEF"[value & 0xF];
    return text;
}

}  // namespace zazodi
