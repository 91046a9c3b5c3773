#include "graphics/codecs/jpeg_check.h"

#include "base/errors.h"
#include "base/image_limits.h"

namespace zazodi {
namespace {

constexpr std::uint8_t kMarkerPrefix = 0xFF;
constexpr std::uint8_t kFirstRestart = 0xD0;
constexpr std::uint8_t kStartOfImage = 0xD8;
constexpr std::uint8_t kEndOfImage = 0xD9;

bool StartsFrame(std::uint8_t marker) {
    return (marker & 0xF0) == 0xC0 && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// The rest are fill bytes, escapes in the compressed data and restart marks.
bool StartsSegment(std::uint8_t marker) {
    return marker > 1 && marker != kMarkerPrefix && (marker < kFirstRestart || marker > kEndOfImage);
}

}  // namespace

void CheckJpeg(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 2 || bytes[0] != kMarkerPrefix || bytes[1] != kStartOfImage)
        return;
    const auto word_at = [&](std::size_t at) { return at + 1 < bytes.size() ? bytes[at] << 8 | bytes[at + 1] : 0; };

    for (std::size_t at = 2; at + 1 < bytes.size(); ++at) {
        if (bytes[at] != kMarkerPrefix)
            continue;
        const std::uint8_t marker = bytes[at + 1];
        if (marker == kEndOfImage)
            return;
        // A frame header holds its length, the precision, the height and the width.
        if (StartsFrame(marker) && std::int64_t{word_at(at + 5)} * word_at(at + 7) > kMaxDecodedPixels)
            throw EInvalidGraphic(L"The JPEG image is too large");
        if (StartsSegment(marker))
            at += 1 + word_at(at + 2);
    }
    throw EInvalidGraphic(L"The JPEG image is cut short");
}

}  // namespace zazodi
