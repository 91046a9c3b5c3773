#include "framework/drawing/bitmap.h"
#include "framework/drawing/clipboard.h"
#include "framework/drawing/picture.h"
#include "graphics/dib.h"
#include "graphics/dib_image.h"
#include "graphics/palette_manager.h"

namespace zazodi {

void TDIB::Assign(const TPersistent* source) {
    if (source == this)
        return;
    if (const auto* picture = dynamic_cast<const TPicture*>(source))
        source = picture->Graphic();

    if (!source)
        AttachImage(EmptyDIBImage());
    else if (const auto* graphic = dynamic_cast<const TGraphic*>(source))
        AssignGraphic(*graphic);
    else if (const auto* clipboard = dynamic_cast<const TClipboard*>(source))
        AssignClipboard(*clipboard);
    else
        TGraphic::Assign(source);
    Changed();
}

void TDIB::AssignTo(TPersistent& dest) const {
    if (!dynamic_cast<TClipboard*>(&dest))
        return TGraphic::AssignTo(dest);
    TBitmap bitmap;
    bitmap.Assign(this);
    dest.Assign(&bitmap);
}

// An outside buffer may not last, so it is copied instead.
void TDIB::ShareImageOf(const TDIB& source) {
    AttachImage(source.External() ? CreateCopy(source).image_ : source.image_);
}

void TDIB::AssignGraphic(const TGraphic& graphic) {
    if (const auto* dib = dynamic_cast<const TDIB*>(&graphic)) {
        ShareImageOf(*dib);
        DPI = dib->DPI;
    } else if (const auto* bitmap = dynamic_cast<const TBitmap*>(&graphic)) {
        AssignBitmap(*bitmap);
    } else {
        AssignByDrawing(graphic, 24);
    }
}

void TDIB::AssignBitmap(const TBitmap& bitmap) {
    SetColorTable(ColorTableOfPalette(bitmap.GetPalette()));

    DIBSECTION section{};
    const int described = GetObjectW(bitmap.Handle(), sizeof section, &section);
    if (described != sizeof(BITMAP) && described != sizeof(DIBSECTION))
        return;
    const int bit_count = section.dsBm.bmBitsPixel;
    const auto& masks = section.dsBitfields;
    if (bit_count != 16)
        PixelFormat = kFormat888;
    else if (masks[0] == 0)
        PixelFormat = kFormat555;
    else
        PixelFormat = TDIBPixelFormat::FromMasks(masks[0], masks[1], masks[2]);

    // Without a palette every index would be black.
    const bool colors_unknown = bit_count <= 8 && !bitmap.GetPalette();
    AssignByDrawing(bitmap, colors_unknown ? 24 : bit_count);
}

void TDIB::AssignByDrawing(const TGraphic& graphic, int bit_count) {
    AttachNewImage(graphic.GetWidth(), graphic.GetHeight(), bit_count);
    if (GetEmpty())
        return;
    GetCanvas().Draw(0, 0, graphic);
    GdiFlush();
}

void TDIB::AssignClipboard(const TClipboard& clipboard) {
    const TClipboard::ScopedOpen open;
    if (clipboard.HasFormat(CF_DIB)) {
        LoadFromClipboardFormat(CF_DIB, clipboard.GetAsHandle(CF_DIB), nullptr);
    } else {
        TBitmap bitmap;
        bitmap.Assign(&clipboard);
        AssignBitmap(bitmap);
    }
}

}  // namespace zazodi
