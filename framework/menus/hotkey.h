#pragma once

#include <string>
#include <string_view>

// In a caption "&" marks the next character as the hot key, and "&&" stands for an ampersand.
namespace zazodi {

// The marked character, or 0.
wchar_t GetHotkey(std::wstring_view caption);

// Whether `key` is the caption's hot key, ignoring case.
bool IsAccel(wchar_t key, std::wstring_view caption);

// Marks the first letter or digit of the caption that is not in `taken`, if there is one, and adds it there.
void AssignHotkey(std::wstring& caption, std::wstring& taken);

}  // namespace zazodi
