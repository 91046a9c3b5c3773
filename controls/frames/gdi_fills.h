#pragma once

#include "base/handles.h"
#include "controls/frames/ring_painter.h"

// The colours are plain ones, not system colours; their top byte is ignored.
namespace zazodi {

class TCanvas;

// With the context's background colour, which needs no brush. The corners may come in either order.
void FillRectOpaque(HDC dc, const TRect& rect);
// Leaves `color` as the background colour.
void FillRectOpaqueColor(HDC dc, const TRect& rect, TColor color);

TRingPainter RingPainterOn(HDC dc, const TRect& rect);
void Frame3DGDI(HDC dc, const TRect& rect, TColor top_left, TColor bottom_right);
void FrameAndFillGDI(TCanvas& canvas, const TRect& rect, TColor frame_color, TColor fill_color);
// Needs two rows at least.
void VerticalGradientGDI(TCanvas& canvas, const TRect& rect, TColor bottom, TColor top);

void ReplaceSolidBrush(UniqueBrush& brush, TColor color);

}  // namespace zazodi
