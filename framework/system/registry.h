#pragma once

#include <string>
#include <vector>

#include "base/handles.h"

namespace zazodi {

enum class TRegistryView { Native, Wow32 };

// One registry key, opened for reading. A key that cannot be opened behaves as one without values.
class TRegistry {
public:
    TRegistry(HKEY root, const std::wstring& key, TRegistryView view = TRegistryView::Native);

    // In the registry's own order.
    std::vector<std::wstring> GetValueNames() const;
    // Empty when the value is missing or is no text.
    std::wstring ReadString(const std::wstring& name) const;
    // A DWORD, or a decimal number stored as text.
    int ReadInteger(const std::wstring& name, int fallback) const;

private:
    UniqueHandle<HKEY, RegCloseKey> key_;
};

}  // namespace zazodi
