#pragma once

#include "base/handles.h"
#include "framework/drawing/canvas.h"
#include "framework/drawing/graphic.h"

namespace zazodi {

// A GDI bitmap with a canvas: the go-between of other graphics, the clipboard and resources.
class TBitmap : public TGraphic {
public:
    // From nothing (which empties it), a picture, the clipboard or any graphic.
    void Assign(const TPersistent* source) override;

    // A 24-bit DIB section unless SetHandle gave it another kind; null when empty.
    HBITMAP Handle() const { return bitmap_.get(); }
    // Takes the handle over.
    void SetHandle(HBITMAP handle);
    TCanvas& Canvas() { return canvas_; }

    // Keeps the pixels that still fit; new ones are white.
    void SetSize(int width, int height);

    bool GetEmpty() const override { return !bitmap_; }
    int GetWidth() const override { return size_.Width; }
    int GetHeight() const override { return size_.Height; }
    void SetWidth(int value) override { SetSize(value, size_.Height); }
    void SetHeight(int value) override { SetSize(size_.Width, value); }
    HPALETTE GetPalette() const override { return palette_.get(); }
    // Takes the handle over.
    void SetPalette(HPALETTE palette) override;

    void Draw(TCanvas& canvas, const TRect& rect) const override;

    // CF_BITMAP.
    void LoadFromClipboardFormat(UINT format, HANDLE data, HPALETTE palette) override;
    void SaveToClipboardFormat(UINT& format, HANDLE& data, HPALETTE& palette) const override;

private:
    void Adopt(UniqueBitmap bitmap, TSize size);

    TSize size_;
    UniquePalette palette_;
    UniqueBitmap bitmap_;
    // Declared after the bitmap, so that it lets go of the bitmap before that is deleted.
    UniqueMemoryDC dc_;
    TCanvas canvas_;
};

}  // namespace zazodi
