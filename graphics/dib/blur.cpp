#include <vector>

#include "graphics/dib.h"
#include "runtime/signal/ipp.h"
#include "runtime/tools/rect_tools.h"

namespace zazodi {

void TDIB::BoxBlur(const TRect& rect, TSize mask, TPoint anchor) {
    if (bit_count_ < 24 || !Bounds(0, 0, mask.Width, mask.Height).Contains(anchor))
        return;
    if (rect.Left + 2LL * anchor.X + mask.Width > width_ || rect.Top + 2LL * anchor.Y + mask.Height > height_)
        return;
    const TRect area = ClippedRect(rect, ImageRect());
    if (area.Width() < mask.Width || area.Height() < mask.Height)
        return;
    const auto filter = bit_count_ == 24 ? ippiFilterBox_8u_C3IR : ippiFilterBox_8u_C4IR;
    filter(PixelAddress(area.Left + anchor.X, area.Top + anchor.Y), stride_,
           {area.Width() - mask.Width + 1, area.Height() - mask.Height + 1}, mask, anchor);
}

void TDIB::BoxBlurTo(TDIB& dest, int x, int y, const TRect& source_rect, TSize mask, IppiBorderType border) const {
    TRect source = source_rect;
    if (bit_count_ != 32 || dest.bit_count_ != 32 || !ClipToClipRect(source))
        return;
    const TRect image = dest.ImageRect();
    if (x >= image.Right || y >= image.Bottom)
        return;
    const TRect target = ClippedRect(Bounds(x, y, source.Width(), source.Height()), image);
    int buffer_size = 0;
    if (target.Empty() ||
        ippiFilterBoxBorderGetBufferSize(target.Size(), mask, ipp8u, BytesPerPixel(), &buffer_size) != ippStsNoErr)
        return;

    std::vector<Ipp8u> buffer(buffer_size);
    constexpr Ipp8u kTransparent[4] = {};
    ippiFilterBoxBorder_8u_C4R(PixelAddress(source.Left + (target.Left - x), source.Top + (target.Top - y)), stride_,
                               dest.PixelAddress(target.Left, target.Top), dest.stride_, target.Size(), mask, border,
                               kTransparent, buffer.data());
}

}  // namespace zazodi
