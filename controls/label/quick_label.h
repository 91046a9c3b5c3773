#pragma once

#include "companions/abi/font_cache.h"
#include "controls/core/quick_graphic_control.h"

namespace zazodi {

enum TQuickLabelStyle { QL_Square, QL_Rounded, QL_RoundedTop, QL_RoundedBottom, QL_RoundedSubtle };

enum TQuickLabelOption {
    loAutoSize,
    loAutoWidth,
    loKeepInside,  // no ink hangs over the side that the text is aligned to
    loVCenter,
    loVCenterUpper,  // centres the capitals; wins over loVCenter
    loWordWrap,
    loEndEllipsis,
    loPathEllipsis,
    loTransparent,
    loNoFlicker,     // without effect: a label always paints through a bitmap
    loNoClicks,      // the mouse passes through
    loShowDisabled,  // engraved
    loNoMoveUp,      // otherwise the text sits one pixel higher
    loHCenter,       // forces taCenter
};
using TQuickLabelOptions = TFlags<TQuickLabelOption>;

enum TTextLayout { tlTop, tlCenter, tlBottom };

// A caption in the QuickFont, on a background of Color.
class TQuickLabel : public TQuickGraphicControl {
public:
    TQuickLabelStyle Style() const { return style_; }
    void SetStyle(TQuickLabelStyle value);
    TQuickLabelOptions Options() const { return options_; }
    void SetOptions(TQuickLabelOptions value);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment value);
    // Only stored: the options place the text vertically.
    TTextLayout Layout() const { return layout_; }
    void SetLayout(TTextLayout value);
    // What Alignment and Options come to.
    TQFFlags TextFlags() const;

    void Paint() override;
    void ChangeScale(int m, int d) override;
    TRect GetRect_Opacity() const override;
    TRect GetRect_Outside() const override { return outside_rect_; }

    // 256 or more is opaque.
    int TextAlpha = 272;

protected:
    void SetUp() override;
    void Loaded() override;
    void Resize() override;

    void CMTextChanged(TMessage& message) override;
    void CMFontChanged(TMessage& message) override;

private:
    bool FollowsText() const { return options_.HasAny({loAutoSize, loAutoWidth}); }
    void TextChanged();
    void AdjustLabelSize();
    void UpdateOutsideRect();
    TRect MeasureCaption() const;
    TRectF CaptionRect() const;
    int CornerRadius() const;
    void PaintBackground(TDIB& dib, TColor color) const;

    TQuickLabelStyle style_ = QL_Square;
    TQuickLabelOptions options_ = loAutoSize;
    TAlignment alignment_ = taLeftJustify;
    TTextLayout layout_ = tlTop;
    // The caption may reach beyond the bounds.
    TRect outside_rect_;
};

}  // namespace zazodi
