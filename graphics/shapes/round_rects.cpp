/*
 * Fills and frames rectangles with round corners by cutting them into plain bands and corner
 * squares. RoundBox first limits the coordinates and the radius, and its bands and squares then
 * supply the pieces. Bands go to the ordinary rectangle and gradient fills, while a round corner
 * is a whole antialiased circle clipped to its square. The pieces are chosen not to overlap,
 * because a translucent colour blended twice would show as a darker or stronger patch.
 */
#include <algorithm>

#include "graphics/color_floats.h"
#include "graphics/dib_scopes.h"

namespace zazodi {
namespace {

struct Corner {
    TRoundCorner flag;
    bool left;
    bool top;
};

constexpr Corner kCorners[] = {
    {RoundTL, true, true}, {RoundTR, false, true}, {RoundBL, true, false}, {RoundBR, false, false}};

// A rectangle with a radius that fits it.
struct RoundBox : TRect {
    int radius;

    // The base is built first, so ShorterSide already sees the limited coordinates. A 10 by 6
    // rectangle with a wanted radius of 5 gets 3; a negative radius, or a rectangle with a
    // negative side, gets 0.
    RoundBox(const TRect& rect, int wanted_radius)
        : TRect{Limit(rect.Left), Limit(rect.Top), Limit(rect.Right), Limit(rect.Bottom)},
          radius(std::max(0, std::min(wanted_radius, ShorterSide() / 2))) {}

    int ShorterSide() const { return std::min(Width(), Height()); }

    // These three and the corner squares tile the rectangle.
    TRect TopBand() const { return {Left + radius, Top, Right - radius, Top + radius}; }
    TRect MiddleBand() const { return Grown(0, -radius); }
    TRect BottomBand() const { return {Left + radius, Bottom - radius, Right - radius, Bottom}; }

    TRect Square(const Corner& corner) const {
        return Bounds(corner.left ? Left : Right - radius, corner.top ? Top : Bottom - radius, radius, radius);
    }

