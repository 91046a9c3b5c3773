#include "framework/drawing/bitmap.h"

#include <algorithm>

#include "framework/drawing/picture.h"
#include "framework/system/errors.h"

namespace zazodi {
namespace {

UniqueBitmap RequiredBitmap(HBITMAP bitmap) {
    if (!bitmap)
        throw EOutOfResources(L"Bitmap cannot be made");
    return UniqueBitmap(bitmap);
}

UniqueMemoryDC DCWith(HBITMAP bitmap) {
    UniqueMemoryDC dc(CreateCompatibleDC(nullptr));
    SelectObject(dc.get(), bitmap);
    return dc;
}

TSize SizeOf(HBITMAP bitmap) {
    BITMAP info{};
    GetObjectW(bitmap, sizeof info, &info);
    return {info.bmWidth, info.bmHeight};
}

// A white 24-bit DIB section with as much of `source`, if any, as fits.
UniqueBitmap MakeSection(TSize size, HDC source) {
    const BITMAPINFO info{{sizeof(BITMAPINFOHEADER), size.Width, size.Height, 1, 24, BI_RGB}};
    void* bits = nullptr;
    UniqueBitmap section = RequiredBitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    const UniqueMemoryDC dc = DCWith(section.get());
    PatBlt(dc.get(), 0, 0, size.Width, size.Height, WHITENESS);
    if (source) {
        const TSize old = SizeOf(static_cast<HBITMAP>(GetCurrentObject(source, OBJ_BITMAP)));
        BitBlt(dc.get(), 0, 0, std::min(size.Width, old.Width), std::min(size.Height, old.Height), source, 0, 0,
               SRCCOPY);
    }
    return section;
}

HPALETTE CopyPalette(HPALETTE palette) {
    struct {
        WORD version = 0x300;
        WORD count = 0;
        PALETTEENTRY entries[256];
    } table;
    if (palette)
        table.count = static_cast<WORD>(GetPaletteEntries(palette, 0, std::size(table.entries), table.entries));
    return table.count > 0 ? CreatePalette(reinterpret_cast<const LOGPALETTE*>(&table)) : nullptr;
}

}  // namespace

void TBitmap::Assign(const TPersistent* source) {
    if (const auto* picture = dynamic_cast<const TPicture*>(source))
        source = picture->Graphic();
    if (!source)
        SetSize(0, 0);
    else if (source != this)
        TGraphic::Assign(source);
}

void TBitmap::SetHandle(HBITMAP handle) {
    Adopt(UniqueBitmap(handle), SizeOf(handle));
}

void TBitmap::SetSize(int width, int height) {
    const TSize size{std::max(width, 0), std::max(height, 0)};
    if (size != size_)
        Adopt(width > 0 && height > 0 ? MakeSection(size, dc_.get()) : nullptr, size);
}

void TBitmap::Adopt(UniqueBitmap bitmap, TSize size) {
    dc_ = bitmap ? DCWith(bitmap.get()) : nullptr;
    bitmap_ = std::move(bitmap);
    size_ = size;
    canvas_.SetHandle(dc_.get());
    Changed();
}

void TBitmap::SetPalette(HPALETTE palette) {
    palette_.reset(palette);
    PaletteModified = true;
    Changed();
}

void TBitmap::Draw(TCanvas& canvas, const TRect& rect) const {
    const HDC dc = canvas.Handle();
    const ScopedSaveDC saved(dc);
    SetStretchBltMode(dc, COLORONCOLOR);
    StretchBlt(dc, rect.Left, rect.Top, rect.Width(), rect.Height(), dc_.get(), 0, 0, size_.Width, size_.Height,
               canvas.CopyMode);
}

void TBitmap::LoadFromClipboardFormat(UINT format, HANDLE data, HPALETTE palette) {
    if (format != CF_BITMAP || !data)
        throw EInvalidGraphic(L"The clipboard holds no bitmap");
    const auto source = static_cast<HBITMAP>(data);
    UniqueBitmap copy = MakeSection(SizeOf(source), DCWith(source).get());
    palette_.reset(CopyPalette(palette));
    SetHandle(copy.release());
}

void TBitmap::SaveToClipboardFormat(UINT& format, HANDLE& data, HPALETTE& palette) const {
    // The clipboard takes device-dependent bitmaps only.
    UniqueBitmap copy = RequiredBitmap(CreateCompatibleBitmap(ScopedWindowDC().get(), size_.Width, size_.Height));
    BitBlt(DCWith(copy.get()).get(), 0, 0, size_.Width, size_.Height, dc_.get(), 0, 0, SRCCOPY);
    format = CF_BITMAP;
    data = copy.release();
    palette = CopyPalette(palette_.get());
}

}  // namespace zazodi
