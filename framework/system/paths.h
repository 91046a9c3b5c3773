#pragma once

#include <string>
#include <string_view>

// Operations on the text of a path; none of them touches the disk.
namespace zazodi {

// The folder part with its trailing backslash; empty for a bare name.
std::wstring ExtractFilePath(std::wstring_view path);
// The folder part without a trailing backslash, unless it is a root.
std::wstring ExtractFileDir(std::wstring_view path);
std::wstring ExtractFileName(std::wstring_view path);
// With its dot; empty when the name has none.
std::wstring ExtractFileExt(std::wstring_view path);
// `extension` takes the place of the old one and of its dot.
std::wstring ChangeFileExt(std::wstring_view path, std::wstring_view extension);

}  // namespace zazodi
