#include "forms/layered/transition_effects.h"

#include <algorithm>
#include <cmath>

#include "base/numeric.h"
#include "companions/abi/signal_library.h"
#include "graphics/dib.h"

namespace zazodi {
namespace {

// What the side of the blur's box gains over a whole transition, in pixels.
constexpr double kBlurGrowth = 50.0 / 3;

// Shares of the recession: by which the zoom shrinks the picture, and by which the tilt draws in its nearer corners.
constexpr double kZoomShare = 0.5;
constexpr double kTiltShare = 0.25;
constexpr double kFarEdgeFactor = 2.25;

// A copy of a picture, with a margin for the blur to spread into.
class TBlurredCopy {
public:
    TBlurredCopy(const TDIB& picture, int box)
        : margin_(box / 2 + 1),
          // A box of even size has no middle, and moves the picture by half a pixel.
          offset_(box % 2 == 1 ? margin_ : margin_ - 0.5),
          area_{0, 0, picture.Width() + 2 * margin_, picture.Height() + 2 * margin_},
          pixels_(area_.Right, 2 * area_.Bottom) {
        const TRect sharp = area_.Moved(0, area_.Bottom);
        picture.CopyRectWithBorder(pixels_, 0, sharp.Top, picture.GetBoundsRect(), TMargins::All(margin_), false);
        pixels_.BoxBlurTo(pixels_, 0, 0, sharp, {box, box}, ippBorderConst);
    }

    const TDIB& Pixels() const { return pixels_; }
    const TRect& Area() const { return area_; }
    // How far the picture's corner lies from the area's, in both directions.
    double Offset() const { return offset_; }

private:
    int margin_;
    double offset_;
    TRect area_;
    // The sharp picture lies in the lower half, the blurred one in the upper.
    TDIB pixels_;
};

// How far the picture has moved away from the viewer.
float Recession(float phase) {
    return std::pow(3.0F, phase * 0.25F) - 1;
}

float Opacity(TEffectStyle style, float phase) {
    switch (style) {
    case TEffectStyle::Fade:
        return 1 - phase;
    case TEffectStyle::ZoomSteepFade:
        return static_cast<float>((std::pow(501.0, 1.0 - phase) - 1) * 0.002);
    default:
        return static_cast<float>((std::pow(2.5, 1 - 2.5 * phase) - 1) * 2 / 3 + 0.5);
    }
}

// Resampling leaves alone what it does not cover, so all that is not safely inside `covered` is cleared first.
void ClearAround(TDIB& picture, const TRectF& covered) {
    const TRect nearest{Round(covered.Left), Round(covered.Top), Round(covered.Right), Round(covered.Bottom)};
    picture.FillOutside(nearest.Grown(-1, -1), {});
}

void Zoom(TDIB& picture, const TBlurredCopy& blurred, float recession, TPointF center) {
    const double scale = 1 - recession * kZoomShare;
    const auto corner = [&](int size, double center_offset) {
        return size * 0.5 - (blurred.Offset() + size * 0.5 - center_offset * (1 / scale - 1)) * scale;
    };
    const double x = corner(picture.Width(), center.X);
    const double y = corner(picture.Height(), center.Y);
    const TRect& area = blurred.Area();
    ClearAround(picture, {x, y, area.Right * scale + x, area.Bottom * scale + y});
    blurred.Pixels().ResizeRectTo(picture, area, picture.GetBoundsRect(), scale, scale, x, y, TResampleFilter::Linear);
}

// The corners of a rectangle of this size, the upper and the lower two each drawn in by a share of it.
TQuad DrawnInQuad(TSize size, double top_share, double bottom_share, double shift) {
    const auto at = [&](double x, double y) { return TPointF{x * size.Width + shift, y * size.Height + shift}; };
    return {at(top_share, top_share), at(1 - top_share, top_share), at(1 - bottom_share, 1 - bottom_share),
            at(bottom_share, 1 - bottom_share)};
}

void Tilt(TDIB& picture, const TBlurredCopy& blurred, float recession, bool top_is_far) {
    const double near_share = recession * kTiltShare;
    const double far_share = near_share * kFarEdgeFactor;
    const TSize size = blurred.Area().Size();
    const TQuad quad =
        DrawnInQuad(size, top_is_far ? far_share : near_share, top_is_far ? near_share : far_share, -blurred.Offset());
    const auto& [top_left, top_right, bottom_right, bottom_left] = quad;
    ClearAround(picture, {std::max(top_left.X, bottom_left.X), top_left.Y, std::min(top_right.X, bottom_right.X),
                          bottom_left.Y});
    blurred.Pixels().WarpQuadTo(picture, blurred.Area(), picture.GetBoundsRect(), DrawnInQuad(size, 0, 0, 0), quad,
                                TResampleFilter::Linear);
}

}  // namespace

void ApplyTransitionEffect(TDIB& picture, TEffectStyle style, float phase, TPointF zoom_center) {
    if (phase <= 0)
        return;
    // The picture may have been drawn through its canvas.
    GdiFlush();
    if (style != TEffectStyle::Fade) {
        const TBlurredCopy blurred(picture, Round(phase * kBlurGrowth) + 1);
        if (style == TEffectStyle::TiltTop || style == TEffectStyle::TiltBottom)
            Tilt(picture, blurred, Recession(phase), style == TEffectStyle::TiltTop);
        else
            Zoom(picture, blurred, Recession(phase), zoom_center);
    }
    if (const float opacity = Opacity(style, phase); opacity < 1)
        picture.MultiplyColors(picture.GetBoundsRect(), std::max(opacity, 0.0F));
}

}  // namespace zazodi
