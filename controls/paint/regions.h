#pragma once

#include <vector>

#include "base/handles.h"

namespace zazodi {

UniqueRegion MakeRegion(const TRect& rect = {});
UniqueRegion CopyRegion(HRGN region);
// Null when they have nothing in common.
UniqueRegion IntersectRegion(HRGN region, const TRect& rect);
void SubtractFromRegion(HRGN region, const TRect& rect);
void MoveRegion(HRGN region, TPoint by);
TRect RegionBounds(HRGN region);
bool RegionIsRect(HRGN region);
std::vector<TRect> GetRegionRects(HRGN region);

// What the window has yet to paint, in client coordinates.
UniqueRegion GetUpdateRegion(HWND window);

// The context's clip region, or the visible region that the system gave it, relative to the logical point `origin`.
// Null when it has none.
UniqueRegion GetDCClipRegion(HDC dc, TPoint origin, bool use_system_region);

// These three work in logical coordinates.
TRect GetDCClipBox(HDC dc);
void IntersectDCClip(HDC dc, const TRect& rect);
void IntersectDCClip(HDC dc, HRGN region);
// From now on (0, 0) addresses what was `offset`.
void MoveDCOrigin(HDC dc, TPoint offset);

}  // namespace zazodi
