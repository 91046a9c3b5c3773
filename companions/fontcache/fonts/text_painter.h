#pragma once

#include "companions/fontcache/fonts/text_layout.h"

namespace zazodi::fontcache {

// Draws the layout over the request's area, and never beyond it.
void PaintText(ScaledFont& font, const TextLayout& layout, const TQFRequest& request);

}  // namespace zazodi::fontcache
