/*
 * Draws the whole-pixel button frames on a bitmap, from the outside in. Each style has a function
 * that lays rings and edges through a ring painter, which keeps track of the rectangle still free,
 * and then fills the rest. The order of the calls is therefore the order of the layers.
 * PaintOldFrame finds the function in a table indexed by style and hands it the shades and whether
 * the button is down.
 */
#include "controls/frames/old_frames.h"

#include <iterator>

#include "base/numeric.h"
#include "controls/frames/ring_painter.h"
#include "controls/metrics/disp_metrics.h"
#include "graphics/dib.h"

namespace zazodi {
namespace {

// A bevel round a face that is a little lighter above its middle row than below.
void PaintTeskBevel(TRingPainter& painter, const TColorShades& shades, bool down) {
    // Measured before the edges take their share of the rest. A height of 21 gives row 9, or 10
    // when down, where the thinner edges leave a taller face.
    const int middle_row = Round((painter.Rest().Height() - 3) * 0.5) + (down ? 1 : 0);
    if (down) {
        painter.TopLeftEdge(shades.Dark);
        painter.BottomRightEdge(ShadeColor(shades, -0.72f));
    } else {
        painter.Ring3DLitTopLeft(shades.Light, shades.Dark, ShadeColor(shades, 1.65f));
        painter.Ring3DLitBottomRight(clBlack, ShadeColor(shades, 0.25f), ShadeColor(shades, 0.55f));
        // On a very low frame the two rings use up the height, and no face is left to fill.
        if (painter.Rest().Height() <= 0)
            return;
        painter.ReopenTopLeft();
    }
    painter.FillRows(0, middle_row, ColorAdd(shades.Base, down ? 4 : 5));
    painter.FillRows(middle_row, 1, ColorAdd(shades.Base, -2));
    painter.FillRows(middle_row + 1, painter.Rest().Height(), ColorAdd(shades.Base, -4));
}

// The inner ring of the flat and the gradient style, which makes their face look slightly hollow.
void PaintHollowRing(TRingPainter& painter, const TColorShades& shades, float corner_shade) {
    painter.Ring3DLitBottomRight(ShadeColor(shades, -0.3f), ShadeColor(shades, 0.25f),
                                 ShadeColor(shades, corner_shade));
}

void PaintRaisedRim(TRingPainter& painter, const TColorShades& shades) {
    painter.Ring3DLitTopLeft(shades.Light, shades.Dark, ShadeColor(shades, 1.75f));
    PaintHollowRing(painter, shades, 0.55f);
}

void PaintFrameTesk3D(TRingPainter& painter, const TColorShades& shades, bool down) {
    // Black all round when down, but only at the bottom right when up. The bevel's top left corner
    // thus moves in by a pixel on pressing, while its bottom right stays.
    if (down)
        painter.Ring(clBlack);
    else
        painter.BottomRightEdge(clBlack);
    PaintTeskBevel(painter, shades, down);
}

void PaintFrameTeskFlat(TRingPainter& painter, const TColorShades& shades, bool down) {
    if (down) {
        painter.TopLeftEdge(clBlack);
        painter.Ring(shades.Dark);
    } else {
        PaintRaisedRim(painter, shades);
    }
    painter.Fill(shades.Base);
}

void PaintFrameTeskFlat2(TRingPainter& painter, const TColorShades& shades, bool down) {
    PaintTeskBevel(painter, shades, down);
}

void PaintFrameTeskGradient(TRingPainter& painter, const TColorShades& shades, bool down) {
    if (down) {
        painter.Ring(clBlack);
        painter.TopLeftEdge(shades.Dark);
        // The bottom colour comes first. The face darkens downwards in both states, over a wider
        // range when down.
        painter.FillGradient(ShadeColor(shades, -0.5f), ShadeColor(shades, 0.5f));
    } else {
        painter.BottomRightEdge(clBlack);
        painter.Ring3D(shades.Light, shades.Dark);
        PaintHollowRing(painter, shades, 0.5f);
        painter.FillGradient(ShadeColor(shades, -0.1f), ShadeColor(shades, 0.55f));
    }
}

void PaintFrameRaised(TRingPainter& painter, const TColorShades& shades, bool down) {
    if (down)
        painter.Ring3D(shades.Dark, shades.Light);
    else
        painter.Ring3D(shades.Light, shades.Dark);
    painter.Fill(shades.Base);
}

void PaintFrameEngraved(TRingPainter& painter, const TColorShades& shades, bool down) {
    painter.Ring3D(shades.Dark, shades.Light);
    // The outer ring is sunken in both states. Down, the inner ring shrinks to its top left edge,
    // so the face reaches a pixel further right and down.
    if (down)
        painter.TopLeftEdge(clBlack);
    else
        painter.Ring3D(shades.Light, shades.Dark);
    painter.Fill(shades.Base);
}

void PaintFramePlain(TRingPainter& painter, const TColorShades& shades, bool /*down*/) {
    painter.Fill(shades.Base);
}

void PaintFrameFlatBorder(TRingPainter& painter, const TColorShades& shades, bool down) {
    const int line = MainMetrics.LineWidth;
    painter.Ring(clBlack, line);
    if (down)
        painter.TopLeftEdge(shades.Dark, line);
    else
        painter.Ring(ShadeColor(shades, 1.4f), line);
    painter.Fill(shades.Base);
}

// A dark pane that deepens towards the bottom, inside a light rim.
void PaintFrameGlass(TRingPainter& painter, const TColorShades& shades, bool down) {
    const TColor base = ColorAdd(shades.Base, down ? 16 : 0);
    const int dimming = down ? 6 : 0;
    const TRect rect = painter.Rest();
    const int last_row = rect.Height() - 1;
    for (int row = 0; row <= last_row; ++row) {
        // Falls from 1 in the top row to 0.375 in the last, so the tint goes from -16 to -28: (1 -
        // 0.140625) * 14 rounds to 12. A single row has no slope, and the test avoids dividing by
        // 0.
        const double clearness = last_row > 0 ? 1 - row / (1.6 * last_row) : 1;
        const TColor tint = ColorAdd(base, -Round((1 - clearness * clearness) * 14) - 16);
        const bool on_rim = row == 0 || row == last_row;
        const bool next_to_rim = row == 1 || row == last_row - 1;
        const int side = on_rim ? 28 : 16;
        // The rim is light and the pane dark, with a softer row beside the rim. In a tall frame
        // the offsets from the top are 18, -6, -16 and then -18, before the dimming.
        const int pane = (on_rim ? 16 : -18) + (next_to_rim ? 10 : 0) + (row < 3 ? 2 : 0);
        // The side colour fills the whole row first; the pane then covers all but the outermost
        // pixel at each end, which leaves the light rim. Down, the base is 16 lighter and the
        // dimming takes 6, so the button ends up 10 lighter.
        painter.FillRows(row, 1, ColorAdd(tint, side - dimming));
        painter.Fill(Bounds(rect.Left + 1, rect.Top + row, rect.Width() - 2, 1), ColorAdd(tint, pane - dimming));
    }
}

void PaintFrameGlass2(TRingPainter& painter, const TColorShades& shades, bool /*down*/) {
    painter.Ring3DLitTopLeft(ShadeColor(shades, 0.7f), clBlack, ShadeColor(shades, 2));
    painter.Ring3DLitBottomRight(clBlack, ShadeColor(shades, -0.7f), shades.Base);
    painter.Fill(clBlack);
}

void PaintFrameTeskFlatOld(TRingPainter& painter, const TColorShades& shades, bool down) {
    if (down)
        painter.TopLeftEdge(shades.Dark);
    else
        PaintRaisedRim(painter, shades);
    painter.Fill(shades.Base);
}

using TOldFramePainter = void (*)(TRingPainter& painter, const TColorShades& shades, bool down);

// In style order, from FS_Tesk3D.
constexpr TOldFramePainter kOldFramePainters[] = {
    PaintFrameTesk3D,       PaintFrameTesk3D, PaintFrameTeskFlat, PaintFrameTeskFlat2,
    PaintFrameTeskGradient, PaintFrameRaised, PaintFrameEngraved, PaintFramePlain,
    PaintFrameFlatBorder,   PaintFrameGlass,  PaintFrameGlass2,   PaintFrameTeskFlatOld,
};
// Catches a missing or extra entry, but not two that have changed places.
static_assert(std::size(kOldFramePainters) == FS_VectorTransparent - FS_Tesk3D);

}  // namespace

// The early return also guards the table: only FS_Tesk3D, at index 0, to FS_TeskFlatOld, at 11,
// get through.
void PaintOldFrame(TBtnFrameStyle style, TDIB& dib, const TRect& rect, const TColorShades& shades, bool down) {
    if (style < FS_Tesk3D || IsVectorStyle(style))
        return;
    // Not through GDI, which knows nothing of the bitmap's origin and clip, and would clear the pixels' alpha.
    TRingPainter painter(rect,
                         [&dib](const TRect& part, TColor color) { dib.FillRect(part, ToPixel(color.Opaque())); });
    kOldFramePainters[style - FS_Tesk3D](painter, shades, down);
}

}  // namespace zazodi
