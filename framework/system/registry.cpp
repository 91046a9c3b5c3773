/*
 * Opens one key for reading and fetches its values. If opening fails, key_ stays null, the later
 * registry calls fail too, and the readers give their empty or fallback results.
 */
#include "framework/system/registry.h"

#include "framework/system/numbers.h"

namespace zazodi {

TRegistry::TRegistry(HKEY root, const std::wstring& key, TRegistryView view) {
    const REGSAM access = KEY_READ | (view == TRegistryView::Wow32 ? KEY_WOW64_32KEY : 0);
    HKEY opened = nullptr;
    if (RegOpenKeyExW(root, key.c_str(), 0, access, &opened) == ERROR_SUCCESS)
        key_.reset(opened);
}

std::vector<std::wstring> TRegistry::GetValueNames() const {
    constexpr DWORD kLongestName = 16383;
    std::vector<std::wstring> names;
    std::wstring buffer(kLongestName + 1, L'\0');
    for (DWORD index = 0;; ++index) {
        // The call overwrites the length with that of the name found, so it must be reset to the
        // full room, terminator included, on each round.
        DWORD length = kLongestName + 1;
        if (RegEnumValueW(key_.get(), index, buffer.data(), &length, nullptr, nullptr, nullptr, nullptr) !=
            ERROR_SUCCESS)
            return names;
        names.push_back(buffer.substr(0, length));
    }
}

std::wstring TRegistry::ReadString(const std::wstring& name) const {
    const auto read = [&](void* data, DWORD& size) {
        constexpr DWORD kAnyText = RRF_RT_REG_SZ | RRF_RT_REG_EXPAND_SZ | RRF_NOEXPAND;
        return RegGetValueW(key_.get(), nullptr, name.c_str(), kAnyText, nullptr, data, &size) == ERROR_SUCCESS;
    };
    DWORD size = 0;
    // The first call only asks for the size, in bytes.
    if (!read(nullptr, size))
        return {};
    std::wstring text(size / sizeof(wchar_t) + 1, L'\0');
    // The second call can still fail, for instance when the value has grown meanwhile. c_str()
    // ends the text at its first terminator, dropping the spare characters.
    return read(text.data(), size) ? text.c_str() : L"";
}

int TRegistry::ReadInteger(const std::wstring& name, int fallback) const {
    int value = 0;
    DWORD size = sizeof value;
    if (RegGetValueW(key_.get(), nullptr, name.c_str(), RRF_RT_REG_DWORD, nullptr, &value, &size) == ERROR_SUCCESS)
        return value;
    // A value that is no DWORD is tried as text, so "12" gives 12; a missing one reads as empty,
    // which is no number, and gives the fallback.
    return TryStrToInt(ReadString(name)).value_or(fallback);
}

}  // namespace zazodi
