#pragma once

#include "framework/controls/input.h"

// A sizing zone names the edges that a drag moves, by the WMSZ_ value of that edge or corner.
namespace zazodi {

inline constexpr int kNoZone = 0;

constexpr bool IsSizingZone(int zone) {
    return zone >= WMSZ_LEFT && zone <= WMSZ_BOTTOMRIGHT;
}

constexpr bool MovesLeftEdge(int zone) {
    return zone == WMSZ_LEFT || zone == WMSZ_TOPLEFT || zone == WMSZ_BOTTOMLEFT;
}

constexpr bool MovesRightEdge(int zone) {
    return zone == WMSZ_RIGHT || zone == WMSZ_TOPRIGHT || zone == WMSZ_BOTTOMRIGHT;
}

constexpr bool MovesTopEdge(int zone) {
    return zone == WMSZ_TOP || zone == WMSZ_TOPLEFT || zone == WMSZ_TOPRIGHT;
}

constexpr bool MovesBottomEdge(int zone) {
    return zone == WMSZ_BOTTOM || zone == WMSZ_BOTTOMLEFT || zone == WMSZ_BOTTOMRIGHT;
}

// crDefault for anything but a sizing zone.
constexpr TCursor ZoneCursor(int zone) {
    constexpr TCursor kCursors[] = {crDefault,  crSizeWE, crSizeWE,   crSizeNS,  crSizeNWSE,
                                    crSizeNESW, crSizeNS, crSizeNESW, crSizeNWSE};
    return IsSizingZone(zone) ? kCursors[zone] : crDefault;
}

// Makes a rectangle that is dragged by a corner as high as it is wide.
constexpr void SquareFromCorner(TRect& r, int zone) {
    if (zone == WMSZ_BOTTOMLEFT || zone == WMSZ_BOTTOMRIGHT)
        r.Bottom = r.Top + r.Width();
    else if (zone == WMSZ_TOPLEFT || zone == WMSZ_TOPRIGHT)
        r.Top = r.Bottom - r.Width();
}

}  // namespace zazodi
