#include "framework/drawing/png_image.h"

#include "framework/drawing/canvas.h"
#include "framework/system/errors.h"
#include "framework/system/stream.h"

namespace zazodi {
namespace {

BITMAPINFO TopDownInfo(const TPngPicture& picture, WORD bit_count) {
    return {{sizeof(BITMAPINFOHEADER), picture.Width, -picture.Height, 1, bit_count, BI_RGB}};
}

void DrawOpaque(const TPngPicture& picture, HDC dc, const TRect& rect, DWORD copy_mode) {
    const BITMAPINFO info = TopDownInfo(picture, 24);
    const ScopedSaveDC saved(dc);
    SetStretchBltMode(dc, COLORONCOLOR);
    StretchDIBits(dc, rect.Left, rect.Top, rect.Width(), rect.Height(), 0, 0, picture.Width, picture.Height,
                  picture.Color.data(), &info, DIB_RGB_COLORS, copy_mode);
}

void Premultiply(const TPngPicture& picture, std::uint8_t* out) {
    for (int y = 0; y < picture.Height; ++y) {
        const std::uint8_t* color = picture.ScanLine(y);
        for (const std::uint8_t alpha : std::span(picture.AlphaScanLine(y), picture.Width)) {
            for (int channel = 0; channel < 3; ++channel)
                *out++ = static_cast<std::uint8_t>((*color++ * alpha + 127) / 255);
            *out++ = alpha;
        }
    }
}

void DrawBlended(const TPngPicture& picture, HDC dc, const TRect& rect) {
    const BITMAPINFO info = TopDownInfo(picture, 32);
    void* bits = nullptr;
    const UniqueBitmap section(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!section)
        throw EOutOfResources(L"Bitmap cannot be made");
    Premultiply(picture, static_cast<std::uint8_t*>(bits));
    const UniqueMemoryDC source(CreateCompatibleDC(dc));
    const ScopedSelect selected(source.get(), section.get());
    GdiAlphaBlend(dc, rect.Left, rect.Top, rect.Width(), rect.Height(), source.get(), 0, 0, picture.Width,
                  picture.Height, {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA});
}

}  // namespace

void TPngImage::Draw(TCanvas& canvas, const TRect& rect) const {
    if (Picture.Alpha.empty())
        DrawOpaque(Picture, canvas.Handle(), rect, canvas.CopyMode);
    else
        DrawBlended(Picture, canvas.Handle(), rect);
}

void TPngImage::LoadFromStream(TStream& stream) {
    Picture = DecodePng(stream.ReadToEnd(kLargestGraphicFile));
    Changed();
}

void TPngImage::SaveToStream(TStream& stream) const {
    const std::vector<std::uint8_t> file = EncodePng(Picture, CompressionLevel);
    stream.WriteBuffer(file.data(), file.size());
}

}  // namespace zazodi
