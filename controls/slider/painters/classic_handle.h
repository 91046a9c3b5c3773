#pragma once

#include "controls/slider/painters/handle.h"

namespace zazodi {

// A fader cap seen from above: on a rim lie two sloping caps, with a narrower band between them.
struct TClassicHandle : THandleScene {
    explicit TClassicHandle(const THandleScene& scene);

    // The handle's rectangle, shortened by a press.
    TRectF body;
    TRectF rim;
    // Around both caps.
    TRectF face;
    TRectF band;
    double resting_band_height;
    // How far the band's sides lie inside the face.
    double pinch;
    double border;
    // The thickness of the caps' outline.
    double edge;
    TPointF corner_radius;
};

void PaintClassicPointer(const TClassicHandle& handle);

}  // namespace zazodi
