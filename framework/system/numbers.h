#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zazodi {

struct TFormatSettings {
    wchar_t DecimalSeparator = L'.';
    // 0 for none.
    wchar_t ThousandSeparator = L',';
};

extern TFormatSettings FormatSettings;

// Both accept surrounding spaces and a sign, and nothing else beside the number.
std::optional<int> TryStrToInt(std::wstring_view text);
std::optional<double> TryStrToFloat(std::wstring_view text);

// Eight upper-case digits.
std::wstring IntToHex(std::uint32_t value);

}  // namespace zazodi
