#pragma once

#include <functional>
#include <utility>

#include "base/color.h"
#include "base/geometry.h"

namespace zazodi {

// Paints a rectangle in whole pixels from the outside in, on whatever can fill a rectangle. Each edge painted is taken
// off what is left, and once nothing is left nothing more is painted.
class TRingPainter {
public:
    using TFill = std::function<void(const TRect& rect, TColor color)>;

    TRingPainter(const TRect& rect, TFill fill) : rest_(rect), fill_(std::move(fill)) {}

    const TRect& Rest() const { return rest_; }

    void TopLeftEdge(TColor color, int width = 1);
    void BottomRightEdge(TColor color, int width = 1);
    void Ring(TColor color, int width = 1);
    // The two mixed corners go to `bottom_right`.
    void Ring3D(TColor top_left, TColor bottom_right);
    // The same, with one corner pixel in a colour of its own.
    void Ring3DLitTopLeft(TColor top_left, TColor bottom_right, TColor corner);
    void Ring3DLitBottomRight(TColor top_left, TColor bottom_right, TColor corner);

    // These leave the rest as large as it was.
    void Fill(TColor color) const { Fill(rest_, color); }
    void Fill(const TRect& part, TColor color) const;
    // Rows count from the top of the rest.
    void FillRows(int first, int count, TColor color) const;
    // Needs two rows at least.
    void FillGradient(TColor bottom, TColor top) const;

    // Gives back the top and left edge painted last, so that it can be painted over.
    void ReopenTopLeft();

private:
    void Ring3DLitAt(TColor top_left, TColor bottom_right, TPoint at, TColor corner);

    TRect rest_;
    TFill fill_;
};

}  // namespace zazodi
