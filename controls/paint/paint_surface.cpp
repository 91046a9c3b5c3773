/*
 * Sets up what a control paints on and puts everything back when the scope ends. A view shifts and
 * clips a context and its bitmap together, TPaintBuffer uses such a view to make a scratch bitmap
 * answer to another surface's coordinates, and ScopedCanvasSurface lends a surface to a canvas.
 */
#include "controls/paint/paint_surface.h"

#include "controls/paint/quick_canvas.h"
#include "controls/paint/regions.h"

namespace zazodi {

ScopedSurfaceView::ScopedSurfaceView(TPaintSurface surface, TPoint offset) : surface_(surface), saved_dc_(surface.DC) {
    MoveDCOrigin(surface.DC, offset);
    if (surface.DIB) {
        saved_clip_.emplace(*surface.DIB);
        origin_.emplace(*surface.DIB, offset);
    }
}

bool ScopedSurfaceView::ClipTo(const TRect& rect) {
    // The bitmap clips to a single box, which can be larger than the context's region.
    IntersectDCClip(surface_.DC, rect);
    const TRect box = GetDCClipBox(surface_.DC);
    return surface_.DIB ? surface_.DIB->IntersectClip(box) : !box.Empty();
}

// For an area from (100, 50) to (140, 80) the bitmap is 40 by 30, and drawing at (100, 50) lands
// on its pixel (0, 0).
TPaintBuffer::TPaintBuffer(const TRect& area)
    : area_(area), bitmap_(BorrowScratchDIB(area.Width(), area.Height(), false)) {
    view_.emplace(Surface(), -area.TopLeft());
    view_->ClipTo(area);
}

void TPaintBuffer::CopyFrom(const TDIB& source) {
    source.CopyRectTo(*bitmap_, area_.Left, area_.Top, area_);
}

// Without the view the bitmap counts from (0, 0) again, so the area is returned moved there.
TRect TPaintBuffer::Finish() {
    view_.reset();
    return area_.Moved(-area_.TopLeft());
}

void TPaintBuffer::CopyTo(HDC dc) {
    bitmap_->CopyRectToDC(dc, area_.Left, area_.Top, Finish());
    // The next borrower writes straight into the pixels.
    GdiFlush();
}

void TPaintBuffer::CrossFadeTo(TDIB& target, int alpha) {
    bitmap_->DrawPremulTo(target, area_.Left, area_.Top, Finish(), -alpha);
}

ScopedCanvasSurface::ScopedCanvasSurface(TQuickControlCanvasEx& canvas, TPaintSurface surface)
    : canvas_(canvas), bitmap_(canvas.DIB, surface.DIB) {
    if (!surface.DIB || !canvas.QuickFlags.Has(qfNoCanvasDC))
        canvas.SetHandle(surface.DC);
}

ScopedCanvasSurface::~ScopedCanvasSurface() {
    if (canvas_.HandleAllocated()) {
        canvas_.SetHandle(nullptr);
        // GDI may still owe drawing, and the next control writes straight into the pixels.
        GdiFlush();
    }
}

}  // namespace zazodi
