#include "controls/frames/ring_painter.h"

#include "runtime/tools/color_math.h"
#include "runtime/tools/number_tools.h"
#include "runtime/tools/rect_tools.h"

namespace zazodi {

void TRingPainter::TopLeftEdge(TColor color, int width) {
    FillRows(0, width, color);
    Fill({rest_.Left, rest_.Top, rest_.Left + width, rest_.Bottom}, color);
    rest_.Left += width;
    rest_.Top += width;
}

void TRingPainter::BottomRightEdge(TColor color, int width) {
    FillRows(rest_.Height() - width, width, color);
    Fill({rest_.Right - width, rest_.Top, rest_.Right, rest_.Bottom}, color);
    rest_.Right -= width;
    rest_.Bottom -= width;
}

void TRingPainter::Ring(TColor color, int width) {
    BottomRightEdge(color, width);
    TopLeftEdge(color, width);
}

void TRingPainter::Ring3D(TColor top_left, TColor bottom_right) {
    BottomRightEdge(bottom_right);
    TopLeftEdge(top_left);
}

void TRingPainter::Ring3DLitTopLeft(TColor top_left, TColor bottom_right, TColor corner) {
    Ring3DLitAt(top_left, bottom_right, rest_.TopLeft(), corner);
}

void TRingPainter::Ring3DLitBottomRight(TColor top_left, TColor bottom_right, TColor corner) {
    Ring3DLitAt(top_left, bottom_right, rest_.BottomRight() - TPoint{1, 1}, corner);
}

void TRingPainter::Ring3DLitAt(TColor top_left, TColor bottom_right, TPoint at, TColor corner) {
    const bool has_corner = !rest_.Empty();
    Ring3D(top_left, bottom_right);
    if (has_corner)
        fill_(Bounds(at.X, at.Y, 1, 1), corner);
}

void TRingPainter::Fill(const TRect& part, TColor color) const {
    if (const TRect inside = ClippedRect(part, rest_); !inside.Empty())
        fill_(inside, color);
}

void TRingPainter::FillRows(int first, int count, TColor color) const {
    Fill(Bounds(rest_.Left, rest_.Top + first, rest_.Width(), count), color);
}

void TRingPainter::FillGradient(TColor bottom, TColor top) const {
    const int last_row = rest_.Height() - 1;
    if (last_row < 1)
        return;
    for (int row = 0; row <= last_row; ++row)
        FillRows(row, 1, BlendColors(bottom, top, static_cast<int>(MulDiv64(row, 256, last_row))));
}

void TRingPainter::ReopenTopLeft() {
    --rest_.Left;
    --rest_.Top;
}

}  // namespace zazodi
