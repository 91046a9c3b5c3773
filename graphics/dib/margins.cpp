/*
 * Changes the margins of a bitmap and fills what was added. GrowOrCrop keeps the old image alive
 * through a second bitmap, attaches an image of the new size, copies the pixels over and lets
 * FillMargins treat the new borders. AutoCrop measures the empty rows and columns at the four
 * sides and passes them on as negative margins.
 */
#include "graphics/dib/wide_geometry.h"
#include "graphics/dib_scopes.h"
#include "runtime/signal/ipp.h"

namespace zazodi {
namespace {

void ReplicateEdges(TDIB& bitmap, const TRect& inner) {
    const auto row = [&](int y) { return reinterpret_cast<Ipp32s*>(bitmap.ScanLine(y)); };
    for (int y = inner.Top; y < inner.Bottom; ++y) {
        Ipp32s* const pixels = row(y);
        ippsSet_32s(pixels[inner.Left], pixels, inner.Left);
        ippsSet_32s(pixels[inner.Right - 1], pixels + inner.Right, bitmap.Width() - inner.Right);
    }
    // These rows come last: they are copied at full width with the side margins already set, and
    // so fill the corners too.
    for (int y = 0; y < inner.Top; ++y)
        ippsCopy_32s(row(inner.Top), row(y), bitmap.Width());
    for (int y = inner.Bottom; y < bitmap.Height(); ++y)
        ippsCopy_32s(row(inner.Bottom - 1), row(y), bitmap.Width());
}

bool IsAreaEmpty(const TDIB& bitmap, TRect area) {
    if (bitmap.BitCount() != 32)
        return false;
    ClipRectTo(area, bitmap.ImageRect());
    for (int y = area.Top; y < area.Bottom; ++y) {
        const TPixel* const row = bitmap.Pixels32(area.Left, y);
        // All four bytes must be zero, so a pixel with alpha 0 that still has colour counts as
        // used.
        if (std::any_of(row, row + area.Width(), [](TPixel pixel) { return pixel.Value != 0; }))
            return false;
    }
    return true;
}

}  // namespace

void TDIB::GrowOrCrop(const TMargins& margins, TMarginFill mode, TPixel color) {
    if (GetEmpty())
        return;
    TDIB old;
    old.ShareImageOf(*this);
    // Negative margins crop: a width of 100 with -10 and 5 gives 95. A size below 1 makes
    // AttachNewImage clear the bitmap.
    AttachNewImage(Narrow(std::int64_t{width_} + margins.Left + margins.Right),
                   Narrow(std::int64_t{height_} + margins.Top + margins.Bottom), bit_count_);
    const ScopedOrigin at_corner(*this, -origin_, TEngineSync::Skip);
    old.CopyRectTo(*this, margins.Left, margins.Top, old.GetBoundsRect());
    FillMargins(margins, mode, color);
}

void TDIB::FillMargins(const TMargins& margins, TMarginFill mode, TPixel color) {
    const ScopedOrigin at_corner(*this, -origin_, TEngineSync::Skip);
    // A cropped side has nothing to fill, so its negative margin counts as 0.
    const TRect inner{std::max(margins.Left, 0), std::max(margins.Top, 0), width_ - std::max(margins.Right, 0),
                      height_ - std::max(margins.Bottom, 0)};
    if (mode == TMarginFill::Color)
        FillOutside(inner, color);
    else if (mode == TMarginFill::Replicate && bit_count_ == 32 && !inner.Empty())
        ReplicateEdges(*this, inner);
}

bool TDIB::IsRowEmpty(int y) const {
    return IsAreaEmpty(*this, NarrowBounds(-origin_.X, y, width_, 1));
}

bool TDIB::IsColumnEmpty(int x) const {
    return IsAreaEmpty(*this, NarrowBounds(x, -origin_.Y, 1, height_));
}

void TDIB::AutoCrop() {
    if (bit_count_ != 32)
        return;
    const TRect whole = ImageRect();
    TRect kept = whole;
    while (kept.Top < kept.Bottom && IsRowEmpty(kept.Top))
        ++kept.Top;
    while (kept.Top < kept.Bottom && IsRowEmpty(kept.Bottom - 1))
        --kept.Bottom;
    while (kept.Left < kept.Right && IsColumnEmpty(kept.Left))
        ++kept.Left;
    while (kept.Left < kept.Right && IsColumnEmpty(kept.Right - 1))
        --kept.Right;
    CropX += kept.Left - whole.Left;
    CropY += kept.Top - whole.Top;
    // With columns 2 to 6 of 10 in use, kept runs from 2 to 7 and the margins are -2 and -3. If
    // every pixel is empty, the size comes to 0 and the bitmap is cleared.
    GrowOrCrop({whole.Left - kept.Left, whole.Top - kept.Top, kept.Right - whole.Right, kept.Bottom - whole.Bottom});
}

}  // namespace zazodi
