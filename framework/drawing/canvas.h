#pragma once

#include <functional>
#include <memory>

#include "framework/drawing/font.h"
#include "framework/drawing/pen_and_brush.h"

namespace zazodi {

class TGraphic;

// Draws with GDI on a device context that it does not own. Its font, pen and brush are selected for the length of one
// operation only, so the context is always left as it was found.
class TCanvas {
public:
    TCanvas();
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;
    virtual ~TCanvas();

    // Runs before anything that may draw, Handle() included, and may give the canvas another handle.
    std::function<void()> OnChanging;
    // The raster operation with which graphics are drawn.
    DWORD CopyMode = SRCCOPY;

    // Raises EInvalidOperation when there is none and CreateHandle supplies none.
    HDC Handle();
    void SetHandle(HDC handle) { handle_ = handle; }
    bool HandleAllocated() const { return handle_ != nullptr; }

    TFont& Font();
    TPen& Pen();
    TBrush& Brush();
    // Drops the three for good: for canvases that only ever carry a bitmap. Using one afterwards raises.
    void FreeUnusedResources();

    // The bounds of what can be painted.
    TRect ClipRect();

    // With the brush. FillRect takes the corners in either order.
    void FillRect(const TRect& rect);
    void FrameRect(const TRect& rect);
    // With the pen. The end point is not drawn.
    void MoveTo(int x, int y) { pen_position_ = {x, y}; }
    void LineTo(int x, int y);

    TColor GetPixel(int x, int y);
    void SetPixel(int x, int y, TColor color);

    void Draw(int x, int y, const TGraphic& graphic);
    void StretchDraw(const TRect& rect, const TGraphic& graphic);

protected:
    // Called when a handle is needed and there is none; an override calls SetHandle.
    virtual void CreateHandle() {}

private:
    struct Tools {
        TFont font;
        TPen pen;
        TBrush brush;
    };

    Tools& RequiredTools();
    HDC RequiredHandle();

    HDC handle_ = nullptr;
    std::unique_ptr<Tools> tools_;
    TPoint pen_position_;
};

}  // namespace zazodi
