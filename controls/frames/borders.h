#pragma once

#include "base/geometry.h"
#include "controls/frames/border_styles.h"
#include "runtime/tools/color_math.h"

// Borders of whole pixels, just inside a rectangle. The styles that only vector frames have draw nothing.
namespace zazodi {

class TCanvas;
class TDIB;

// How far a border's shades lie from the colour around it, in 256ths of that colour's luma.
inline constexpr int kDefaultBevelDepth = 86;

void PaintQuickBorder(TQuickBorderStyle style, TCanvas& canvas, const TRect& rect, const TColorShades& shades);
// The shades' top byte becomes the pixels' alpha.
void PaintQuickBorderDIB(TQuickBorderStyle style, TDIB& dib, const TRect& rect, const TColorShades& shades);

}  // namespace zazodi
