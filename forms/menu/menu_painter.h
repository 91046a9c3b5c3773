#pragma once

#include "forms/menu/menu_layout.h"

namespace zazodi {

class TQuickControlCanvasEx;

// How far the caption of the hovered item slides.
inline float HoverSlide(const TQuickMenuStyle& style) {
    return 1.75f * style.Zoom;
}

// Draws one menu window, opaque, into the bitmap of its canvas.
class TMenuPainter {
public:
    // `open_slide` falls from 1 to 0 while the items cascade in.
    TMenuPainter(TQuickControlCanvasEx& canvas, TQuickMenuLevel& level, const TMenuLayout& layout, TSize client_size,
                 float open_slide);

    // `inner` is the part of the window that shows items.
    void PaintWindow(const TRect& inner, int scroll_x) const;
    // On a background of the menu's colour.
    void PaintItem(const TMenuInfo& info, const TRect& rect) const;

private:
    struct TRow;

    TRow RowOf(const TMenuInfo& info, const TRect& rect) const;
    bool DrawByOwner(const TRow& row) const;
    void DrawItemText(const TRow& row) const;
    void DrawCaption(const TRow& row) const;
    void DrawHeader(const TRow& row) const;
    void DrawGutterGlyph(const TRow& row) const;
    void DrawArrow(const TRow& row) const;
    void DrawMenuGlyph(const TRow& row, const TRectF& box, int glyph) const;
    float CascadeDelay(const TRow& row) const;

    TQuickControlCanvasEx& canvas_;
    TDIB& target_;
    TQuickMenuLevel& level_;
    const TQuickMenuProp& props_;
    const TMenuLayout& layout_;
    TSize client_size_;
    float open_slide_;
};

}  // namespace zazodi
