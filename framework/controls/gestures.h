#pragma once

#include "base/flags.h"
#include "base/win32.h"

namespace zazodi {

class TControl;

enum TInteractiveGesture { igZoom, igPan, igRotate, igTwoFingerTap, igPressAndTap };
using TInteractiveGestures = TFlags<TInteractiveGesture>;

enum TInteractiveGestureOption {
    igoPanSingleFingerHorizontal,
    igoPanSingleFingerVertical,
    igoPanInertia,
    igoPanGutter,
    igoParentPassthrough,  // the parent's gestures work over this control too
};
using TInteractiveGestureOptions = TFlags<TInteractiveGestureOption>;

enum TTabletOption {
    toPressAndHold,
    toPenTapFeedback,
    toPenBarrelFeedback,
    toTouchUIForceOn,
    toTouchUIForceOff,
    toTouchSwitch,
    toFlicks,
    toSmoothScrolling,
    toFlickFallbackKeys,
};
using TTabletOptions = TFlags<TTabletOption>;

enum TGestureID { igiZoom = 259, igiPan, igiRotate, igiTwoFingerTap, igiPressAndTap };

enum TInteractiveGestureFlag { gfBegin, gfInertia, gfEnd };

// Points are in the client coordinates of the control that gets the event.
struct TGestureEventInfo {
    TGestureID GestureID = igiPan;
    TPoint Location;
    TFlags<TInteractiveGestureFlag> Flags;
    double Angle = 0;  // radians turned since the rotation began
    int Distance = 0;  // between the fingers
    TPoint TapLocation;
};

// Which gestures and pen behaviours a control wants.
class TTouchManager {
public:
    explicit TTouchManager(TControl& control) : control_(control) {}

    TTabletOptions TabletOptions() const { return tablet_options_; }
    // Also clears ParentTabletOptions.
    void SetTabletOptions(TTabletOptions value);
    bool ParentTabletOptions() const { return parent_tablet_options_; }
    void SetParentTabletOptions(bool value);

    TInteractiveGestures InteractiveGestures;
    TInteractiveGestureOptions InteractiveGestureOptions = igoParentPassthrough;

private:
    friend class TControl;

    void StoreTabletOptions(TTabletOptions value);

    TControl& control_;
    TTabletOptions tablet_options_ = toPressAndHold;
    bool parent_tablet_options_ = true;
};

// The system's touch functions, bound when the framework starts; null where it lacks them.
struct TGestureFunctions {
    decltype(&::RegisterTouchWindow) RegisterTouchWindow = nullptr;
    decltype(&::SetGestureConfig) SetGestureConfig = nullptr;
    decltype(&::GetGestureInfo) GetGestureInfo = nullptr;
    decltype(&::CloseGestureInfoHandle) CloseGestureInfoHandle = nullptr;
};
extern TGestureFunctions GestureFunctions;

void BindGestureFunctions();

}  // namespace zazodi
