#include "base/numeric.h"
#include "graphics/dib.h"
#include "graphics/rows/pixel_rows.h"
#include "runtime/signal/ipp.h"
#include "runtime/tools/color_math.h"
#include "runtime/tools/rect_tools.h"

namespace zazodi {

void TDIB::SetAlphaOpaque(const TRect& rect) {
    if (bit_count_ != 32)
        return;
    const TRect area = ClippedRect(rect, clip_);
    for (int y = area.Top; y < area.Bottom; ++y)
        ippsOrC_32u_I(TPixel().Opaque().Value, reinterpret_cast<Ipp32u*>(PixelAddress(area.Left, y)), area.Width());
}

void TDIB::MultiplyColors(const TRect& rect, float factor) {
    TRect area = rect;
    if (bit_count_ < 24 || !ClipToClipRect(area))
        return;
    int multiplier = std::max(Round(std::min(factor * 256, 65535.0F)), 0);
    if (bit_count_ == 32)
        return ScaleDIBRect32(*this, area, static_cast<std::uint16_t>(multiplier));

    // The library multiplies by a byte and divides by a power of two.
    int shift = 8;
    for (; multiplier > 255; multiplier /= 2)
        --shift;
    const auto byte = static_cast<Ipp8u>(multiplier);
    const Ipp8u factors[] = {byte, byte, byte};
    ippiMulC_8u_C3IRSfs(factors, PixelAddress(area.Left, area.Top), stride_, area.Size(), shift);
}

void TDIB::PremultiplyAlpha(const TRect& rect) {
    const TRect area = ClippedRect(rect, ImageRect());
    if (bit_count_ == 32 && !area.Empty())
        ippiAlphaPremul_8u_AC4IR(PixelAddress(area.Left, area.Top), stride_, area.Size());
}

void TDIB::UnpremultiplyAlpha(const TRect& rect) {
    const TRect area = ClippedRect(rect, ImageRect());
    for (int y = area.Top; y < area.Bottom; ++y) {
        for (int x = area.Left; x < area.Right; ++x) {
            const TPixel pixel = GetPixelProc(x, y);
            if (const int alpha = pixel.A(); alpha > 0 && alpha < 255)
                SetPixelProc(x, y, MapRGB(pixel, [alpha](int channel) { return channel * 255 / alpha; }));
        }
    }
}

void TDIB::Mirror(const TRect& rect, TMirrorAxis axis) {
    const TRect area = ClippedRect(rect, ImageRect());
    if (bit_count_ < 24 || area.Empty())
        return;
    const auto mirror = bit_count_ == 24 ? ippiMirror_8u_C3IR : ippiMirror_8u_C4IR;
    mirror(PixelAddress(area.Left, area.Top), stride_, area.Size(), static_cast<IppiAxis>(axis));
}

}  // namespace zazodi
