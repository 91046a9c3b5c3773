/*
 * Turns finger contacts and gestures into movements of the wheel. DoTouch follows one contact from
 * down to up, and DoGesture handles zooming, rotating and the tap with two fingers. Both ways call
 * SyncPosition first, so that MoveBy starts from the current value, and both ask NeedsRelease at
 * the end whether OnRelease is due. The Touch state keeps the mouse handlers from treating the
 * same drag as theirs.
 */
#include <algorithm>
#include <cmath>

#include "controls/touch/touch_engine.h"
#include "controls/value/wheel.h"
#include "runtime/windows/input_tools.h"

namespace zazodi {
namespace {

constexpr double kTouchSpeed = 2;
// Beyond this many pixels to the side, a finger's drag gets finer: by half for every two hundred more.
constexpr double kTouchSlack = 12;
constexpr double kTouchHalvingsPerPixel = 0.005;

// In pixels of a drag.
constexpr double kMovePerZoomPixel = 0.5;
constexpr double kMovePerRadian = 64;

}  // namespace

void TCustomWheel::DoTouch() {
    const TKeepAlive keep(this);
    TCustomSelector::DoTouch();
    if (Destroying() || TouchEngine->GroupCount() == 0)
        return;
    TTouchContact& contact = TouchEngine->GetContact(0);
    if (!contact.IsFirstOnTouchControl())
        return;
    // A finger that comes down during another kind of press is ignored, and so are its later
    // moves, because the state never becomes Touch.
    if (contact.IsDown()) {
        if (drag_state_ == TWheelDragState::Idle)
            BeginTouchDrag(contact);
    } else if (drag_state_ == TWheelDragState::Touch) {
        contact.IsUp() ? EndTouchDrag() : FollowTouch(contact);
    }
}

void TCustomWheel::BeginTouchDrag(TTouchContact& contact) {
    // The state stays Idle after a reset, so moving the same finger on does not change the value
    // again.
    if (IsKeyDown(VK_MENU) && HasDefaultValue()) {
        ResetToDefault();
        return;
    }
    // FollowTouch measures the sideways distance from this start and each step from LastX and
    // LastY, so all of them must begin here.
    contact.ResetStart();
    contact.LastX = contact.X;
    contact.LastY = contact.Y;
    SetHover(true);
    drag_state_ = TWheelDragState::Touch;
    SyncBothWheels();
    FollowHoverWithFX(true);
}

void TCustomWheel::FollowTouch(TTouchContact& contact) {
    const double speed = kTouchSpeed / Metrics().TrueScale;
    // Y grows downwards, so the old place minus the new one makes an upward move positive. From
    // 100 to 90 at a scale of 1 gives 20.
    double along = (std::exchange(contact.LastY, contact.Y) - contact.Y) * speed;
    double across = (contact.X - std::exchange(contact.LastX, contact.X)) * speed;
    if (MovesHorizontally())
        std::swap(along, across);
    if (float dx = 0, dy = 0; !LinkedWheel && contact.GetTotalMove(dx, dy)) {
        // Measured from the start of the drag, not summed up: at 212 aside the movement is halved,
        // and coming back restores full speed.
        const double aside = std::abs(MovesHorizontally() ? dy : dx);
        along *= std::exp2(-kTouchHalvingsPerPixel * std::max(aside - kTouchSlack, 0.0));
    }
    MoveBothWheels(along, across, ssTouch);
}

void TCustomWheel::EndTouchDrag() {
    drag_state_ = TWheelDragState::Idle;
    if (NeedsRelease())
        Fire(OnRelease);
    SetHover(false);
    FollowHoverWithFX(false);
}

void TCustomWheel::DoGesture(const TGestureEventInfo& info, bool& handled) {
    const TKeepAlive keep(this);
    switch (info.GestureID) {
    case igiZoom:
    case igiRotate:
        FollowZoomOrRotation(info);
        handled = true;
        break;
    case igiTwoFingerTap:
        ResetToDefault();
        handled = true;
        break;
    default:
        TCustomSelector::DoGesture(info, handled);
    }
}

void TCustomWheel::FollowZoomOrRotation(const TGestureEventInfo& info) {
    const bool zoom = info.GestureID == igiZoom;
    // The first event only sets the base for later differences and moves nothing.
    if (info.Flags.Has(gfBegin)) {
        SetHover(true);
        SyncPosition();
        GestureAccum = zoom ? info.Distance : 0;
    } else if (zoom) {
        // Fingers spreading from 100 to 120 apart move the wheel by 10 pixels towards Max.
        MoveBy((info.Distance - std::exchange(GestureAccum, info.Distance)) * kMovePerZoomPixel, {});
    } else {
        // The order of the difference is the reverse of zooming: an angle falling from 0 to -0.5
        // moves the wheel by 32 pixels towards Max.
        MoveBy((std::exchange(GestureAccum, info.Angle) - info.Angle) * kMovePerRadian, {});
    }
    if (info.Flags.Has(gfEnd) && !Destroying()) {
        if (NeedsRelease())
            Fire(OnRelease);
        SetHover(false);
    }
}

}  // namespace zazodi
