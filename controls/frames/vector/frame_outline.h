#pragma once

#include <optional>

#include "controls/frames/vector/frame_look.h"

namespace zazodi {

class TDIB;

// The dark line round a frame's body, and the shadow or halo that a double border adds outside it.
struct TFrameOutline {
    // What the outline takes from each side of the frame, whether it is drawn or not.
    float Room = 0;
    bool BlackBacking = false;

    // No line without it.
    std::optional<TColor> Color;
    // Makes the line a gradient, down to Color.
    std::optional<TColor> TopColor;
    // The line turns into this at the very bottom. It takes the place of the other gradient.
    std::optional<TColor> Underline;

    // How far halo and shadow reach beyond the rim.
    float Reach = 0;
    float ShadowDrop = 0;
    std::optional<TColor> Halo;
};

TFrameOutline NoOutline(const TBtnFrameParams& params, const TFrameLook& look);
// Dark enough to stand out from both the background and the rim. Its shadow goes when the frame is pressed.
TFrameOutline ContrastOutline(const TBtnFrameParams& params, const TFrameLook& look);
// The same for a frame that does not sink, and so keeps its shadow.
TFrameOutline FixedOutline(const TBtnFrameParams& params, const TFrameLook& look);
// A fixed outline that is underlined while pressed.
TFrameOutline ComboOutline(const TBtnFrameParams& params, const TFrameLook& look);
// Always there, in a shade of the body.
TFrameOutline PadOutline(const TBtnFrameParams& params, const TFrameLook& look);

// Round the engine's path, which is the face's. A mitred border leaves the engine with mitred joins.
void PaintFrameOutline(TDIB& dib, const TBtnFrameParams& params, const TFrameOutline& outline, float rim_width);

}  // namespace zazodi
