#pragma once

#include "controls/frames/frame_params.h"

namespace zazodi {

class TDIB;

// Paints a frame of the styles FS_Sober to FS_Pad2Color, and replaces params.Rect by the room for its content. The
// bitmap's engine keeps the frame's path, paints and stroke band.
void PaintVectorFrame(TBtnFrameParams& params, TDIB& dib);

}  // namespace zazodi
