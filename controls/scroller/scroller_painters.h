#pragma once

#include "controls/frames/frame_styles.h"

// Each draws in the coordinates of the control that it paints.
namespace zazodi {

class TDIB;
class TQuickBtn;
class TQuickScroller;
class TQuickScrollerBtn;

// The shape of the scroller's two ends.
TBtnCornerStyle ScrollerEndCorner(const TQuickScroller& scroller);

void PaintScrollerBackground(TDIB& dib, const TQuickScroller& scroller);
// All there is of a knob without a frame.
void PaintKnobBar(TDIB& dib, const TQuickScroller& scroller, const TQuickBtn& knob);
// These two go on top of the button's frame.
void PaintKnobGrip(TDIB& dib, const TQuickScroller& scroller, const TQuickBtn& knob);
void PaintScrollerArrow(TDIB& dib, const TQuickScroller& scroller, const TQuickScrollerBtn& arrow);

}  // namespace zazodi
