// The menus that open from a button.
#include <algorithm>

#include "base/scope_exit.h"
#include "controls/button/custom_quick_btn.h"
#include "controls/core/control_tools.h"
#include "controls/frames/frame_shape.h"
#include "controls/menu/quick_popup_menu.h"
#include "framework/components/guard.h"
#include "framework/drawing/colors.h"
#include "runtime/windows/input_tools.h"

namespace zazodi {
namespace {

constexpr double kAlmostHalf = 0.4999999702;

constexpr int kMenuLift = 128;
constexpr int kSelectionDrop = -48;
constexpr int kDisabledMenuText = 160;

// The corners, with those that touch the menu made square.
TBtnCorners FlattenedCorners(TBtnCorners corners, TPopupAlign align) {
    const auto flatten = [&](TShapeCorner first, TShapeCorner second) {
        for (TBtnCornerStyle* const style : {&corners[first], &corners[second]}) {
            if (*style != BC_Bulge_H && *style != BC_Arrow_Out_H)
                *style = BC_Square;
        }
    };
    if (align == Popup_Top)
        flatten(scTopLeft, scTopRight);
    else if (align == Popup_Right)
        flatten(scTopRight, scBottomRight);
    else if (align == Popup_Bottom)
        flatten(scBottomLeft, scBottomRight);
    return corners;
}

TColor MoreSaturated(TColor color) {
    float hue = 0, lightness = 0, saturation = 0;
    ColorToHLS(color, hue, lightness, saturation);
    return HLSToColor(hue, lightness, std::min(2 * saturation, 1.0f));
}

// Gives a button the look that it has while its menu is open, until the scope is left.
class [[nodiscard]] ScopedPopupLook {
public:
    ScopedPopupLook(TCustomQuickBtn& button, TPopupAlign align) : button_(button) {
        if (button.Options().Has(tbFlatCornersOnPopup))
            button.SetCorners(FlattenedCorners(corners_, align));
        if (!button.Options2().Has(tbKeepStateOnPopup))
            button.SetDown(true);
        // The mouse is about to leave for the menu.
        if (lit_by_hover_) {
            button.FXWhen = FX_OnPress;
            button.FXBlink = FX_NoBlink;
            button.StartFX(true, false);
        }
    }
    ScopedPopupLook(const ScopedPopupLook&) = delete;
    ScopedPopupLook& operator=(const ScopedPopupLook&) = delete;

    // Handlers run here, and one that throws must not end the process.
    ~ScopedPopupLook() {
        Guarded([this] { Restore(); });
    }

private:
    void Restore() {
        if (lit_by_hover_) {
            button_.FXWhen = FX_OnOver;
            button_.FXBlink = blink_;
            button_.StartFX(button_.Hover(), false);
            if (button_.Parent())
                SendMouseMoveAtCursor(*button_.Parent());
        }
        if (button_.Destroying())
            return;
        if (button_.Options().Has(tbFlatCornersOnPopup))
            button_.SetCorners(corners_);
        button_.SetDown(down_);
    }

