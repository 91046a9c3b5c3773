#include "graphics/dib.h"
#include "graphics/dib/gdi_access.h"
#include "graphics/dib/wide_geometry.h"
#include "graphics/dib_image.h"
#include "graphics/packed_indices.h"
#include "runtime/signal/ipp.h"

namespace zazodi {
namespace {

// Pixels that share a byte have no address of their own, so columns count from the start of the row.
void CopyPackedRows(const TDIB& source, const TRect& area, TDIB& dest, int x, int y) {
    const int bits = source.BitCount();
    const int from_x = area.Left + source.Origin().X;
    const int to_x = x + dest.Origin().X;
    for (int row = 0; row < area.Height(); ++row) {
        const std::uint8_t* const from = source.ScanLine(area.Top + row);
        std::uint8_t* const to = dest.ScanLine(y + row);
        for (int i = 0; i < area.Width(); ++i)
            WriteIndex(to, to_x + i, bits, ReadIndex(from, from_x + i, bits));
    }
}

}  // namespace

void TDIB::CopyRectTo(TDIB& dest, int x, int y, const TRect& source_rect) const {
    if (dest.bit_count_ < 24)
        return CopyRows(dest, x, y, source_rect, ippNonTemporalStore);
    TRect area = source_rect;
    if (!ClipDestRect(dest, x, y, area))
        return;
    if (bit_count_ < 24) {
        // Seen without the origin, both kinds of storage take the same coordinates.
        TDIB plain;
        plain.ShareImageOf(*this);
        WithDeviceContext(dest, [&](HDC dc) { plain.CopyRectToDC(dc, x, y, area.Moved(origin_)); });
    } else {
        const bool from_32 = bit_count_ == 32;
        const bool to_32 = dest.bit_count_ == 32;
        const auto copy =
            to_32 ? (from_32 ? ippiCopy_8u_C4R : ippiCopy_8u_C3AC4R) : (from_32 ? ippiCopy_8u_AC4C3R : ippiCopy_8u_C3R);
        copy(PixelAddress(area.Left, area.Top), stride_, dest.PixelAddress(x, y), dest.stride_, area.Size());
    }
    // Pixels without alpha are opaque where they land. GDI writes 0 under them, and the colour-only copy nothing.
    if (bit_count_ != 32)
        dest.SetAlphaOpaque(Bounds(x, y, area.Width(), area.Height()));
}

void TDIB::CopyAreaTo(TDIB& dest, int x, int y, int left, int top, int width, int height) const {
    CopyRectTo(dest, x, y, NarrowBounds(left, top, width, height));
}

void TDIB::CopyRows(TDIB& dest, int x, int y, const TRect& source_rect, int flags) const {
    TRect area = source_rect;
    if (bit_count_ != dest.bit_count_ || !ClipDestRect(dest, x, y, area))
        return;
    dest.image_->DropCompressed();
    if (bit_count_ < 8)
        return CopyPackedRows(*this, area, dest, x, y);
    ippiCopyManaged_8u_C1R(PixelAddress(area.Left, area.Top), stride_, dest.PixelAddress(x, y), dest.stride_,
                           {area.Width() * BytesPerPixel(), area.Height()}, flags);
}

void TDIB::CopyRectWithBorder(TDIB& dest, int x, int y, const TRect& source_rect, const TMargins& borders,
                              bool replicate) const {
    if (bit_count_ != dest.bit_count_ || bit_count_ < 24 || source_rect.Empty() ||
        !RectContains(ImageRect(), source_rect) ||
        std::min({borders.Left, borders.Top, borders.Right, borders.Bottom}) < 0)
        return;
    const TRect target = NarrowBounds(x, y, std::int64_t{source_rect.Width()} + borders.Left + borders.Right,
                                      std::int64_t{source_rect.Height()} + borders.Top + borders.Bottom);
    if (!RectContains(dest.ImageRect(), target))
        return;

    const std::uint8_t* const from = PixelAddress(source_rect.Left, source_rect.Top);
    std::uint8_t* const to = dest.PixelAddress(x, y);
    if (replicate) {
        const auto copy = bit_count_ == 24 ? ippiCopyReplicateBorder_8u_C3R : ippiCopyReplicateBorder_8u_C4R;
        copy(from, stride_, source_rect.Size(), to, dest.stride_, target.Size(), borders.Top, borders.Left);
    } else {
        constexpr Ipp8u kTransparent[4]{};
        const auto copy = bit_count_ == 24 ? ippiCopyConstBorder_8u_C3R : ippiCopyConstBorder_8u_C4R;
        copy(from, stride_, source_rect.Size(), to, dest.stride_, target.Size(), borders.Top, borders.Left,
             kTransparent);
    }
}

}  // namespace zazodi
