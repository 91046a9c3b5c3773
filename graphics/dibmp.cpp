/*
 * Treats a bitmap as a strip of frames and picks how it is drawn. One signed number holds either
 * the frame count or the negated frame width, and the frame calls derive the rest from it and the
 * current width. Drawing is a plain copy unless alpha applies; then 32-bit targets are blended
 * directly and others through a device context.
 */
#include "graphics/dibmp.h"

#include "graphics/dib/gdi_access.h"
#include "graphics/dib/wide_geometry.h"

namespace zazodi {
namespace {

constexpr int DivideRoundingUp(std::int64_t value, int divisor) {
    return Narrow((value + divisor - 1) / divisor);
}

}  // namespace

void TDIBmp::SetOVCount(int value) {
    // Keeps out 0, which could not be divided by, and MinInt, whose negation would overflow.
    ov_count_ = value == 0 ? 1 : std::max(value, -MaxInt);
    Changed();
}

int TDIBmp::GetFrameWidth() const {
    return ov_count_ > 0 ? DivideRoundingUp(Width(), ov_count_) : -ov_count_;
}

int TDIBmp::GetFrameCount() const {
    // With a fixed width, a partial frame at the end is not counted: 100 / 30 gives 3.
    return ov_count_ > 0 ? ov_count_ : Width() / -ov_count_;
}

TFrameBounds TDIBmp::FrameBounds(int index) const {
    const std::int64_t frame = index;
    std::int64_t left = -frame;
    // A width of 100 in 3 frames puts their left edges at 0, 34 and 67.
    if (index > 0)
        left = ov_count_ > 0 ? DivideRoundingUp(frame * Width(), ov_count_) : frame * -ov_count_;
    return {Narrow(left), 0, GetFrameWidth(), Height()};
}

TRect TDIBmp::GetFrameRect(int index) const {
    const auto [left, top, width, height] = FrameBounds(index);
    return NarrowBounds(left, top, width, height);
}

void TDIBmp::FramesRescaled(int frame_width) {
    // A frame count holds at any scale; only a stored width must follow.
    if (ov_count_ < 0)
        ov_count_ = -frame_width;
}

void TDIBmp::Assign(const TPersistent* source) {
    if (const auto* strip = dynamic_cast<const TDIBmp*>(source)) {
        // No notification yet: the new count does not describe the old pixels.
        ov_count_ = strip->ov_count_;
        DrawMode = strip->DrawMode;
    }
    TDIB::Assign(source);
}

void TDIBmp::DrawTo(TDIB& dest, int x, int y, const TRect& source_rect) {
    if (!DrawsWithAlpha())
        CopyRectTo(dest, x, y, source_rect);
    else if (dest.BitCount() == 32)
        DrawPremulTo(dest, x, y, source_rect);
    else if (TRect area = source_rect; ClipDestRect(dest, x, y, area))
        WithDeviceContext(dest, [&](HDC dc) { AlphaBlendToDC(dc, x, y, area); });
}

void TDIBmp::DrawToDC(HDC dc, int x, int y, int left, int top, int width, int height) {
    const TRect area = NarrowBounds(left, top, width, height);
    if (DrawsWithAlpha())
        AlphaBlendToDC(dc, x, y, area);
    else
        CopyRectToDC(dc, x, y, area);
}

}  // namespace zazodi
