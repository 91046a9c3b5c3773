// TDIB as PNG data.

#include <algorithm>

#include "base/numeric.h"
#include "framework/drawing/png_image.h"
#include "framework/system/file_stream.h"
#include "graphics/dib.h"
#include "runtime/signal/ipp.h"

namespace zazodi {
namespace {

constexpr double kInchesPerMetre = 39.37007874015748;

void CopyWithAlpha(const TPngPicture& picture, TDIB& bitmap) {
    constexpr int kAlphaByte = 3;
    const TSize size{picture.Width, picture.Height};
    bitmap.SetSizeEx(size.Width, size.Height, 32);
    ippiCopy_8u_C3AC4R(picture.Color.data(), static_cast<int>(picture.Stride()), bitmap.RawBits(), bitmap.Stride(),
                       size);
    ippiCopy_8u_C1C4R(picture.Alpha.data(), size.Width, bitmap.RawBits() + kAlphaByte, bitmap.Stride(), size);
    if (bitmap.Premultiplied)
        bitmap.PremultiplyAlpha(bitmap.GetBoundsRect());
}

// The picture's colour rows are laid out as those of a 24-bit bitmap.
void CopyWithoutAlpha(const TPngPicture& picture, TDIB& bitmap) {
    bitmap.SetSizeEx(picture.Width, picture.Height, 24);
    std::ranges::copy(picture.Color, bitmap.RawBits());
}

TPngPicture ColorsOf(const TDIB& bitmap) {
    if (!bitmap.GetEmpty() && bitmap.BitCount() < 24) {
        TDIB true_color;
        true_color.Assign(&bitmap);
        true_color.SetBitCount(24);
        return ColorsOf(true_color);
    }
    GdiFlush();
    TPngPicture picture = TPngPicture::Blank(bitmap.Width(), bitmap.Height());
    for (int y = 0; y < picture.Height; ++y) {
        const std::uint8_t* source = bitmap.RawBits() + std::ptrdiff_t{y} * bitmap.Stride();
        std::uint8_t* dest = picture.ScanLine(y);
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
    TPngImage png;
    png.LoadFromStream(stream);
    const TPngPicture& picture = png.Picture;

    // Always a new image: the old one may be shared, and must survive a failure.
    TDIB loaded;
    loaded.Premultiplied = Premultiplied;
    if (picture.ColorType == TPngColorType::RGBA && picture.BitDepth == 8)
        CopyWithAlpha(picture, loaded);
    else
        CopyWithoutAlpha(picture, loaded);
    AttachImage(loaded.Image());
    DPI = std::max(Round(picture.PixelsPerMetreX / kInchesPerMetre), kBaseDPI);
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
