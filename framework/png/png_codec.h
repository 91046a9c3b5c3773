#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace zazodi {

enum class TPngColorType : std::uint8_t { Gray = 0, RGB = 2, Palette = 3, GrayAlpha = 4, RGBA = 6 };

// The pixels of a PNG image at 8 bits a channel, top row first.
struct TPngPicture {
    int Width = 0;
    int Height = 0;
    // How the file stored them.
    TPngColorType ColorType = TPngColorType::RGB;
    int BitDepth = 8;
    // Zero when the file does not say.
    std::uint32_t PixelsPerMetreX = 0;
    std::uint32_t PixelsPerMetreY = 0;
    // Blue, green, red, not premultiplied; rows are padded as in a 24-bit DIB.
    std::vector<std::uint8_t> Color;
    // One byte a pixel, or empty for an image without transparency.
    std::vector<std::uint8_t> Alpha;

    // Black and opaque.
    static TPngPicture Blank(int width, int height) {
        TPngPicture picture{width, height};
        picture.Color.resize(picture.Stride() * height);
        return picture;
    }

    std::size_t Stride() const { return (std::size_t{3} * Width + 3) / 4 * 4; }
    std::uint8_t* ScanLine(int y) { return Color.data() + y * Stride(); }
    const std::uint8_t* ScanLine(int y) const { return Color.data() + y * Stride(); }
    std::uint8_t* AlphaScanLine(int y) { return Alpha.data() + std::ptrdiff_t{y} * Width; }
    const std::uint8_t* AlphaScanLine(int y) const { return Alpha.data() + std::ptrdiff_t{y} * Width; }
};

// Reads every colour type, depth and interlace method. Raises EInvalidGraphic for a damaged or oversized image.
TPngPicture DecodePng(std::span<const std::uint8_t> file);

inline constexpr int kDefaultPngCompression = 7;

// Writes 8-bit RGB, or RGBA when the picture has alpha. `level` runs from 0 (stored) to 9.
std::vector<std::uint8_t> EncodePng(const TPngPicture& picture, int level);

}  // namespace zazodi