    TCustomQuickBtn& button_;
    const TKeepAlive keep_{&button_};
    const TBtnCorners corners_ = button_.Corners();
    const bool down_ = button_.Down();
    const bool lit_by_hover_ = button_.FXWhen == FX_OnOver;
    const TFXBlink blink_ = button_.FXBlink;
};

}  // namespace

void TCustomQuickBtn::OpenPopup(bool at_cursor) {
    if (!(PopupMenu() || BeforePopup) || CloseQuickMenu())
        return;
    if (!at_cursor)
        return MouseDown(mbLeft, {}, 0, 0);
    const TKeepAlive keep(this);
    if (TPoint point = ScreenToClient(CursorPos()); Fire(BeforePopup, point))
        TrackPopupAt(PopupMenu(), ClientToScreen(point), mbLeft);
}

void TCustomQuickBtn::ShowPopupMenu(TPopupMenu* menu, TPopupAlign align, TButtonPopupFlags flags) {
    const TWeakRef<TPopupMenu> alive_menu = menu;
    const ScopedPopupLook look(*this, align);
    if (Destroying())
        return;
    const TPopupExtent extent = GetPopupExtent(align);
    TPoint anchor = PopupAnchor(alive_menu, align, extent.Left);

    std::optional<ScopedValue<int>> least_width;
    if (flags.Has(bpfMatchWidth) && QuickMenuProp)
        least_width.emplace(QuickMenuProp->MinWidth, extent.Width);
    if (Fire(BeforePopup, anchor))
        TrackPopupAt(alive_menu, ClientToScreen(anchor), PopupButton);
}

TCustomQuickBtn::TPopupExtent TCustomQuickBtn::GetPopupExtent(TPopupAlign align) const {
    if (style_ <= FS_VectorTransparent) {
        const int left = std::max(0, GetBorderWidth() - 1);
        return {left, Width() - 2 * left};
    }
    TBtnFrameParams frame;
    FillFrameParams(frame, GetControlRect(this));
    // Only the bottom edge can be measured, so the frame is turned over for the top one.
    if (align == Popup_Top)
        std::ranges::reverse(frame.Corners);
    float start = 0, end = 0;
    GetFrameEdgeSpan(frame, align == Popup_Right ? TFrameAxis::Vertical : TFrameAxis::Horizontal, start, end);

    // The menu's own border takes the place of the button's innermost line.
    const int outer_border = std::max(0, GetBorderWidth() - Metrics().LineWidth);
    const int left = outer_border + Round(start - kAlmostHalf);
    return {left, Round(end + kAlmostHalf) - outer_border - left};
}

TPoint TCustomQuickBtn::PopupAnchor(const TPopupMenu* menu, TPopupAlign align, int left) const {
    const int border = GetBorderWidth();
    if (align == Popup_Right)
        return {Width() - border, left};
    const TPopupAlignment alignment = menu ? menu->Alignment : paLeft;
    const int x = alignment == paRight ? Width() - 1 : alignment == paCenter ? Width() / 2 : left;
    return {x, align == Popup_Top ? border : Height() - border};
}

void TCustomQuickBtn::TrackPopupAt(TPopupMenu* menu, TPoint screen_point, TMouseButton button) {
    if (!menu)
        return;
    const TKeepAlive keep(this);
    const TKeepAlive keep_menu(menu);
    std::optional<ScopedValue<TOnOpenWindow>> own_colors;
    if (auto* const quick_menu = dynamic_cast<TQuickPopupMenu*>(menu)) {
        quick_menu->PopupAlign = PopupAlign;
        const auto recolor = [this, next = quick_menu->OnOpenWindow](TComponent* sender, TQuickMenuLevel* window) {
            PopupOpenWindow(*window);
            if (next)
                next(sender, window);
        };
        if (options_.Has(tbOwnPopupProp))
            own_colors.emplace(quick_menu->OnOpenWindow, recolor);
    }
    menu->PopupComponent = this;
    const ScopedValue track_button(menu->TrackButton, button == mbLeft ? tbLeftButton : tbRightButton);
    menu->Popup(screen_point.X, screen_point.Y);
}

void TCustomQuickBtn::PopupOpenWindow(TQuickMenuLevel& window) const {
    window.Props.SetColorScheme(ColorAdd(ColorToRGB(Color()), kMenuLift),
                                MoreSaturated(ColorAdd(FontColor(), kSelectionDrop)));
    if (ShowDisabled())
        window.Props.DimColors(kDisabledMenuText);
}

TPopupMenu* TCustomQuickBtn::GetPopupMenu() {
    return PopupAlign == Popup_Normal ? PopupMenu() : nullptr;
}

void TCustomQuickBtn::DoContextPopup(TPoint pos, bool& handled) {
    if (PopupMenu())
        SetHover(false);
    TCustomSelector::DoContextPopup(pos, handled);
}

void TCustomQuickBtn::WMContextMenu(TMessage& message) {
    TCustomSelector::WMContextMenu(message);
    message.Result = 1;
}

void TCustomQuickBtn::Dispatch(TMessage& message) {
    message.Msg == WM_OWNPOPUP ? MsgOwnPopup(message) : TCustomSelector::Dispatch(message);
}

void TCustomQuickBtn::MsgOwnPopup(TMessage& message) {
    message.Result = PopupMenu() && PopupButton != mbRight;
}

}  // namespace zazodi
