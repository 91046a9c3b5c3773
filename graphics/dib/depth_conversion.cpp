#include <cstring>

#include "framework/drawing/canvas.h"
#include "graphics/dib.h"
#include "graphics/packed_indices.h"

namespace zazodi {
namespace {

TPixel ReadColor(const TDIB& bitmap, const TColorTable& table, const std::uint8_t* row, int x) {
    const std::uint8_t* const pixel = row + std::ptrdiff_t{x} * bitmap.BytesPerPixel();
    std::uint32_t value = 0;
    switch (bitmap.BitCount()) {
    case 16:
        std::memcpy(&value, pixel, 2);
        return bitmap.PixelFormat.Unpack(value);
    case 24:
        return TPixel::FromRGB(pixel[2], pixel[1], pixel[0]);
    case 32:
        std::memcpy(&value, pixel, 4);
        return bitmap.PixelFormat.Unpack(value);
    default:
        return table[ReadIndex(row, x, bitmap.BitCount())];
    }
}

template <int Bytes>
void ConvertToDirectColor(const TDIB& source, TDIB& dest) {
    const TColorTable& table = source.ColorTable();
    const TDIBPixelFormat format = dest.PixelFormat;
    for (int y = 0; y < source.Height(); ++y) {
        const std::uint8_t* const from = source.ScanLine(y);
        std::uint8_t* to = dest.RawBits() + std::ptrdiff_t{y} * dest.Stride();
        for (int x = 0; x < source.Width(); ++x, to += Bytes) {
            const TPixel packed = TPixel(format.Pack(ReadColor(source, table, from, x))).Opaque();
            std::memcpy(to, &packed, Bytes);
        }
    }
}

void WidenIndices(const TDIB& source, TDIB& dest) {
    for (int y = 0; y < source.Height(); ++y) {
        std::uint8_t* const to = dest.RawBits() + std::ptrdiff_t{y} * dest.Stride();
        for (int x = 0; x < source.Width(); ++x)
            WriteIndex(to, x, dest.BitCount(), ReadIndex(source.ScanLine(y), x, source.BitCount()));
    }
}

TColorTable ColorCube(int red_bits, int green_bits, int blue_bits) {
    const auto level = [](unsigned value, int bits) {
        const unsigned top = (1U << bits) - 1;
        return (value & top) * 255 / top;
    };
    TColorTable table;
    for (unsigned i = 0; i < 1U << (red_bits + green_bits + blue_bits); ++i) {
        table[i] = TPixel::FromRGB(level(i >> (green_bits + blue_bits), red_bits), level(i >> blue_bits, green_bits),
                                   level(i, blue_bits));
    }
    return table;
}

TColorTable StandardColors(int bit_count) {
    if (bit_count == 1)
        return {ToPixel(clBlack), ToPixel(clWhite)};
    return bit_count == 4 ? ColorCube(1, 2, 1) : ColorCube(3, 3, 2);
}

}  // namespace

void TDIB::ConvertBitCount(int bit_count) {
    TDIB old;
    old.ShareImageOf(*this);
    AttachNewImage(width_, height_, bit_count);
    GdiFlush();
    if (bit_count == 32) {
        ConvertToDirectColor<4>(old, *this);
    } else if (bit_count == 24) {
        ConvertToDirectColor<3>(old, *this);
    } else if (bit_count == 16) {
        ConvertToDirectColor<2>(old, *this);
    } else if (bit_count >= old.bit_count_) {
        WidenIndices(old, *this);
    } else {
        // GDI picks the nearest entries.
        SetColorTable(StandardColors(bit_count));
        GetCanvas().Draw(0, 0, old);
        GdiFlush();
    }
}

}  // namespace zazodi