    // Far beyond any image, yet sums of sizes stay in range.
    static int Limit(int coordinate) { return std::clamp(coordinate, -MaxInt / 8, MaxInt / 8); }
};

// The part of a disc, or of a ring from `inner`, that lies in a corner's square.
void FillRoundCorner(TDIB& bitmap, const RoundBox& box, const Corner& corner, int inner, TPixel color, int alpha) {
    const ScopedClip clip(bitmap, box.Square(corner), TEngineSync::Skip);
    // The centre is a pixel, hence the extra 1 on the right and at the bottom. For a box from 0 to
    // 20 with radius 5 the centres are columns 5 and 14, each 5 away from its outermost column, 0
    // or 19, so the corners mirror each other.
    const int cx = corner.left ? box.Left + box.radius : box.Right - box.radius - 1;
    const int cy = corner.top ? box.Top + box.radius : box.Bottom - box.radius - 1;
    bitmap.FillCircleAA(cx, cy, inner, box.radius + 1, color,
                        static_cast<float>(std::min(alpha, kFullAlpha)) / kFullAlpha);
}

// The two bands do not overlap, so a translucent frame is even.
void FrameSquareCorner(TDIB& bitmap, const TRect& square, const Corner& corner, int width, TPixel color, int alpha) {
    // Across takes the full length of the square along the horizontal edge; down takes only the
    // rows that across leaves, along the vertical edge.
    TRect across = square, down = square;
    if (corner.top)
        across.Bottom = down.Top = square.Top + width;
    else
        across.Top = down.Bottom = square.Bottom - width;
    if (corner.left)
        down.Right = square.Left + width;
    else
        down.Left = square.Right - width;
    bitmap.FillRect(across, color, alpha);
    bitmap.FillRect(down, color, alpha);
}

// What FillGradientV with open ends gives `row` rows down a rectangle.
TPixel GradientColorAt(TPixel top, TPixel bottom, int row, int height) {
    // The end colours lie one row outside the rectangle on either side. Row 4 of 9 gives 5 / 10,
    // the exact middle, while row 0 is already a tenth of the way.
    const float position = static_cast<float>(row + 1) / static_cast<float>(height + 1);
    return FloatsToColor(ColorBetween(top, bottom, position));
}

}  // namespace

void TDIB::FillRoundRect(const TRect& rect, int radius, TPixel color, int alpha, TRoundCorners corners) {
    const RoundBox box(rect, radius);
    for (const TRect& band : {box.MiddleBand(), box.TopBand(), box.BottomBand()})
        FillRect(band, color, alpha);
    for (const Corner& corner : kCorners) {
        if (corners.Has(corner.flag))
            FillRoundCorner(*this, box, corner, 0, color, alpha);
        else
            FillRect(box.Square(corner), color, alpha);
    }
}

void TDIB::FillRoundRectGradient(const TRect& rect, int radius, TPixel top, TPixel bottom, int alpha,
                                 TRoundCorners corners) {
    const RoundBox box(rect, radius);
    if (box.Empty())
        return;
    // The column between the corners shows only beyond the middle band, which would otherwise be painted twice.
    for (const TRect& band : {box.TopBand(), box.BottomBand()}) {
        // The gradient is drawn over the full height but clipped to the band, so that its colours
        // match the row's place in the whole box.
        const ScopedClip clip(*this, band, TEngineSync::Skip);
        FillGradientV(box.Grown(-box.radius, 0), top, bottom, alpha, gfOpenEnds);
    }
    // The colours at the first row of the middle band and at the first row below it. With height
    // 20 and radius 5 these are rows 5 and 15, at 6/21 and 16/21 of the way.
    const TPixel upper = GradientColorAt(top, bottom, box.radius, box.Height());
    const TPixel lower = GradientColorAt(top, bottom, box.Height() - box.radius, box.Height());
    FillGradientV(box.MiddleBand(), upper, lower, alpha, gfOpenEnds);

    // A round corner is filled with one flat colour, that of the row where it meets the middle
    // band. A square corner continues the gradient from there to the end colour.
    for (const Corner& corner : kCorners) {
        if (corners.Has(corner.flag))
            FillRoundCorner(*this, box, corner, 0, corner.top ? upper : lower, alpha);
        else
            FillGradientV(box.Square(corner), corner.top ? top : lower, corner.top ? upper : bottom, alpha, gfOpenEnds);
    }
}

void TDIB::FrameRoundRect(const TRect& rect, int radius, int width, TPixel color, int alpha, TRoundCorners corners) {
    const RoundBox box(rect, radius);
    if (box.Empty())
        return;
    // In a box one pixel thick, opposite sides of the frame are the same pixels and would be
    // blended twice.
    if (box.ShorterSide() == 1)
        return FillRect(box, color, alpha);
    if (width <= 0)
        return;

    // Keeps sums such as top + width within the range of an int.
    width = RoundBox::Limit(width);
    // The cast is needed because a structured binding cannot unpack a class whose fields are split
    // between it and its base.
    const auto [left, top, right, bottom] = static_cast<const TRect&>(box);
    const int r = box.radius;
    // A frame thicker than the radius goes on below the corners, across the whole width.
    const int beside_corners = std::min(r, width), sides_from = std::max(r, width);
    for (const TRect& band : {
             TRect{left, top + sides_from, std::min(right, left + width), bottom - sides_from},
             TRect{std::max(left, right - width), top + sides_from, right, bottom - sides_from},
             TRect{left + r, top, right - r, top + beside_corners},
             TRect{left, top + beside_corners, right, std::min(bottom, top + width)},
             TRect{left + r, bottom - beside_corners, right - r, bottom},
             TRect{left, std::max(top, bottom - width), right, bottom - beside_corners},
         })
        FillRect(band, color, alpha);

    // The ring's outer radius is r + 1, so its inner one is that less the width: r 8 and width 2
    // give a ring from 7 to 9.
    for (const Corner& corner : kCorners) {
        if (corners.Has(corner.flag))
            FillRoundCorner(*this, box, corner, r + 1 - width, color, alpha);
        else
            FrameSquareCorner(*this, box.Square(corner), corner, beside_corners, color, alpha);
    }
}

}  // namespace zazodi
