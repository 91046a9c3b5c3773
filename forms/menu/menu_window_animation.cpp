/*
 * Drives the motion of a popup menu window from one timer callback: items flash and slide under
 * the pointer, the opening cascade runs down to 0, and the window's alpha moves to its target. A
 * tick turns timer steps into milliseconds and decays the values by that time, so the pace does
 * not depend on how often ticks arrive. A clicked item can outlive its menu: FadeOutItem keeps a
 * picture of it, cuts the window down to its place and lets go of the menu. From then on the same
 * tick runs the fade alone and releases the window at its end.
 */
#include <algorithm>
#include <cmath>

#include "base/numeric.h"
#include "controls/core/control_tools.h"
#include "controls/metrics/ui_settings.h"
#include "controls/paint/invalidation.h"
#include "forms/menu/menu_painter.h"
#include "forms/menu/menu_window.h"
#include "framework/forms/application.h"
#include "graphics/dib.h"
#include "runtime/os_functions.h"
#include "runtime/tools/smoothing.h"
#include "runtime/windows/windows_tools.h"

namespace zazodi {
namespace {

constexpr int kItemAnimationLevel = 2;

// The milliseconds after which 1 % of each movement is left.
constexpr int kFlashTime = 750;
constexpr int kHoverInTime = 750;
constexpr int kHoverOutTime = 300;
constexpr int kCascadeTime = 200;
constexpr int kBrightenTime = 400;
constexpr int kDimTime = 1800;

constexpr float kItemAtRest = 1.0f / 1024;
constexpr float kCascadeAtRest = 1.0f / 65536;

// The clicked item's alpha falls from the window's own along an exponential of this range, lowered to end at 0.
constexpr double kFadeOutTime = 1152;
constexpr double kFadeOutRange = 5000;

// The windows of a stack change their alpha at one pace, that of the last to be given a target.
int alpha_time = kBrightenTime;

float Approach(float value, float target, int elapsed_ms, int time, float at_rest) {
    const auto left = static_cast<float>((value - target) * OnePercentDecay(elapsed_ms, time));
    return std::abs(left) < at_rest ? target : target + left;
}

}  // namespace

void TQuickPopupMenuWindow::ShowAnimated() {
    animating_ = AddAnimTimerCallback<&TQuickPopupMenuWindow::AnimTick>(this);
    // Nothing would ever bring the items in.
    if (!animating_)
        open_slide_ = 0;
    Show();
}

// True means that the item is in the layout and that the tick will move it, so callers use the
// result of Find without a null check.
bool TQuickPopupMenuWindow::StartItemAnim(const TMenuItem* item) {
    const int index = layout_.IndexOf(item);
    if (index < 0 || FancyAnimations < kItemAnimationLevel || FadingOut())
        return false;
    if (std::ranges::find(animated_items_, index) == animated_items_.end())
        animated_items_.push_back(index);
    return true;
}

void TQuickPopupMenuWindow::FlashArrow(const TMenuItem& item) {
    if (StartItemAnim(&item))
        layout_.Find(&item)->Flash = 1;
}

void TQuickPopupMenuWindow::RestartHover(const TMenuItem& item) {
    // The tick then raises Hover from 0 again if the item is still the hovered one.
    if (StartItemAnim(&item))
        layout_.Find(&item)->Hover = 0;
}

void TQuickPopupMenuWindow::SetTargetAlpha(int alpha) {
    target_alpha_ = std::clamp(alpha, 0, 255);
    // Here only the pace is chosen, and StepAlpha does the moving. Without the timer or the fading
    // level, the alpha jumps at once.
    if (MenuAnimLevel == malFading && animating_) {
        if (target_alpha_ != Alpha())
            alpha_time = target_alpha_ > Alpha() ? kBrightenTime : kDimTime;
    } else if (target_alpha_ != Alpha()) {
        SetAlpha(target_alpha_);
    }
    animated_alpha_ = Alpha();
}

void TQuickPopupMenuWindow::AnimTick() {
    // The step may release the window, so nothing is done after it.
    if (FadingOut())
        return StepFadeOut(GetAnimTimerSteps());

    const int elapsed_ms = GetAnimTimerSteps() * AnimTimerInterval;
    std::erase_if(animated_items_, [&](int index) {
        TMenuInfo& info = layout_.Items[index];
        // The item is invalidated before its step, also on the tick that brings it to rest, so its
        // final state gets painted.
        InvalidateControlRect(this, info.Rect.Moved(-scroll_x_, 0));
        return !StepItem(info, elapsed_ms);
    });
    if (open_slide_ > 0) {
        open_slide_ = Approach(open_slide_, 0, elapsed_ms, kCascadeTime, kCascadeAtRest);
        InvalidateControlRect(this, ItemsRect());
    }
    StepAlpha(elapsed_ms);
}

// False when the item has come to rest.
bool TQuickPopupMenuWindow::StepItem(TMenuInfo& info, int elapsed_ms) const {
    // The first test keeps an entry without an item from matching when no item is hovered.
    const bool lit = info.Item && info.Item == HoveredItem && info.Item->Enabled;
    const float slide = lit ? HoverSlide(Props) : 0;
    info.Flash = Approach(info.Flash, 0, elapsed_ms, kFlashTime, kItemAtRest);
    info.Hover = Approach(info.Hover, slide, elapsed_ms, lit ? kHoverInTime : kHoverOutTime, kItemAtRest);
    return info.Flash != 0 || info.Hover != slide;
}

void TQuickPopupMenuWindow::StepAlpha(int elapsed_ms) {
    // The fraction is kept between ticks. If a tick moved the alpha by 0.2 and only the rounded
    // value were stored, it would stay where it is.
    animated_alpha_ = Approach(animated_alpha_, target_alpha_, elapsed_ms, alpha_time, 0.5f);
    if (const int alpha = Round(animated_alpha_); alpha != Alpha())
        SetAlpha(alpha);
}

void TQuickPopupMenuWindow::StepFadeOut(int steps) {
    fade_steps_ += steps;
    const double left = 1 - fade_steps_ * AnimTimerInterval / kFadeOutTime;
    // At an alpha of 255 the scale is 0.051: the start gives 5000 * 0.051 = 255, and half the time
    // gives (70.7 - 1) * 0.051, about 4. The rounded value reaches 0, and the window goes, before
    // the full time is over.
    const int alpha = Round((std::pow(kFadeOutRange + 1, left) - 1) * fade_scale_);
    if (alpha < 1) {
        RemoveAnimTimerCallback<&TQuickPopupMenuWindow::AnimTick>(this);
        Release();
    } else if (fade_steps_ % 2 == 0) {
        // With ticks of one step the alpha changes on every second one, while the end is tested on
        // each.
        SetAlpha(alpha);
    }
}

void TQuickPopupMenuWindow::FadeOutItem(const TMenuItem& item) {
    const TMenuInfo* const info = layout_.Find(&item);
    if (!IsCompositionEnabled() || !UpdateLayeredWindowFunc || !animating_ || !menu_ || menu_->ItemDragged || !info ||
        info->Flags.Has(qmfNoAnim))
        return;
    // Rendering can end the stack, and the window must still exist for stack_ to be tested
    // afterwards.
    const TKeepAlive keep(this);
    fade_scale_ = static_cast<float>(Alpha() / kFadeOutRange);
    fade_rect_ = ItemRect(&item);
    open_slide_ = 0;
    std::unique_ptr<TDIB> image;
    TPoint on_screen;
    RenderItemImage(item, image, on_screen);
    if (!stack_)
        return;

    fade_image_ = std::move(image);
    // The tick returns early from now on, so these indices would not be stepped again.
    animated_items_.clear();
    CutDownTo(fade_rect_);
    // The window outlives its menu, so the application becomes its owner.
    Application->InsertComponent(this);
    menu_ = nullptr;
}

// What is left lets clicks through.
void TQuickPopupMenuWindow::CutDownTo(const TRect& rect) {
    // The top left corner stays, so the item does not move on the screen. For an item at {4, 50,
    // 204, 72} the window becomes 204 by 72, and the region leaves 200 by 22 of it.
    SetBounds(Left(), Top(), rect.Right, rect.Bottom);
    UpdateGlassFrame();
    SetWindowStyleBits(Handle(), GWL_EXSTYLE, WS_EX_TRANSPARENT, true);
    // The window takes the region over.
    if (const HRGN region = CreateRectRgn(rect.Left, rect.Top, rect.Right, rect.Bottom);
        !SetWindowRgn(Handle(), region, TRUE))
        DeleteObject(region);
}

}  // namespace zazodi
