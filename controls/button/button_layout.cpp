#include "controls/button/button_layout.h"

namespace zazodi {
namespace {

enum class TSide { Start, Middle, End };

int Place(int start, int end, int length, TSide side, int spacing) {
    if (side == TSide::Middle)
        return start + (end - start - length) / 2;
    return side == TSide::Start ? start + spacing : end - length - spacing;
}

bool CaptionAbove(TTextAlign align) {
    return align == ttaTopLeft || align == ttaTop || align == ttaTopRight;
}

bool CaptionBelow(TTextAlign align) {
    return align == ttaBottomLeft || align == ttaBottom || align == ttaBottomRight;
}

TSide GlyphRow(TTextAlign align) {
    return CaptionBelow(align) ? TSide::Start : CaptionAbove(align) ? TSide::End : TSide::Middle;
}

TSide GlyphColumn(TTextAlign align) {
    if (align == ttaRight || align == ttaBitmapRight)
        return TSide::Start;
    return align == ttaLeft || align == ttaBitmapLeft ? TSide::End : TSide::Middle;
}

TQFFlags HorizontalFlags(TTextAlign align) {
    switch (align) {
    case ttaTopLeft:
    case ttaLeft:
    case ttaBottomLeft:
    case ttaBitmapRight:
        return QFL_Left;
    case ttaTopRight:
    case ttaRight:
    case ttaBottomRight:
    case ttaBitmapLeft:
        return QFL_Right;
    default:
        return QFL_HCenter;
    }
}

TQFFlags VerticalFlags(TTextAlign align, TTransBtnOptions options) {
    if (CaptionAbove(align))
        return QFL_Top;
    if (CaptionBelow(align))
        return QFL_Bottom;
    if (options.Has(tbTextCenterGlyph))
        return QFL_VCenterGlyph;
    return options.Has(tbTextCenterUpper) ? QFL_VCenterUpper : QFL_VCenter;
}

}  // namespace

TRect PlaceGlyph(const TRect& content, TSize glyph, TTextAlign align, int spacing) {
    return Bounds(Place(content.Left, content.Right, glyph.Width, GlyphColumn(align), spacing),
                  Place(content.Top, content.Bottom, glyph.Height, GlyphRow(align), spacing), glyph.Width,
                  glyph.Height);
}

TRectF CaptionRoom(const TRectF& content, const TRect& glyph, TTextAlign align, int spacing) {
    TRectF room{content.Left + spacing, content.Top + spacing, content.Right - spacing, content.Bottom - spacing};
    if (CaptionAbove(align))
        room.Bottom = glyph.Top - spacing;
    else if (align == ttaBitmapLeft)
        room.Right = glyph.Left - spacing;
    else if (align == ttaBitmapRight)
        room.Left = glyph.Right + spacing;
    return room;
}

TQFFlags CaptionFlags(TTextAlign align, TTransBtnOptions options) {
    const TQFFlags ellipsis = options.Has(tbTextMidEllipsis) ? QFL_MidEllipsis : QFL_EndEllipsis;
    const TQFFlags spread = options.Has(tbTextFillWidth) ? QFL_FillWidth : 0;
    return QFL_Bounds | ellipsis | spread | HorizontalFlags(align) | VerticalFlags(align, options);
}

}  // namespace zazodi
