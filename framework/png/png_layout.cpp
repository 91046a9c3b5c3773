/*
 * Parses the chunks of a PNG file into a Layout and rejects what the decoder could not handle.
 * ReadLayout checks the signature, takes the header first and then goes through the chunks up to
 * IEND, letting each known type fill in its part. The image data is only collected, as views into
 * the file's bytes, which must therefore outlive the Layout.
 */
#include "framework/png/png_layout.h"

#include <algorithm>
#include <bit>

#include "base/image_limits.h"

namespace zazodi::png {
namespace {

using enum TPngColorType;

bool AllowsDepth(TPngColorType color_type, unsigned depth) {
    switch (color_type) {
    case Gray:
        return std::has_single_bit(depth) && depth <= 16;
    case Palette:
        return std::has_single_bit(depth) && depth <= 8;
    case RGB:
    case GrayAlpha:
    case RGBA:
        return depth == 8 || depth == 16;
    }
    // Reached for numbers that are no colour type, such as 1 or 5. Refusing them here keeps the
    // table lookup in Channels within bounds.
    return false;
}

Layout ReadHeader(const Chunk& chunk) {
    if (chunk.type != "IHDR" || chunk.data.size() != 13)
        Reject(L"is damaged: it has no header");
    const std::uint32_t width = ReadBigEndian(chunk.data.subspan(0, 4));
    const std::uint32_t height = ReadBigEndian(chunk.data.subspan(4, 4));
    const std::uint8_t depth = chunk.data[8];
    const auto color_type = static_cast<TPngColorType>(chunk.data[9]);
    // Only the interlace method, the last byte, has a choice: 0 for none or 1 for interlaced.
    const bool standard_methods = chunk.data[10] == 0 && chunk.data[11] == 0 && chunk.data[12] <= 1;
    if (width == 0 || height == 0 || !AllowsDepth(color_type, depth) || !standard_methods)
        Reject(L"is damaged: its header is invalid");
    if (!IsDecodableSize(width, height))
        Reject(L"is too large");

    Layout layout{static_cast<int>(width), static_cast<int>(height), depth, color_type, chunk.data[12] == 1};
    // Entries need an alpha before any palette is read, as ReadPalette keeps the one it finds.
    layout.palette.fill(TPixel().Opaque());
    layout.has_transparency = color_type == GrayAlpha || color_type == RGBA;
    return layout;
}

void ReadPalette(Layout& layout, Bytes data) {
    if (data.empty() || data.size() % 3 != 0 || data.size() / 3 > layout.palette.size())
        Reject(L"is damaged: its palette is invalid");
    // Keeping the alpha lets the transparency chunk come before or after the palette.
    for (std::size_t i = 0; i < data.size() / 3; ++i)
        layout.palette[i] = TPixel::FromRGB(data[3 * i], data[3 * i + 1], data[3 * i + 2], layout.palette[i].A());
}

// A chunk that does not suit the colour type is ignored, like any other optional one that makes no sense.
void ReadTransparency(Layout& layout, Bytes data) {
    const auto sample = [&](int index) { return ReadBigEndian(data.subspan(2 * index, 2)); };
    if (layout.color_type == Palette && data.size() <= layout.palette.size()) {
        // The data may be shorter than the palette; the remaining entries stay opaque.
        for (std::size_t i = 0; i < data.size(); ++i)
            layout.palette[i] = layout.palette[i].WithAlpha(data[i]);
    } else if (layout.color_type == Gray && data.size() == 2) {
        // Repeated for all three channels, since the decoder compares a grey pixel as red, green
        // and blue.
        layout.color_key = {sample(0), sample(0), sample(0)};
    } else if (layout.color_type == RGB && data.size() == 6) {
        layout.color_key = {sample(0), sample(1), sample(2)};
    } else {
        return;
    }
    layout.has_transparency = true;
}

void ReadResolution(Layout& layout, Bytes data) {
    // With another unit the resolution stays zero, meaning unknown.
    if (data.size() == 9 && data[8] == kUnitMetre) {
        layout.per_metre_x = ReadBigEndian(data.subspan(0, 4));
        layout.per_metre_y = ReadBigEndian(data.subspan(4, 4));
    }
}

}  // namespace

int Layout::Channels() const {
    // Indexed by the colour type's number; 1 and 5 are not in use. RGBA is 6 and has 4 channels.
    constexpr int kByColorType[] = {1, 0, 3, 1, 2, 0, 4};
    return kByColorType[static_cast<int>(color_type)];
}

Layout ReadLayout(Bytes file) {
    // The min keeps `first` within a file shorter than the signature, which then compares unequal.
    if (!std::ranges::equal(file.first(std::min(file.size(), sizeof kSignature)), kSignature))
        Reject(L"does not start with the PNG signature");
    file = file.subspan(sizeof kSignature);

    Layout layout = ReadHeader(TakeChunk(file));
    bool has_palette = false;
    for (Chunk chunk = TakeChunk(file); chunk.type != "IEND"; chunk = TakeChunk(file)) {
        if (chunk.type == "IDAT") {
            // The data may be split over several chunks, whose order must be kept.
            layout.image_data.push_back(chunk.data);
        } else if (chunk.type == "PLTE") {
            ReadPalette(layout, chunk.data);
            has_palette = true;
        } else if (chunk.type == "tRNS") {
            ReadTransparency(layout, chunk.data);
        } else if (chunk.type == "pHYs") {
            ReadResolution(layout, chunk.data);
        } else if (chunk.Critical()) {
            // A second header ends up here too, as IHDR is critical and has no branch of its own.
            Reject(L"has an unknown or misplaced part");
        }
    }
    // Checked after the loop, when every chunk has been seen.
    if (layout.color_type == Palette && !has_palette)
        Reject(L"is damaged: it has no palette");
    return layout;
}

}  // namespace zazodi::png
