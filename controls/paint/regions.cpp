/*
 * Wraps the GDI calls for regions and for the clip and origin of a device context. GDI keeps clip
 * regions in device coordinates while callers use logical ones, so the context functions convert
 * between the two.
 */
#include "controls/paint/regions.h"

#include <algorithm>

namespace zazodi {
namespace {

TPoint ToDevice(HDC dc, TPoint logical) {
    POINT point = ToPOINT(logical);
    LPtoDP(dc, &point, 1);
    return ToPoint(point);
}

}  // namespace

UniqueRegion MakeRegion(const TRect& rect) {
    // GDI would turn a rectangle that is inside out into a proper one.
    const RECT corners = rect.Empty() ? RECT{} : ToRECT(rect);
    return UniqueRegion(CreateRectRgnIndirect(&corners));
}

UniqueRegion CopyRegion(HRGN region) {
    // CombineRgn needs an existing region to write its result into.
    UniqueRegion copy = MakeRegion();
    CombineRgn(copy.get(), region, nullptr, RGN_COPY);
    return copy;
}

UniqueRegion IntersectRegion(HRGN region, const TRect& rect) {
    UniqueRegion common = MakeRegion(rect);
    // ERROR is below NULLREGION, so a failed call also gives null.
    if (CombineRgn(common.get(), common.get(), region, RGN_AND) <= NULLREGION)
        return nullptr;
    return common;
}

void SubtractFromRegion(HRGN region, const TRect& rect) {
    if (!rect.Empty())
        CombineRgn(region, region, MakeRegion(rect).get(), RGN_DIFF);
}

void MoveRegion(HRGN region, TPoint by) {
    // A null region is allowed, as BuildPaintList may have no base clip.
    if (region && by != TPoint{})
        OffsetRgn(region, by.X, by.Y);
}

TRect RegionBounds(HRGN region) {
    RECT box{};
    GetRgnBox(region, &box);
    return ToRect(box);
}

bool RegionIsRect(HRGN region) {
    RECT box;
    return GetRgnBox(region, &box) == SIMPLEREGION;
}

std::vector<TRect> GetRegionRects(HRGN region) {
    // The header takes 32 bytes, or two rectangles of 16. A region of three rectangles gives 80
    // bytes, so five elements, of which the first two are dropped.
    constexpr std::size_t kHeaderRects = sizeof(RGNDATAHEADER) / sizeof(TRect);
    static_assert(sizeof(RGNDATAHEADER) % sizeof(TRect) == 0 && sizeof(TRect) == sizeof(RECT));

    const DWORD size = GetRegionData(region, 0, nullptr);
    std::vector<TRect> rects(size / sizeof(TRect));
    if (rects.size() <= kHeaderRects || !GetRegionData(region, size, reinterpret_cast<RGNDATA*>(rects.data())))
        return {};
    rects.erase(rects.begin(), rects.begin() + kHeaderRects);
    return rects;
}

UniqueRegion GetUpdateRegion(HWND window) {
    UniqueRegion region = MakeRegion();
    GetUpdateRgn(window, region.get(), FALSE);
    return region;
}

UniqueRegion GetDCClipRegion(HDC dc, TPoint origin, bool use_system_region) {
    UniqueRegion region = MakeRegion();
    // Both calls return 1 only when there is a region; 0 means none and -1 an error.
    if ((use_system_region ? GetRandomRgn(dc, region.get(), SYSRGN) : GetClipRgn(dc, region.get())) != 1)
        return nullptr;
    POINT on_screen{};
    if (use_system_region)
        GetDCOrgEx(dc, &on_screen);
    // The system region is in screen coordinates. With the context at (300, 200) on the screen and
    // `origin` at device point (10, 10), a region at (310, 210) ends up at (0, 0).
    MoveRegion(region.get(), -(ToDevice(dc, origin) + ToPoint(on_screen)));
    return region;
}

TRect GetDCClipBox(HDC dc) {
    RECT box{};
    return GetClipBox(dc, &box) > NULLREGION ? ToRect(box) : TRect{};
}

void IntersectDCClip(HDC dc, const TRect& rect) {
    // A right edge of 4 with a left edge of 10 is raised to 10, so a rectangle that is inside out
    // clips everything away.
    IntersectClipRect(dc, rect.Left, rect.Top, std::max(rect.Left, rect.Right), std::max(rect.Top, rect.Bottom));
}

void IntersectDCClip(HDC dc, HRGN region) {
    // The region is only shifted, not scaled, so logical and device units must be the same size.
    // It is moved back afterwards because it belongs to the caller.
    const TPoint origin = ToDevice(dc, {});
    MoveRegion(region, origin);
    ExtSelectClipRgn(dc, region, RGN_AND);
    MoveRegion(region, -origin);
}

void MoveDCOrigin(HDC dc, TPoint offset) {
    // The window origin moves the opposite way: for an offset of (10, 5) it goes from (0, 0) to
    // (-10, -5).
    OffsetWindowOrgEx(dc, -offset.X, -offset.Y, nullptr);
}

}  // namespace zazodi
