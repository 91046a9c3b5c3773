#include "runtime/tools/string_tools.h"

#include "base/numeric.h"

namespace zazodi {

void IncludeTrailingSlash(std::wstring& path) {
    if (!path.empty() && !path.ends_with(L'\\'))
        path += L'\\';
}

void ExcludeTrailingSlash(std::wstring& path) {
    if (path.ends_with(L'\\'))
        path.pop_back();
}

std::wstring PercentText(double fraction) {
    return std::to_wstring(Round64(fraction * 100)) + L'%';
}

}  // namespace zazodi
