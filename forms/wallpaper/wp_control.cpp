/*
 * Implements a panel that paints a wallpaper or plain colour and can have a non-client border.
 * Painting inside and outside the client area shares layout_, which the setters and ChangeScale
 * keep up to date. WMNCCalcSize takes window_border_ off the client area, and layout_.Origin makes
 * up for it, so that the pattern runs on from the border without a break. On a change of size, the
 * child forms are adjusted before the inherited handler runs.
 */
#include "forms/wallpaper/wp_control.h"

#include "forms/framed/insets.h"
#include "forms/wallpaper/child_snapping.h"
#include "graphics/dibmp.h"
#include "runtime/tools/rect_tools.h"

namespace zazodi {

// layout_ takes its pointer from wallpaper_, which must therefore stay declared before it in the
// class.
TWPControl::TWPControl() : wallpaper_(std::make_unique<TDIBmp>()), layout_{.Bmp = wallpaper_.get(), .Control = this} {}

TWPControl::~TWPControl() = default;

void TWPControl::SetUp() {
    TExtraQuickCustomControl::SetUp();
    ControlStyle.Include({csAcceptsControls, csOpaque});
    SetShowHint(true);
    // Covers any change to the bitmap, so SetWallPaper needs no Invalidate of its own.
    wallpaper_->OnChange = [this] { Invalidate(); };
}

void TWPControl::CreateParams(TCreateParams& params) {
    TExtraQuickCustomControl::CreateParams(params);
    // Without these styles Windows doesn't repaint the whole client area whenever the size
    // changes.
    params.ClassStyle &= ~(CS_HREDRAW | CS_VREDRAW);
}

void TWPControl::SetWallPaper(const TDIBmp* value) {
    wallpaper_->Assign(value);
}

void TWPControl::SetBorder(const TRect& value) {
    layout_.Border = value;
    Invalidate();
}

void TWPControl::SetWindowBorder(const TRect& value) {
    // With a border of 8 on the left, the client area starts at pixel 8 of the bitmap, hence an
    // origin of -8.
    layout_.Origin = -value.TopLeft();
    if (std::exchange(window_border_, value) != value)
        Perform(CM_BORDERCHANGED);
}

void TWPControl::ChangeScale(int m, int d) {
    // The corners and origin are in bitmap pixels, so they are scaled only along with a bitmap.
    // From 96 to 144 an origin of -8 becomes -12.
    if (m != d && layout_.HasWallPaper()) {
        wallpaper_->SetDPI(Metrics().PPI);
        ScaleRect(layout_.Border, m, d);
        layout_.Origin = {layout_.Origin.X * m / d, layout_.Origin.Y * m / d};
    }
    TExtraQuickCustomControl::ChangeScale(m, d);
}

void TWPControl::Paint() {
    if (OnPaint)
        Fire(OnPaint);
    else if (TDIB* const target = PaintDIB())
        DrawWallPaperDIB(layout_, *target, Width(), Height(), FillAlpha);
    else
        DrawWallPaper(layout_, Canvas()->Handle(), Width(), Height());
}

void TWPControl::WMNCCalcSize(TMessage& message) {
    // LParam starts with the proposed window rectangle in both forms of this message, so WParam
    // need not be checked.
    RECT& proposed = *message.LParamAs<RECT>();
    proposed = ToRECT(InsideBorder(ToRect(proposed), window_border_));
    message.Result = 0;
}

void TWPControl::WMNCPaint(TMessage& message) {
    if (window_border_ != TRect{})
        PaintWindowBorder(this, reinterpret_cast<HRGN>(message.WParam), layout_, 1);
    message.Result = 0;
}

void TWPControl::WMMove(TMessage& message) {
    TExtraQuickCustomControl::WMMove(message);
    Fire(OnMove);
}

// Any earlier, the forms would be kept inside the panel as it was and could not follow an edge that leaps outwards.
void TWPControl::WMWindowPosChanged(TMessage& message) {
    const WINDOWPOS* const pos = message.LParamAs<WINDOWPOS>();
    if (Options.Has(wpSnapChildren) && pos && !(pos->flags & SWP_NOSIZE)) {
        // BoundsRect still holds the old size here, so the snapping must come before the inherited
        // handler.
        if (const TSize size{pos->cx, pos->cy}; size != BoundsRect().Size())
            SnapChildForms(*this, BoundsRect().Size(), size);
    }
    TExtraQuickCustomControl::WMWindowPosChanged(message);
}

}  // namespace zazodi
