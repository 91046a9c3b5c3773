#pragma once

#include <algorithm>

#include "base/geometry.h"

namespace zazodi {

// Rectangles that only touch do not overlap.
constexpr bool RectsOverlap(const TRect& a, const TRect& b) {
    return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

constexpr bool PointInRect(const TRect& r, TPoint p) {
    return r.Contains(p);
}

constexpr bool RectIsEmpty(const TRect& r) {
    return r.Empty();
}

constexpr void ClearPoint(TPoint& p) {
    p = {};
}

constexpr void ClearRect(TRect& r) {
    r = {};
}

constexpr void AssignPoint(TPoint& p, int x, int y) {
    p = {x, y};
}

constexpr void AssignRect(TRect& r, int left, int top, int right, int bottom) {
    r = {left, top, right, bottom};
}

// Intersects in place. An empty result has no size and lies at the clipped top-left corner.
constexpr void ClipRectTo(TRect& r, const TRect& clip) {
    r = {std::max(r.Left, clip.Left), std::max(r.Top, clip.Top), std::min(r.Right, clip.Right),
         std::min(r.Bottom, clip.Bottom)};
    if (r.Empty())
        r = {r.Left, r.Top, r.Left, r.Top};
}

constexpr TRect ClippedRect(TRect r, const TRect& clip) {
    ClipRectTo(r, clip);
    return r;
}

// The smallest rectangle around both. An empty one counts like any other.
constexpr TRect UnitedRect(const TRect& a, const TRect& b) {
    return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right), std::max(a.Bottom, b.Bottom)};
}

constexpr void MoveRect(TRect& r, int dx, int dy) {
    r = r.Moved(dx, dy);
}

constexpr void GrowRect(TRect& r, int dx, int dy) {
    r = r.Grown(dx, dy);
}

constexpr void GrowRectAll(TRect& r, int distance) {
    GrowRect(r, distance, distance);
}

constexpr void SwapRectAxes(TRect& r) {
    r = {r.Top, r.Left, r.Bottom, r.Right};
}

// Each coordinate becomes coordinate * multiplier / divisor, truncated.
void ScaleRect(TRect& r, int multiplier, int divisor);

// Snaps `moving`, which lay at `unmoved` before any snap, to the outside of `target` where edges are
// closer than dx or dy, and lines the two up along that edge. Each snap lowers dx or dy to its own
// distance, so over a run of targets the nearest one wins.
void SnapToRect(TRect& moving, TRect unmoved, const TRect& target, int& dx, int& dy);

}  // namespace zazodi
