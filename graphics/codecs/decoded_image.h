#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/image_limits.h"
#include "graphics/pixel_format.h"

namespace zazodi {

// What a file decoder hands to bitmap storage. Every field has been checked.
struct TDecodedImage {
    int Width = 0;
    int Height = 0;
    int BitCount = 0;
    TDIBPixelFormat PixelFormat;
    TColorTable ColorTable{};
    // Data holds run-length data as it stood in the file (see ExpandRle) instead of top-down rows.
    bool Compressed = false;
    std::vector<std::uint8_t> Data;
    // The fourth bytes of 32-bit pixels are alpha that is not yet multiplied into the colours. Otherwise they are
    // as the file stored them, or 255 where the file keeps no alpha.
    bool StraightAlpha = false;
    // How much of the input belongs to the image.
    std::size_t BytesUsed = 0;

    bool Empty() const { return Data.empty(); }
    std::size_t Stride() const { return static_cast<std::size_t>(RowStride(Width, BitCount)); }

    // For pixels whose fourth byte means nothing.
    void MakeOpaque() {
        if (BitCount == 32 && !Compressed) {
            for (std::size_t alpha = 3; alpha < Data.size(); alpha += 4)
                Data[alpha] = 0xFF;
        }
    }
};

}  // namespace zazodi
