#pragma once

#include "base/geometry.h"

namespace zazodi {

class TCustomWPForm;

// Adjusts the bounds that a drag proposes for a form. `edge` is the WMSZ_ value of a sizing step, or 0 for a move.
// A form with ScreenSnap is drawn to its like and to the edges of the work area, unless Alt is held; a sizing step
// also obeys the size limits and SizingSnap.
void SnapFormRect(TCustomWPForm* form, int edge, TRect& r);
void SnapFormPosition(TCustomWPForm* form, TPoint& position);

}  // namespace zazodi
