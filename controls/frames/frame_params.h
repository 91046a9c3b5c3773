#pragma once

#include "base/color.h"
#include "base/geometry.h"
#include "base/numeric.h"
#include "controls/frames/border_styles.h"
#include "controls/frames/frame_styles.h"
#include "controls/metrics/disp_metrics.h"

namespace zazodi {

// A rectangle in single precision.
struct TFrameRect {
    float Left = 0;
    float Top = 0;
    float Right = 0;
    float Bottom = 0;

    constexpr float Width() const { return Right - Left; }
    constexpr float Height() const { return Bottom - Top; }
    constexpr TFrameRect Moved(float dx, float dy) const { return {Left + dx, Top + dy, Right + dx, Bottom + dy}; }
    constexpr TFrameRect Shrunk(float by) const { return {Left + by, Top + by, Right - by, Bottom - by}; }
    constexpr TFrameRect Grown(float by) const { return Shrunk(-by); }
    TRect Rounded() const { return {Round(Left), Round(Top), Round(Right), Round(Bottom)}; }

    friend constexpr bool operator==(const TFrameRect&, const TFrameRect&) = default;
};

constexpr TFrameRect ToFrameRect(const TRect& r) {
    return {static_cast<float>(r.Left), static_cast<float>(r.Top), static_cast<float>(r.Right),
            static_cast<float>(r.Bottom)};
}

// A vector frame, as a control hands it to the painter. The colours are plain ones, not system colours.
struct TBtnFrameParams {
    TColor Color{};
    TColor Color2{};        // the background; for the outline styles, the colour of their fill
    TColor Color3{};        // the pads' second colour
    float Pressed = 0;      // from 0, up, to 1, down
    float FXAmount = 0;     // the glow of FS_DigiWheel
    float LightAmount = 0;  // lights up the Color3 of FS_Pad
    TFrameRect Rect{};      // the painter leaves the content rectangle here
    TBtnCorners Corners{};
    TBtnFrameStyle Style = FS_Sober;
    TQuickBorderStyleEx BorderStyleEx{};
    const TDispMetrics* Metrics = &DefaultMetrics;
};

}  // namespace zazodi
