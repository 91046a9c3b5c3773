/*
 * Splits PNG data into chunks and writes chunks back, with a checksum over type and data but not
 * the length. TakeChunk moves `rest` past the chunk it returns.
 */
#include "framework/png/png_chunks.h"

#include <zlib.h>

#include "base/errors.h"

namespace zazodi::png {
namespace {

// The length, the type and the checksum take this many bytes each.
constexpr std::size_t kField = 4;

std::uint32_t Checksum(Bytes type_and_data) {
    return static_cast<std::uint32_t>(crc32_z(0, type_and_data.data(), type_and_data.size()));
}

}  // namespace

void Reject(const wchar_t* fault) {
    throw EInvalidGraphic(std::wstring(L"The PNG image ") + fault);
}

void AppendBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

Chunk TakeChunk(Bytes& rest) {
    // The size is tested first, so the subtraction cannot wrap around.
    if (rest.size() < 3 * kField || ReadBigEndian(rest.first(kField)) > rest.size() - 3 * kField)
        Reject(L"is cut short");
    // With 13 data bytes this spans 17, from offset 4, and the checksum follows at offset 21.
    const Bytes checked = rest.subspan(kField, kField + ReadBigEndian(rest.first(kField)));
    rest = rest.subspan(kField + checked.size());
    if (ReadBigEndian(rest.first(kField)) != Checksum(checked))
        Reject(L"is damaged: a checksum is wrong");
    rest = rest.subspan(kField);
    return {{reinterpret_cast<const char*>(checked.data()), kField}, checked.subspan(kField)};
}

void AppendChunk(std::vector<std::uint8_t>& file, const Chunk& chunk) {
    AppendBigEndian(file, static_cast<std::uint32_t>(chunk.data.size()));
    file.insert(file.end(), chunk.type.begin(), chunk.type.end());
    file.insert(file.end(), chunk.data.begin(), chunk.data.end());
    // The checksum is computed from the tail just written, before appending it can move the
    // vector's storage.
    AppendBigEndian(file, Checksum(Bytes(file).last(kField + chunk.data.size())));
}

}  // namespace zazodi::png
