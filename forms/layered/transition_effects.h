#pragma once

#include <cstdint>

#include "base/geometry.h"

namespace zazodi {

class TDIB;

// All but the first also blur and fade. Any other value counts as Zoom.
enum class TEffectStyle : std::uint8_t { Fade, Zoom, ZoomSteepFade, TiltTop, TiltBottom };

// Makes a whole 32-bit picture look as it does part of the way from shown (phase 0) to hidden (phase 1).
// `zoom_center` moves the point that the picture shrinks to away from its middle.
void ApplyTransitionEffect(TDIB& picture, TEffectStyle style, float phase, TPointF zoom_center = {});

}  // namespace zazodi
