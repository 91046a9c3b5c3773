#pragma once

#include <string>
#include <string_view>

#include "base/win32.h"

// The host stands for another maker's program, so it shares no code with the plug-in's layers.
namespace zazodi::host {

inline std::string Narrow(std::wstring_view text) {
    std::string bytes(text.size() * 3, '\0');
    bytes.resize(
        WideCharToMultiByte(CP_UTF8, 0, text.data(), text.size(), bytes.data(), bytes.size(), nullptr, nullptr));
    return bytes;
}

inline std::wstring Widen(std::string_view bytes) {
    std::wstring text(bytes.size(), L'\0');
    text.resize(MultiByteToWideChar(CP_UTF8, 0, bytes.data(), bytes.size(), text.data(), text.size()));
    return text;
}

}  // namespace zazodi::host
