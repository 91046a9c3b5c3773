#pragma once

#include "controls/core/quick_custom_control.h"
#include "controls/frames/borders.h"

namespace zazodi {

// A windowed quick control with a border in its non-client area. Only a paint root has one: any other quick control
// is painted by its root, all over its window.
class TQuickBorderedControl : public TExtraQuickCustomControl {
public:
    TQuickBorderStyle BorderStyle() const { return border_style_; }
    void SetBorderStyle(TQuickBorderStyle value);
    int BevelDepth() const { return bevel_depth_; }
    void SetBevelDepth(int value);
    // Of the parent's background colour.
    const TColorShades& Shades() const { return shades_; }

    virtual TRect GetContentRect() const { return GetClientRect(); }

protected:
    void SetUp() override;
    TRect FrameInsets() const override;

    void WMNCCalcSize(TMessage& message) override;
    void WMNCHitTest(TMessage& message) override;
    void WMNCPaint(TMessage& message) override;
    void CMParentColorChanged(TMessage& message) override;

private:
    int NonClientWidth() const;

    TQuickBorderStyle border_style_ = bsNone;
    int bevel_depth_ = kDefaultBevelDepth;
    TColorShades shades_;
};

}  // namespace zazodi
