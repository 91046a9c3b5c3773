#pragma once

#include <string>
#include <string_view>

namespace zazodi {

// The first element that equals `text` exactly, or -1.
template <typename Strings>
int IndexOfString(std::wstring_view text, const Strings& strings) {
    int index = 0;
    for (const auto& candidate : strings) {
        if (text == candidate)
            return index;
        ++index;
    }
    return -1;
}

// Both leave an empty path empty.
void IncludeTrailingSlash(std::wstring& path);
void ExcludeTrailingSlash(std::wstring& path);

// 0.25 gives "25%".
std::wstring PercentText(double fraction);

}  // namespace zazodi
