#pragma once

#include "framework/components/component.h"
#include "graphics/dibmp.h"

namespace zazodi {

// A glyph strip that several buttons share.
class TDIBmpList : public TComponent {
public:
    TDIBmpList();

    // The size of a frame, as of the last change that left the glyph with pixels.
    int DefaultWidth = 0;
    int DefaultHeight = 0;

    TDIBmp& Glyph() { return glyph_; }
    const TDIBmp& Glyph() const { return glyph_; }
    void SetGlyph(const TDIBmp* value) { glyph_.Assign(value); }
    void SetDPI(int dpi, TRescaleFlags flags = {}) { glyph_.SetDPI(dpi, flags); }

private:
    void GlyphChanged();

    TDIBmp glyph_;
};

}  // namespace zazodi
