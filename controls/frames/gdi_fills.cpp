/*
 * Fills rectangles on a device context by writing an empty text with an opaque background, and
 * builds rings, frames and gradients on that fill through a ring painter. Each coloured fill
 * leaves its colour behind as the context's background.
 */
#include "controls/frames/gdi_fills.h"

#include <algorithm>

#include "framework/drawing/canvas.h"

namespace zazodi {

void FillRectOpaque(HDC dc, const TRect& rect) {
    const auto [left, right] = std::minmax(rect.Left, rect.Right);
    const auto [top, bottom] = std::minmax(rect.Top, rect.Bottom);
    const RECT area{left, top, right, bottom};
    ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &area, nullptr, 0, nullptr);
}

void FillRectOpaqueColor(HDC dc, const TRect& rect, TColor color) {
    // In a COLORREF the top byte selects a palette form, so an alpha left there would change the
    // colour's meaning.
    SetBkColor(dc, color.WithAlpha(0).Value);
    FillRectOpaque(dc, rect);
}

// The painter keeps only the handle, so the context must outlive it.
TRingPainter RingPainterOn(HDC dc, const TRect& rect) {
    return {rect, [dc](const TRect& part, TColor color) { FillRectOpaqueColor(dc, part, color); }};
}

void Frame3DGDI(HDC dc, const TRect& rect, TColor top_left, TColor bottom_right) {
    RingPainterOn(dc, rect).Ring3D(top_left, bottom_right);
}

void FrameAndFillGDI(TCanvas& canvas, const TRect& rect, TColor frame_color, TColor fill_color) {
    TRingPainter painter = RingPainterOn(canvas.Handle(), rect);
    painter.Ring(frame_color);
    painter.Fill(fill_color);
}

void VerticalGradientGDI(TCanvas& canvas, const TRect& rect, TColor bottom, TColor top) {
    RingPainterOn(canvas.Handle(), rect).FillGradient(bottom, top);
}

void ReplaceSolidBrush(UniqueBrush& brush, TColor color) {
    // The old brush goes with the reset, so it must not be selected into a context at that time.
    brush.reset(CreateSolidBrush(color.WithAlpha(0).Value));
}

}  // namespace zazodi
