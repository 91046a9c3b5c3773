#pragma once

#include <cstdint>

namespace zazodi {

// A few bytes of compressed data can claim any size, so the size of a picture file has a limit of its own.
inline constexpr std::int64_t kMaxDecodedPixels = 16384 * 16384;

constexpr bool IsDecodableSize(std::int64_t width, std::int64_t height) {
    return width > 0 && height > 0 && width <= kMaxDecodedPixels / height;
}

}  // namespace zazodi
