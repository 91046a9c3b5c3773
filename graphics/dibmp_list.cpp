/*
 * Takes the default size from the glyph's frames whenever a change leaves it with pixels.
 */
#include "graphics/dibmp_list.h"

namespace zazodi {

TDIBmpList::TDIBmpList() {
    glyph_.OnChange = [this] { GlyphChanged(); };
}

void TDIBmpList::GlyphChanged() {
    if (glyph_.GetEmpty())
        return;
    DefaultWidth = glyph_.GetFrameWidth();
    DefaultHeight = glyph_.Height();
}

}  // namespace zazodi
