#pragma once

#include <array>
#include <optional>

#include "base/color.h"
#include "framework/png/png_chunks.h"
#include "framework/png/png_codec.h"

namespace zazodi::png {

// What the chunks of a file say, checked, with the image data still compressed.
struct Layout {
    int width = 0;
    int height = 0;
    int depth = 0;
    TPngColorType color_type = TPngColorType::Gray;
    bool interlaced = false;
    std::uint32_t per_metre_x = 0;
    std::uint32_t per_metre_y = 0;

    // Entries that the file leaves out are opaque black.
    std::array<TPixel, 256> palette;
    // The red, green and blue samples of the one transparent colour of an image without alpha.
    std::optional<std::array<unsigned, 3>> color_key;
    bool has_transparency = false;
    std::vector<Bytes> image_data;

    int Channels() const;
    std::size_t RowBytes(int pixels) const { return (static_cast<std::size_t>(pixels) * Channels() * depth + 7) / 8; }
};

Layout ReadLayout(Bytes file);

}  // namespace zazodi::png
