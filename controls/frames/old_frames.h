#pragma once

#include "base/geometry.h"
#include "controls/frames/frame_styles.h"
#include "runtime/tools/color_math.h"

namespace zazodi {

class TDIB;

// Paints the styles FS_Tesk3D to FS_TeskFlatOld, within `rect` and the clip, and nothing for any other.
void PaintOldFrame(TBtnFrameStyle style, TDIB& dib, const TRect& rect, const TColorShades& shades, bool down);

}  // namespace zazodi
