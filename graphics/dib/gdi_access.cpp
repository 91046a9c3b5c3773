/*
 * Moves pixels between bitmaps and GDI. WithDeviceContext lends a context for drawing on a bitmap,
 * while Draw, CopyRectToDC and AlphaBlendToDC send pixels to a context of the caller's. A DIB
 * section is reached through its own memory context; an image in plain memory is turned into a
 * section first or handed to GDI as it is. An outside buffer goes through a temporary copy.
 */
#include "graphics/dib/gdi_access.h"

#include "base/handles.h"
#include "framework/drawing/canvas.h"
#include "graphics/dib/wide_geometry.h"
#include "graphics/dib_image.h"
#include "graphics/dib_scopes.h"

namespace zazodi {
namespace {

// Selects and realises a palette, if there is one, until the scope is left.
class [[nodiscard]] ScopedPalette {
public:
    ScopedPalette(HDC dc, HPALETTE palette)
        : dc_(dc), previous_(palette ? SelectPalette(dc, palette, FALSE) : nullptr) {
        if (previous_)
            RealizePalette(dc);
    }
    ScopedPalette(const ScopedPalette&) = delete;
    ScopedPalette& operator=(const ScopedPalette&) = delete;
    ~ScopedPalette() {
        if (previous_)
            SelectPalette(dc_, previous_, FALSE);
    }

private:
    HDC dc_;
    HPALETTE previous_;
};

// GDI counts the source rows of a partial copy from the bottom, so it is shown only the rows that are wanted.
TDIBInfo InfoOfRows(const TDIBSharedImage& image, int rows) {
    TDIBInfo info = image.PixelInfo();
    // A negative height tells GDI that the first row in memory is the top one.
    info.Header.biHeight = -rows;
    info.Header.biSizeImage = static_cast<DWORD>(rows) * image.Stride();
    return info;
}

void UseSection(TDIB& bitmap, TPoint origin, const std::function<void(HDC)>& use) {
    const HDC dc = bitmap.GetMemDC();
    const ScopedSaveDC saved(dc);
    // With an origin of (10, 5) the logical point (0, 0) falls on pixel (10, 5) of the image.
    SetWindowOrgEx(dc, -origin.X, -origin.Y, nullptr);
    use(dc);
    // GDI may batch its calls, so the drawing has to reach memory before anyone reads the pixels
    // directly.
    GdiFlush();
}

}  // namespace

void WithDeviceContext(TDIB& bitmap, const std::function<void(HDC)>& use) {
    if (bitmap.GetEmpty())
        return;
    // Taken before MakeDIBSection, because attaching a new image resets the clip.
    const ScopedClip keep_clip(bitmap);
    if (!bitmap.External()) {
        bitmap.MakeDIBSection();
        UseSection(bitmap, bitmap.Origin(), use);
        return;
    }
    // GDI cannot reach an outside buffer.
    const TRect whole = bitmap.ImageRect();
    TDIB stand_in(bitmap.Width(), bitmap.Height(), bitmap.BitCount(), TDIBStorage::Section);
    bitmap.CopyRows(stand_in, 0, 0, whole);
    UseSection(stand_in, bitmap.Origin(), use);
    stand_in.CopyRows(bitmap, whole.Left, whole.Top, stand_in.GetBoundsRect());
}

HDC TDIB::GetMemDC() const {
    return image_->DC();
}

TCanvas& TDIB::GetCanvas() {
    MakeDIBSection();
    if (!canvas_) {
        canvas_ = std::make_unique<TCanvas>();
        canvas_->SetHandle(GetMemDC());
        // Other bitmaps may share the image, so a change through the canvas first separates it.
        // AttachImage then hands the canvas the context of the new image.
        canvas_->OnChanging = [this] { MakeUnique(false); };
    }
    return *canvas_;
}

void TDIB::Draw(TCanvas& canvas, const TRect& rect) const {
    if (External())
        return CreateCopy(*this).Draw(canvas, rect);
    const TSize wanted = NarrowSize(rect);
    // Nothing is scaled: a bitmap 100 wide in a rectangle 60 wide shows its left 60 columns, and a
    // wider rectangle is not filled up.
    const int width = std::min(wanted.Width, width_);
    const int height = std::min(wanted.Height, height_);
    if (width <= 0 || height <= 0)
        return;

    const HDC dc = canvas.Handle();
    const ScopedPalette palette(dc, GetPalette());
    const int stretch_mode = SetStretchBltMode(dc, COLORONCOLOR);
    GdiFlush();
    if (image_->MemoryImage()) {
        StretchDIBits(dc, rect.Left, rect.Top, width, height, 0, 0, width, height, bits_,
                      InfoOfRows(*image_, height).Get(), DIB_RGB_COLORS, canvas.CopyMode);
    } else {
        StretchBlt(dc, rect.Left, rect.Top, width, height, GetMemDC(), 0, 0, width, height, canvas.CopyMode);
    }
    SetStretchBltMode(dc, stretch_mode);
}

void TDIB::CopyRectToDC(HDC dc, int x, int y, const TRect& source_rect) const {
    if (GetEmpty() || source_rect.Empty())
        return;
    if (!image_->MemoryImage()) {
        const TSize size = NarrowSize(source_rect);
        BitBlt(dc, x, y, size.Width, size.Height, GetMemDC(), source_rect.Left, source_rect.Top, SRCCOPY);
        return;
    }
    const TRect area = ClippedRect(source_rect, ImageRect());
    if (area.Empty())
        return;
    const TPoint at = TPlacement(source_rect, x, y).TargetOf(area);
    // The copy does not take over the origin, so the area is moved to image coordinates.
    if (External())
        return CreateCopy(*this).CopyRectToDC(dc, at.X, at.Y, area.Moved(origin_));
    // The address is that of the first column in row area.Top, and the wanted column is given
    // apart: origin 10 and area.Left -4 make it column 6.
    SetDIBitsToDevice(dc, at.X, at.Y, area.Width(), area.Height(), area.Left + origin_.X, 0, 0, area.Height(),
                      PixelAddress(-origin_.X, area.Top), InfoOfRows(*image_, area.Height()).Get(), DIB_RGB_COLORS);
}

void TDIB::AlphaBlendToDC(HDC dc, int x, int y, const TRect& source_rect, int alpha) {
    const TRect area = ClippedRect(source_rect, ImageRect());
    if (alpha == 0 || area.Empty())
        return;
    // The sign of alpha chooses the kind of blend: 128 also applies the alpha of each 32-bit
    // pixel, while -128 blends all pixels evenly at 128. Strengths beyond 255 are cut, so -300
    // gives 255.
    const BLENDFUNCTION blend{.BlendOp = AC_SRC_OVER,
                              .SourceConstantAlpha = static_cast<BYTE>(std::abs(std::clamp(alpha, -255, 255))),
                              .AlphaFormat = static_cast<BYTE>(bit_count_ == 32 && alpha > 0 ? AC_SRC_ALPHA : 0)};
    const TPoint at = TPlacement(source_rect, x, y).TargetOf(area);
    WithDeviceContext(*this, [&](HDC source) {
        GdiAlphaBlend(dc, at.X, at.Y, area.Width(), area.Height(), source, area.Left, area.Top, area.Width(),
                      area.Height(), blend);
    });
}

}  // namespace zazodi
