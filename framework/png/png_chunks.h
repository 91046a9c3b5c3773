#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

// The container of a PNG file: a signature, then chunks that each have a type and a checksum.
namespace zazodi::png {

using Bytes = std::span<const std::uint8_t>;

inline constexpr std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
inline constexpr std::uint8_t kUnitMetre = 1;

struct Chunk {
    std::string_view type;
    Bytes data;

    // A reader may skip only the chunks whose type starts in lower case.
    bool Critical() const { return (type[0] & 0x20) == 0; }
};

// Raises EInvalidGraphic with "The PNG image " and then `fault`.
[[noreturn]] void Reject(const wchar_t* fault);

inline std::uint32_t ReadBigEndian(Bytes bytes) {
    std::uint32_t value = 0;
    for (const std::uint8_t byte : bytes)
        value = value << 8 | byte;
    return value;
}

void AppendBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value);

// Takes a chunk off the front of `rest`, checking its length and its checksum.
Chunk TakeChunk(Bytes& rest);
void AppendChunk(std::vector<std::uint8_t>& file, const Chunk& chunk);

}  // namespace zazodi::png
