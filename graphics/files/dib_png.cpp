// TDIB as PNG data.

#include <algorithm>

#include "base/numeric.h"
#include "framework/drawing/png_image.h"
#include "framework/png/png_reader.h"
#include "framework/system/file_stream.h"
#include "graphics/dib.h"

namespace zazodi {
namespace {

// PNG counts pixels per metre: 96 DPI is saved as 3780, and 3780 / 39.37 is read back as 96.
constexpr double kInchesPerMetre = 39.37007874015748;

void ReadWithAlpha(const TPngReader& png, TDIB& bitmap) {
    bitmap.SetSizeEx(png.Layout().width, png.Layout().height, 32);
    png.ReadRows([&](const TPngRow& row) {
        TPixel* const first = bitmap.Pixels32(row.Left, row.Y);
        if (row.Step == 1) {
            std::ranges::copy(row.Pixels, first);
        } else {
            // Spaced pixels are spread over the row: with Left 4 and Step 8 they go to columns 4,
            // 12 and 20.
            for (std::size_t i = 0; i < row.Pixels.size(); ++i)
                first[i * row.Step] = row.Pixels[i];
        }
    });
    // PNG alpha is straight, so the colours are multiplied once, after all rows are in.
    if (bitmap.Premultiplied)
        bitmap.PremultiplyAlpha(bitmap.GetBoundsRect());
}

void ReadWithoutAlpha(const TPngReader& png, TDIB& bitmap) {
    bitmap.SetSizeEx(png.Layout().width, png.Layout().height, 24);
    png.ReadRows([&](const TPngRow& row) { row.StoreColors(bitmap.ScanLine(row.Y)); });
}

TPngPicture ColorsOf(const TDIB& bitmap) {
    // Lower depths go through a 24-bit copy, which leaves the bitmap itself as it is.
    if (!bitmap.GetEmpty() && bitmap.BitCount() < 24) {
        TDIB true_color;
        true_color.Assign(&bitmap);
        true_color.SetBitCount(24);
        return ColorsOf(true_color);
    }
    // Lets batched GDI drawing finish before the raw bytes are read.
    GdiFlush();
    TPngPicture picture = TPngPicture::Blank(bitmap.Width(), bitmap.Height());
    for (int y = 0; y < picture.Height; ++y) {
        const std::uint8_t* source = bitmap.RawBits() + std::ptrdiff_t{y} * bitmap.Stride();
        std::uint8_t* dest = picture.ScanLine(y);
        // Takes three bytes of each pixel and steps over a fourth, so a 32-bit bitmap is saved
        // without its alpha.
        for (int x = 0; x < picture.Width; ++x, source += bitmap.BytesPerPixel())
            dest = std::copy_n(source, 3, dest);
    }
    return picture;
}

void FillPng(TPngImage& png, const TDIB& bitmap, bool uncompressed) {
    png.Picture = ColorsOf(bitmap);
    png.Picture.PixelsPerMetreX = png.Picture.PixelsPerMetreY =
        Round(std::min<double>(bitmap.EffectiveDPI() * kInchesPerMetre, MaxInt));
    if (uncompressed)
        png.CompressionLevel = 0;
}

}  // namespace

void TDIB::LoadPNG(TStream& stream) {
    const std::vector<std::uint8_t> file = stream.ReadToEnd(kLargestGraphicFile);
    const TPngReader png(file);

    // Always a new image: the old one may be shared, and must survive a failure.
    TDIB loaded;
    // Set before the rows are read, because ReadWithAlpha decides by it whether to premultiply.
    loaded.Premultiplied = Premultiplied;
    // RGBA with 16 bits per channel takes the other path and loses its alpha.
    if (png.Layout().color_type == TPngColorType::RGBA && png.Layout().depth == 8)
        ReadWithAlpha(png, loaded);
    else
        ReadWithoutAlpha(png, loaded);
    AttachImage(loaded.Image());
    // Low resolutions are raised: 2835 per metre is 72 DPI and becomes 96. The value is set before
    // Changed, so that a handler sees it together with the new pixels.
    DPI = std::max(Round(png.Layout().per_metre_x / kInchesPerMetre), kBaseDPI);
    Changed();
}

void TDIB::LoadPNGFile(const std::wstring& file_name) {
    TFileStream file(file_name, fmOpenRead);
    LoadPNG(file);
}

void TDIB::SavePNG(TStream& stream, bool uncompressed) const {
    TPngImage png;
    FillPng(png, *this, uncompressed);
    png.SaveToStream(stream);
}

void TDIB::SavePNGFile(const std::wstring& file_name, bool uncompressed) const {
    TPngImage png;
    FillPng(png, *this, uncompressed);
    png.SaveToFile(file_name);
}

}  // namespace zazodi
