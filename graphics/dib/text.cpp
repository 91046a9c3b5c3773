/*
 * Draws text through a quick font into a bitmap, and turns a bitmap into a picture of one glowing
 * text. The integer and read-only calls end in the DrawTextF that takes a changeable rectangle,
 * which gives the renderer the clipped pixels and a rectangle relative to the clip, then moves
 * measured bounds back. The glow is measured first, because the bitmap is resized to fit it before
 * anything is drawn.
 */
#include <cmath>

#include "base/numeric.h"
#include "graphics/dib_scopes.h"
#include "graphics/fonts/private_glyphs.h"
#include "graphics/fonts/quick_font.h"

namespace zazodi {
namespace {

// Two passes of the blur spread a halo by two pixels, and the blur needs one more that it does not change.
constexpr int kGlowMargin = 3;
constexpr TSize kGlowMask{3, 3};
constexpr TPoint kGlowAnchor{1, 1};

// Each edge is rounded by itself, so 0.4 to 2.6 becomes 0 to 3.
TRect Rounded(const TRectF& r) {
    return {Round(r.Left), Round(r.Top), Round(r.Right), Round(r.Bottom)};
}

TRectF Moved(const TRectF& r, double dx, double dy) {
    return {r.Left + dx, r.Top + dy, r.Right + dx, r.Bottom + dy};
}

}  // namespace

void TDIB::DrawTextF(const TQuickFont& font, const std::wstring& text, TRectF& r, TQFFlags flags, TPixel color,
                     int alpha) {
    const bool wants_bounds = flags & QFL_BothBounds;
    if (alpha <= 0 && !wants_bounds)
        return;
    const ScopedClip restore_clip(*this, TEngineSync::Skip);
    if ((flags & QFL_Clip) && !IntersectClip(Rounded(r), TEngineSync::Skip)) {
        if (wants_bounds)
            r = {};
        return;
    }

    TQFRequest request{.Color = color, .Alpha = alpha, .Flags = flags};
    // Other depths and an empty clip leave the request without a target, yet Render still runs,
    // since bounds may be wanted.
    if (bit_count_ == 32 && !IsClipEmpty()) {
        request.Target = PixelAddress(clip_.Left, clip_.Top);
        request.Stride = stride_;
        request.Width = clip_.Width();
        request.Height = clip_.Height();
    }
    // The target starts at the clip's corner, so the rectangle is made relative to it: with a clip
    // at 10, a left edge of 25 becomes 15.
    request.SetRect(Moved(r, -clip_.Left, font.YOffset - clip_.Top));
    font.Render(text, request);
    if (wants_bounds)
        r = Moved(request.Rect(), clip_.Left, clip_.Top - (flags & QFL_Bounds ? font.YOffset : 0));
}

void TDIB::DrawText(const TQuickFont& font, const std::wstring& text, TRect& r, TQFFlags flags, TPixel color,
                    int alpha) {
    TRectF box = ToRectF(r);
    DrawTextF(font, text, box, flags, color, alpha);
    r = Rounded(box);
}

void TDIB::DrawTextF(const TQuickFont& font, const std::wstring& text, const TRectF& r, TQFFlags flags, TPixel color,
                     int alpha) {
    TRectF box = r;
    DrawTextF(font, text, box, flags, color, alpha);
}

void TDIB::DrawText(const TQuickFont& font, const std::wstring& text, const TRect& r, TQFFlags flags, TPixel color,
                    int alpha) {
    DrawTextF(font, text, ToRectF(r), flags, color, alpha);
}

void TDIB::DrawGlowText(const TQuickFont& font, const std::wstring& text, TRect& r, TQFFlags flags, TPixel color,
                        TPixel glow_color, int alpha, float intensity) {
    if (alpha <= 0)
        return;
    flags &= QFL_VerticalMask;

    TRectF box = ToRectF(r);
    DrawTextF(font, text, box, flags | QFL_BothBounds | QFL_LayoutOnly, {});
    const double left = std::floor(box.Left);
    // A box from -1.5 to 20.2 is widened to -2 and 21, so 23 pixels of ink and 6 of margin make
    // 29.
    const int width = std::max(1, Round(std::ceil(box.Right) - left + 2 * kGlowMargin));
    const int height = std::max(1, Round(box.Height() + 2 * kGlowMargin + 0.5));
    ResizeKeep(width, height);
    const TRect bounds = GetBoundsRect();
    FillRect(bounds, {});

    // Ink that hangs over to the left moves the text inwards.
    const TRect place{kGlowMargin + r.Left - Round(left), kGlowMargin, width, height + kGlowMargin};
    std::wstring letters = text;
    // The glow comes from a copy without private glyphs; the text drawn over it later keeps them.
    StripPrivateGlyphs(letters);
    DrawText(font, letters, place, flags | QFL_GlowPass, glow_color, alpha);
    BoxBlur(bounds, kGlowMask, kGlowAnchor);
    BoxBlur(bounds, kGlowMask, kGlowAnchor);
    MultiplyColors(bounds, intensity);
    DrawText(font, text, place, flags, color, alpha);

    r = bounds;
    // Takes off the pixel on each side that only the blur needed; the two of the halo remain.
    GrowOrCrop({-1, -1, -1, -1});
}

}  // namespace zazodi
