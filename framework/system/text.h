#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zazodi {

// Malformed input is converted with replacement characters.
std::string ToUtf8(std::wstring_view text);
std::wstring FromUtf8(std::string_view bytes);
std::string ToAnsi(std::wstring_view text);
std::wstring FromAnsi(std::string_view bytes);

// The contents of a text file: by its byte-order mark, else as UTF-8 when that is valid, else in the ANSI code page.
std::wstring DecodeTextFile(std::string_view bytes);

// These three know the letters of every script.
std::wstring UpperCase(std::wstring_view text);
std::wstring LowerCase(std::wstring_view text);
bool SameText(std::wstring_view a, std::wstring_view b);

// The user's alphabetical order, ignoring case: negative, zero or positive.
int CompareText(std::wstring_view a, std::wstring_view b);

// Without leading and trailing spaces and control characters.
std::wstring Trim(std::wstring_view text);

std::wstring ReplaceAll(std::wstring_view text, std::wstring_view pattern, std::wstring_view replacement);

// Every piece between separators, empty ones included.
std::vector<std::wstring> SplitText(std::wstring_view text, wchar_t separator);

// A hint reads "short|long". Without a bar, both parts are the whole text.
std::wstring GetShortHint(std::wstring_view hint);
std::wstring GetLongHint(std::wstring_view hint);

// What Windows says about an error code.
std::wstring SysErrorMessage(unsigned long code);

}  // namespace zazodi
