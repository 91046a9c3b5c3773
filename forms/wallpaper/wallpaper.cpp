/*
 * Covers an area with a tiled bitmap, or with a control's plain colour if there is no bitmap to
 * use. The two drawing functions differ in their target, a device context or a DIB, and share
 * ForEachTile. That runs ForEachSpan down the area and, for each span of rows, across it, so that
 * each pair of spans gives one rectangle to copy. Pieces outside the clip are skipped.
 */
#include "forms/wallpaper/wallpaper.h"

#include <algorithm>

#include "controls/paint/regions.h"
#include "framework/controls/win_control.h"
#include "framework/drawing/colors.h"
#include "framework/drawing/pen_and_brush.h"
#include "graphics/dibmp.h"

namespace zazodi {
namespace {

// One direction of the tiling.
struct TTilingAxis {
    int BitmapSize;
    int StartInset;
    int EndInset;
    int Origin;
    int Covered;
    int ClipStart;
    int ClipEnd;
};

// Calls `draw(position, source, length)` for the start of the bitmap, the repeats of its middle, and its end.
void ForEachSpan(const TTilingAxis& axis, auto draw) {
    // With a bitmap of 30, insets of 10, no origin and 55 to cover, the spans are 20 from source
    // 0, then 10, 10 and 5 from source 10, and at position 45 the last 10 from source 20.
    const int end_position = axis.Covered - axis.EndInset;
    const int middle_length = axis.BitmapSize - axis.StartInset - axis.EndInset;
    int source = -axis.Origin;
    // The first span joins the start to one whole middle. In an area smaller than the end inset
    // this is negative and steps `position` back: with 5 to cover and an inset of 10, the end
    // piece goes to -5 and still finishes at 5.
    int length = std::min(axis.Covered, axis.BitmapSize + axis.Origin) - axis.EndInset;
    for (int position = 0; position < std::min(axis.Covered, axis.ClipEnd);) {
        if (length > 0 && position + length > axis.ClipStart)
            draw(position, source, length);
        position += length;
        const bool in_middle = position < end_position;
        source = in_middle ? axis.StartInset : axis.BitmapSize - axis.EndInset;
        length = in_middle ? std::min(end_position - position, middle_length) : axis.EndInset;
        // An empty span would never advance `position`, and the loop would not end. This happens
        // when the insets leave no middle, or when there is no end inset.
        if (length <= 0)
            return;
    }
}

// Calls `draw(x, y, source_rect)` for each piece that reaches into the clip.
void ForEachTile(const TWallPaperLayout& layout, int width, int height, const TRect& clip, auto draw) {
    const TRect& border = layout.Border;
    const TTilingAxis across{layout.Bmp->Width(), border.Left, border.Right, layout.Origin.X, width,
                             clip.Left,           clip.Right};
    const TTilingAxis down{layout.Bmp->Height(), border.Top, border.Bottom, layout.Origin.Y, height, clip.Top,
                           clip.Bottom};
    ForEachSpan(down, [&](int y, int top, int rows) {
        ForEachSpan(across, [&](int x, int left, int columns) { draw(x, y, Bounds(left, top, columns, rows)); });
    });
}

}  // namespace

bool TWallPaperLayout::HasWallPaper() const {
    return Bmp && !Bmp->GetEmpty();
}

void DrawWallPaper(const TWallPaperLayout& layout, HDC dc, int width, int height) {
    // Limits the work to what needs painting, which matters when small tiles cover a large area.
    const TRect clip = GetDCClipBox(dc);
    if (layout.HasWallPaper()) {
        ForEachTile(layout, width, height, clip, [&](int x, int y, const TRect& piece) {
            layout.Bmp->DrawToDC(dc, x, y, piece.Left, piece.Top, piece.Width(), piece.Height());
        });
    } else if (layout.Control) {
        const RECT box = ToRECT(clip);
        FillRect(dc, &box, layout.Control->Brush().Handle());
    }
}

void DrawWallPaperDIB(const TWallPaperLayout& layout, TDIB& target, int width, int height, int alpha) {
    const TRect clip = target.GetClipRect();
    if (layout.HasWallPaper()) {
        ForEachTile(layout, width, height, clip, [&](int x, int y, const TRect& piece) {
            layout.Bmp->CopyAreaTo(target, x, y, piece.Left, piece.Top, piece.Width(), piece.Height());
        });
    } else if (layout.Control && alpha >= 1) {
        // The alpha applies to the plain colour alone; below 1 nothing is drawn.
        target.FillRect(clip, ToPixel(ColorToRGB(layout.Control->Color())).Opaque(), alpha);
    }
}

}  // namespace zazodi
