#include "companions/abi/agg_engine.h"
#include "graphics/dib.h"
#include "graphics/dib/wide_geometry.h"

namespace zazodi {

void TDIB::SetClipRectEx(const TRect& rect, TEngineSync sync) {
    clip_ = ClippedRect(rect, ImageRect());
    if (clip_.Empty())
        clip_ = {};
    if (engine_ && sync == TEngineSync::Follow) {
        const TRect box = clip_.Moved(origin_);
        engine_->SetClipBox(box.Left, box.Top, box.Right, box.Bottom);
    }
}

bool TDIB::IntersectClip(const TRect& rect, TEngineSync sync) {
    return IntersectClipWith(rect, clip_, sync);
}

bool TDIB::IntersectClipWith(const TRect& rect, const TRect& other, TEngineSync sync) {
    SetClipRectEx(ClippedRect(rect, other), sync);
    return !IsClipEmpty();
}

bool TDIB::ClipIntersects(const TRect& rect) const {
    return !IsClipEmpty() && RectsOverlap(rect, clip_);
}

bool TDIB::CoversClip(const TRect& rect) const {
    return RectContains(rect, clip_);
}

bool TDIB::ClipToClipRect(TRect& rect) const {
    ClipRectTo(rect, clip_);
    return !rect.Empty();
}

bool TDIB::ClipDestRect(const TDIB& dest, int& x, int& y, TRect& source_rect) const {
    const TPlacement placement(source_rect, x, y);
    ClipRectTo(source_rect, ImageRect());
    ClipRectTo(source_rect, placement.SourceOf(dest.clip_));
    const TPoint at = placement.TargetOf(source_rect);
    x = at.X;
    y = at.Y;
    return !source_rect.Empty();
}

void TDIB::MoveOrigin(int dx, int dy, TEngineSync sync) {
    origin_ = origin_ + TPoint{dx, dy};
    clip_ = clip_.Moved(-dx, -dy);
    if (sync == TEngineSync::Follow)
        ResetEngineTransform();
}

void TDIB::SetDitherOrigin(int x, int y) {
    dither_x_ = static_cast<std::uint8_t>(x);
    dither_y_ = static_cast<std::uint8_t>(y);
}

}  // namespace zazodi
