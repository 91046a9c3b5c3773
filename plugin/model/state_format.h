#pragma once

// The bytes that the host keeps in its project for one instance. Little-endian, without alignment:
//
//     int32      version
//     int32 x 7  parameters
//     int32      reflection
//     byte x 4   options
//     string     sprite sheet (from version 2 on)

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "plugin/model/parameters.h"

namespace zazodi {

struct TPlugState {
    std::array<std::int32_t, kParamCount> Params{};
    std::int32_t Reflect = 0;
    bool Sync = false;
    bool Clickable = false;
    bool OnDesktop = false;
    bool StayOnTop = false;
    // UTF-8; empty for the default sheet.
    std::string SheetPath;

    friend bool operator==(const TPlugState&, const TPlugState&) = default;
};

using TStateWriter = std::function<void(const void* bytes, std::size_t count)>;
// Leaves alone what it cannot fill, so a state that ends early reads as zeros.
using TStateReader = std::function<void(void* bytes, std::size_t count)>;

void WriteState(const TStateWriter& write, const TPlugState& state);
TPlugState ReadState(const TStateReader& read);

// A length of one byte, or 255 and a length of 32 bits; then the text.
void WriteStateString(const TStateWriter& write, std::string_view text);
// Drops control characters from the end. A length that no path can have gives the empty text.
std::string ReadStateString(const TStateReader& read);

}  // namespace zazodi
