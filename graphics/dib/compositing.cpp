#include "graphics/dib.h"
#include "graphics/dib/gdi_access.h"
#include "graphics/dib/wide_geometry.h"
#include "graphics/rows/pixel_rows.h"
#include "runtime/signal/ipp.h"
#include "runtime/tools/color_math.h"

namespace zazodi {
namespace {

// A bitmap of a composition, and where the first source's rectangle lies on it.
struct TOperand {
    const TDIB& bitmap;
    TPlacement placement;

    std::uint8_t* Address(const TRect& area) const {
        const TPoint at = placement.TargetOf(area);
        return bitmap.PixelAddress(at.X, at.Y);
    }
};

void Compose(const TDIB& first, TRect area, int alpha1, const TOperand& second, int alpha2, const TOperand& dest,
             IppiAlphaType type) {
    const int bit_count = first.BitCount();
    ClipRectTo(area, first.ImageRect());
    ClipRectTo(area, second.placement.SourceOf(second.bitmap.ImageRect()));
    ClipRectTo(area, dest.placement.SourceOf(dest.bitmap.GetClipRect()));
    if (area.Empty() || bit_count < 24 || second.bitmap.BitCount() != bit_count || dest.bitmap.BitCount() != bit_count)
        return;
    const auto compose = bit_count == 24 ? ippiAlphaCompC_8u_C3R : ippiAlphaCompC_8u_C4R;
    compose(first.PixelAddress(area.Left, area.Top), first.Stride(), static_cast<Ipp8u>(SaturateByte(alpha1)),
            second.Address(area), second.bitmap.Stride(), static_cast<Ipp8u>(SaturateByte(alpha2)), dest.Address(area),
            dest.bitmap.Stride(), area.Size(), type);
}

}  // namespace

void TDIB::BlendRectTo(TDIB& dest, int x, int y, const TRect& source_rect, int alpha) {
    TRect area = source_rect;
    if (alpha <= 0 || !ClipDestRect(dest, x, y, area))
        return;
    if (bit_count_ == dest.bit_count_ && bit_count_ >= 24) {
        const TOperand target{dest, {area, x, y}};
        Compose(*this, area, alpha, target, 255, target, ippAlphaOver);
    } else {
        WithDeviceContext(dest, [&](HDC dc) { AlphaBlendToDC(dc, x, y, area, alpha); });
    }
}

void TDIB::DrawPremulTo(TDIB& dest, int x, int y, const TRect& source_rect, int alpha) const {
    TRect area = source_rect;
    if (alpha == 0 || bit_count_ != 32 || dest.bit_count_ != 32 || !ClipDestRect(dest, x, y, area))
        return;
    const std::uint8_t* const from = PixelAddress(area.Left, area.Top);
    std::uint8_t* const to = dest.PixelAddress(x, y);
    const auto [width, height] = area.Size();
    if (alpha < 0)
        LerpRows(from, to, width, height, stride_, dest.stride_, -std::max(alpha, -kFullAlpha));
    else if (alpha < kFullAlpha)
        BlendRowsConstAlpha(from, to, width, height, stride_, dest.stride_, alpha);
    else
        BlendRowsOver(from, to, width, height, stride_, dest.stride_);
}

void TDIB::ComposeTo(const TDIB& second, int x2, int y2, TDIB& dest, int x, int y, const TRect& source_rect,
                     TAlphaType type, int alpha1, int alpha2) const {
    // The library's "Premul" types are those that leave the colours unscaled.
    const int family = Premultiplied ? ippAlphaOver : ippAlphaOverPremul;
    Compose(*this, source_rect, alpha1, {second, {source_rect, x2, y2}}, alpha2, {dest, {source_rect, x, y}},
            static_cast<IppiAlphaType>(family + static_cast<int>(type)));
}

}  // namespace zazodi
