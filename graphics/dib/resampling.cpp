/*
 * Scales and warps bitmaps with the IPP library. Rescale replaces the bitmap's own image: it keeps
 * the old pixels in a second bitmap, attaches an image of the new size and draws into it through
 * ResizeRectTo, frame by frame where a filter would mix neighbours. ResizeRectTo clips, turns
 * origin coordinates into image coordinates, adds a border if one is wanted and leaves the library
 * call to Resample. WarpQuadTo calls the library itself.
 */
#include "graphics/dib/wide_geometry.h"
#include "graphics/dib_image.h"
#include "graphics/dibmp.h"
#include "runtime/signal/ipp.h"

namespace zazodi {
namespace {

// As far as the widest filter reaches when enlarging.
constexpr int kFilterBorder = 3;

// The source point x lands at x * factor + shift.
struct TAxisMapping {
    double factor;
    double shift;
};

// The library sees whole images, so everything here is in image coordinates.
void Resample(const TDIB& source, const TRect& from, TDIB& dest, const TRect& to, TAxisMapping x, TAxisMapping y,
              int interpolation) {
    int buffer_size = 0;
    // Without a buffer size nothing is drawn, and dest stays as it was.
    if (ippiResizeGetBufSize(ToIppiRect(from), ToIppiRect(to), source.BytesPerPixel(), interpolation, &buffer_size) < 0)
        return;
    const auto buffer = std::make_unique_for_overwrite<Ipp8u[]>(buffer_size);
    const auto resize = source.BitCount() == 8    ? ippiResizeSqrPixel_8u_C1R
                        : source.BitCount() == 24 ? ippiResizeSqrPixel_8u_C3R
                                                  : ippiResizeSqrPixel_8u_C4R;
    // A compressed form would no longer match the pixels that are written below.
    dest.Image()->DropCompressed();
    resize(source.RawBits(), source.GetBoundsRect().Size(), source.Stride(), ToIppiRect(from), dest.RawBits(),
           dest.Stride(), ToIppiRect(to), x.factor, y.factor, x.shift, y.shift, interpolation, buffer.get());
}

TQuad MovedQuad(TQuad quad, TPoint by) {
    for (TPointF& corner : quad)
        corner = {corner.X + by.X, corner.Y + by.Y};
    return quad;
}

TInterpolation ChooseInterpolation(double x_factor, double y_factor, TRescaleFlags flags) {
    // This flag wins over all others, the border flags included.
    if (flags.Has(rfNearest))
        return TResampleFilter::Nearest;
    // One shrinking axis is enough: factors of 0.5 and 2 choose supersampling.
    const bool supersample = !flags.Has(rfNoSupersampling) && std::min(x_factor, y_factor) < 1;
    const TResampleBorder border = flags.Has(rfReplicateBorder)     ? TResampleBorder::Replicate
                                   : flags.Has(rfTransparentBorder) ? TResampleBorder::Transparent
                                                                    : TResampleBorder::None;
    return {supersample ? TResampleFilter::Supersample : TResampleFilter::Lanczos, border};
}

// At least 1. A length beyond any bitmap stays one, so that making the image fails.
int ScaledLength(int length, double factor) {
    return std::max(Round(std::min<double>(length * factor, MaxInt)), 1);
}

}  // namespace

void TDIB::ResizeRectTo(TDIB& dest, const TRect& source_rect, const TRect& dest_rect, double x_factor, double y_factor,
                        double x_shift, double y_shift, TInterpolation interpolation) const {
    const TRect from = ClippedRect(source_rect, ImageRect());
    const TRect to = ClippedRect(dest_rect, dest.clip_);
    // This leaves 8, 24 and 32 bits, the depths for which Resample has a routine.
    if (from.Empty() || to.Empty() || bit_count_ != dest.bit_count_ || (bit_count_ < 24 && bit_count_ != 8))
        return;
    const int method = static_cast<int>(interpolation.Filter) | (interpolation.SubpixelEdge ? ippSubpixelEdge : 0);

    // `corner` is the pixel of `source` that holds the corner of `from`.
    const auto resample = [&](const TDIB& source, const TRect& area, TPoint corner) {
        // The unclipped source_rect sets the shift, so clipping cuts the picture without moving
        // it. With no origins and no x_shift, source_rect.Left 10, dest_rect.Left 100 and factor 2
        // give left 10 and a shift of 100 - 20 = 80, so column 10 lands at 10 * 2 + 80 = 100. In
        // the bordered copy left is 3 and the shift 94, with the same result.
        const double left = static_cast<double>(source_rect.Left) - from.Left + corner.X;
        const double top = static_cast<double>(source_rect.Top) - from.Top + corner.Y;
        Resample(source, area, dest, to.Moved(dest.origin_),
                 {x_factor, x_shift - left * x_factor + dest_rect.Left + dest.origin_.X},
                 {y_factor, y_shift - top * y_factor + dest_rect.Top + dest.origin_.Y}, method);
    };

    if (interpolation.Border == TResampleBorder::None || bit_count_ == 8)
        return resample(*this, from.Moved(origin_), from.TopLeft() + origin_);
    // The filter reads beyond the edge of the area, so it works on a copy with 3 more pixels on
    // each side.
    TDIB bordered(from.Width() + 2 * kFilterBorder, from.Height() + 2 * kFilterBorder, bit_count_);
    CopyRectWithBorder(bordered, 0, 0, from, TMargins::All(kFilterBorder),
                       interpolation.Border == TResampleBorder::Replicate);
    resample(bordered, bordered.GetBoundsRect(), {kFilterBorder, kFilterBorder});
}

void TDIB::WarpQuadTo(TDIB& dest, const TRect& source_rect, const TRect& dest_rect, const TQuad& source_quad,
                      const TQuad& dest_quad, TResampleFilter filter) const {
    const TRect from = ClippedRect(source_rect, ImageRect());
    const TRect to = ClippedRect(dest_rect, dest.ImageRect());
    if (from.Empty() || to.Empty() || bit_count_ != 32 || dest.bit_count_ != 32)
        return;
    // Rectangles and corners count from the bitmap's origin but the library from the first pixel,
    // so both are moved by the origin.
    ippiWarpPerspectiveQuad_8u_C4R(bits_, {width_, height_}, stride_, ToIppiRect(from.Moved(origin_)),
                                   MovedQuad(source_quad, origin_).data(), dest.bits_, dest.stride_,
                                   ToIppiRect(to.Moved(dest.origin_)), MovedQuad(dest_quad, dest.origin_).data(),
                                   static_cast<int>(filter));
}

void TDIB::Rescale(double x_factor, double y_factor, TRescaleFlags flags) {
    if (GetEmpty())
        return;
    TInterpolation interpolation = ChooseInterpolation(x_factor, y_factor, flags);
    const bool nearest = interpolation.Filter == TResampleFilter::Nearest;

    // Any other bitmap becomes a strip of one frame. Indices can be picked but not mixed.
    TDIBmp old;
    old.Assign(this);
    if (bit_count_ < 24 && !(nearest && bit_count_ == 8))
        old.SetBitCount(24);

    const int frames = std::max(old.GetFrameCount(), 1);
    const int old_frame_width = std::min(old.GetFrameWidth(), width_);
    const int frame_width = ScaledLength(old_frame_width, x_factor);
    // Columns beyond the last whole frame are dropped.
    const TRect used{0, 0, std::min(Narrow(std::int64_t{old_frame_width} * frames), width_), height_};
    AttachNewImage(Narrow(std::int64_t{frame_width} * frames), ScaledLength(height_, y_factor), old.BitCount());
    if (!flags.Has(rfExactFactors)) {
        // Rounded sizes change the factors: three frames of 25 at 0.33 become 8 wide each, and 24
        // / 75 makes the factor 0.32, so that the picture fits the new image.
        x_factor = static_cast<double>(width_) / used.Width();
        y_factor = static_cast<double>(height_) / used.Height();
    }

    // Nearest picks single pixels, so the strip can go in one piece; another filter would draw in
    // colour from the neighbouring frame.
    if (frames == 1 || nearest) {
        old.ResizeRectTo(*this, used, ImageRect(), x_factor, y_factor, 0, 0, interpolation);
    } else {
        interpolation.SubpixelEdge = true;
        for (int i = 0; i < frames; ++i) {
            const TRect frame = Bounds(i * frame_width, 0, frame_width, height_).Moved(-origin_);
            old.ResizeRectTo(*this, old.GetFrameRect(i), frame, x_factor, y_factor, 0, 0, interpolation);
        }
    }
    FramesRescaled(frame_width);
    Changed();
}

void TDIB::SetDPI(int dpi, TRescaleFlags flags) {
    if (dpi == DPI)
        return;
    // Read before DPI changes, as the factor is new over old: from 96 to 192 it is 2.
    const int old_dpi = EffectiveDPI();
    DPI = std::max(dpi, kBaseDPI);
    RescaleUniform(static_cast<double>(DPI) / old_dpi, flags);
}

}  // namespace zazodi
