/*
 * Paints whole-pixel borders through one routine that knows only a ring painter, so that a device
 * context and a bitmap get the same rings. The style picks an outer ring, and some styles add a
 * black one; the others draw nothing.
 */
#include "controls/frames/borders.h"

#include "controls/frames/gdi_fills.h"
#include "framework/drawing/canvas.h"
#include "graphics/dib.h"

namespace zazodi {
namespace {

// bsBlack matches nothing in the first choice, so its black ring is the outermost.
void PaintBorder(TQuickBorderStyle style, TRingPainter painter, const TColorShades& shades) {
    const TColor glint = ShadeColor(shades, 1.75f);
    if (style == bsRaised)
        painter.Ring3DLitTopLeft(shades.Light, shades.Dark, glint);
    else if (style == bsSingle || style == bsDouble)
        painter.Ring3DLitBottomRight(shades.Dark, shades.Light, glint);
    else if (style == bsFlatSingle || style == bsFlatDouble)
        painter.Ring(shades.Light);

    // Opaque, because a bitmap takes the top byte as alpha; the GDI fill clears it.
    if (style == bsBlack || style == bsDouble || style == bsFlatDouble)
        painter.Ring(clBlack.Opaque());
}

}  // namespace

void PaintQuickBorder(TQuickBorderStyle style, TCanvas& canvas, const TRect& rect, const TColorShades& shades) {
    PaintBorder(style, RingPainterOn(canvas.Handle(), rect), shades);
}

void PaintQuickBorderDIB(TQuickBorderStyle style, TDIB& dib, const TRect& rect, const TColorShades& shades) {
    PaintBorder(style, {rect, [&dib](const TRect& part, TColor color) { dib.FillRect(part, ToPixel(color)); }}, shades);
}

}  // namespace zazodi
