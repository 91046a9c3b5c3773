#include "framework/controls/gestures.h"

#include <array>
#include <optional>

#include "framework/controls/win_control.h"

namespace zazodi {

TGestureFunctions GestureFunctions;

namespace {

struct TGestureKind {
    DWORD system_id;
    TInteractiveGesture gesture;
    TGestureID id;
};

constexpr std::array<TGestureKind, 5> kGestureKinds{{
    {GID_ZOOM, igZoom, igiZoom},
    {GID_PAN, igPan, igiPan},
    {GID_ROTATE, igRotate, igiRotate},
    {GID_TWOFINGERTAP, igTwoFingerTap, igiTwoFingerTap},
    {GID_PRESSANDTAP, igPressAndTap, igiPressAndTap},
}};

constexpr std::pair<TInteractiveGestureOption, DWORD> kPanOptions[] = {
    {igoPanSingleFingerHorizontal, GC_PAN_WITH_SINGLE_FINGER_HORIZONTALLY},
    {igoPanSingleFingerVertical, GC_PAN_WITH_SINGLE_FINGER_VERTICALLY},
    {igoPanInertia, GC_PAN_WITH_INERTIA},
    {igoPanGutter, GC_PAN_WITH_GUTTER},
};

// The answer to WM_TABLET_QUERYSYSTEMGESTURESTATUS: most of its flags switch a behaviour off.
struct TTabletFlag {
    TTabletOption option;
    bool set_with_option;
    LRESULT flag;
};

constexpr TTabletFlag kTabletFlags[] = {
    {toPressAndHold, false, 0x1},    {toPenTapFeedback, false, 0x8},      {toPenBarrelFeedback, false, 0x10},
    {toTouchUIForceOn, true, 0x100}, {toTouchUIForceOff, true, 0x200},    {toTouchSwitch, false, 0x8000},
    {toFlicks, false, 0x10000},      {toSmoothScrolling, false, 0x80000}, {toFlickFallbackKeys, false, 0x100000},
};

// The options of the nearest control, from `control` upwards, that wants the gesture.
std::optional<TInteractiveGestureOptions> OptionsWanting(TControl* control, TInteractiveGesture gesture) {
    for (; control; control = control->Parent()) {
        TInteractiveGestures gestures;
        TInteractiveGestureOptions options;
        control->DoGetGestureOptions(gestures, options);
        if (gestures.Has(gesture))
            return options;
        if (!options.Has(igoParentPassthrough))
            break;
    }
    return std::nullopt;
}

GESTURECONFIG ConfigFor(TControl* control, const TGestureKind& kind) {
    const auto options = OptionsWanting(control, kind.gesture);
    GESTURECONFIG config{kind.system_id};
    (options ? config.dwWant : config.dwBlock) = GC_ALLGESTURES;
    if (options && kind.gesture == igPan) {
        for (const auto& [option, flag] : kPanOptions)
            (options->Has(option) ? config.dwWant : config.dwBlock) |= flag;
    }
    return config;
}

TGestureEventInfo EventFor(const TControl& control, const TGestureKind& kind, const GESTUREINFO& gesture) {
    TGestureEventInfo event{kind.id, control.ScreenToClient({gesture.ptsLocation.x, gesture.ptsLocation.y})};
    event.Flags.Set(gfBegin, gesture.dwFlags & GF_BEGIN);
    event.Flags.Set(gfInertia, gesture.dwFlags & GF_INERTIA);
    event.Flags.Set(gfEnd, gesture.dwFlags & GF_END);
    const auto argument = static_cast<DWORD>(gesture.ullArguments);
    if (kind.gesture == igRotate)
        event.Angle = GID_ROTATE_ANGLE_FROM_ARGUMENT(LOWORD(argument));
    else if (kind.gesture == igPressAndTap)
        event.TapLocation = event.Location + LParamToPoint(argument);
    else
        event.Distance = static_cast<int>(argument);
    return event;
}

// Offers the gesture to `control` and, for a windowless one, then to its parent. Windows passes an
// unhandled gesture on to the windows above.
bool Deliver(TControl* control, const TGestureKind& kind, const GESTUREINFO& gesture) {
    const TKeepAlive keep(control);
    TInteractiveGestures gestures;
    TInteractiveGestureOptions options;
    control->DoGetGestureOptions(gestures, options);
    bool handled = false;
    if (gestures.Has(kind.gesture))
        control->DoGesture(EventFor(*control, kind, gesture), handled);
    const bool passes_on = !control->AsWinControl() && control->Parent() && options.Has(igoParentPassthrough);
    return handled || (passes_on && Deliver(control->Parent(), kind, gesture));
}

}  // namespace

void BindGestureFunctions() {
    const HMODULE user = GetModuleHandleW(L"user32.dll");
    BindExport(GestureFunctions.RegisterTouchWindow, user, "RegisterTouchWindow");
    BindExport(GestureFunctions.SetGestureConfig, user, "SetGestureConfig");
    BindExport(GestureFunctions.GetGestureInfo, user, "GetGestureInfo");
    BindExport(GestureFunctions.CloseGestureInfoHandle, user, "CloseGestureInfoHandle");
}

void TTouchManager::SetTabletOptions(TTabletOptions value) {
    parent_tablet_options_ = false;
    StoreTabletOptions(value);
}

void TTouchManager::StoreTabletOptions(TTabletOptions value) {
    if (std::exchange(tablet_options_, value) != value)
        control_.NotifyChildren(CM_PARENTTABLETOPTIONSCHANGED);
}

void TTouchManager::SetParentTabletOptions(bool value) {
    if (std::exchange(parent_tablet_options_, value) != value && control_.Parent())
        control_.Perform(CM_PARENTTABLETOPTIONSCHANGED);
}

void TControl::CMParentTabletOptionsChanged(TMessage&) {
    if (Touch.ParentTabletOptions() && parent_)
        Touch.StoreTabletOptions(parent_->Touch.TabletOptions());
}

void TControl::DoTouch() {
    Fire(OnTouch);
}

void TControl::DoGesture(const TGestureEventInfo& info, bool& handled) {
    Fire(OnGesture, info, handled);
}

void TControl::DoGetGestureOptions(TInteractiveGestures& gestures, TInteractiveGestureOptions& options) {
    gestures = Touch.InteractiveGestures;
    options = Touch.InteractiveGestureOptions;
}

void TWinControl::WMGestureNotify(TMessage& message) {
    const auto* const notice = message.LParamAs<GESTURENOTIFYSTRUCT>();
    if (notice && GestureFunctions.SetGestureConfig) {
        TControl* const target = ControlOrSelfAt({notice->ptsLocation.x, notice->ptsLocation.y});
        std::array<GESTURECONFIG, kGestureKinds.size()> configs;
        for (std::size_t i = 0; i < configs.size(); ++i)
            configs[i] = ConfigFor(target, kGestureKinds[i]);
        GestureFunctions.SetGestureConfig(handle_, 0, configs.size(), configs.data(), sizeof(GESTURECONFIG));
    }
    DefaultHandler(message);
}

void TWinControl::WMGesture(TMessage& message) {
    const auto handle = reinterpret_cast<HGESTUREINFO>(message.LParam);
    GESTUREINFO gesture{.cbSize = sizeof gesture};
    if (!GestureFunctions.GetGestureInfo || !GestureFunctions.GetGestureInfo(handle, &gesture))
        return DefaultHandler(message);
    // A gesture stays with the control on which it began, wherever the fingers go.
    if (gesture.dwID == GID_END)
        gesture_target_ = nullptr;
    else if (gesture.dwID == GID_BEGIN || !gesture_target_)
        gesture_target_ = ControlOrSelfAt({gesture.ptsLocation.x, gesture.ptsLocation.y});
    for (const TGestureKind& kind : kGestureKinds) {
        if (kind.system_id == gesture.dwID && Deliver(gesture_target_, kind, gesture)) {
            GestureFunctions.CloseGestureInfoHandle(handle);
            return;
        }
    }
    DefaultHandler(message);
}

void TWinControl::WMTabletQuerySystemGestureStatus(TMessage& message) {
    const TTabletOptions options = ControlOrSelfAt(message.Pos())->Touch.TabletOptions();
    message.Result = 0;
    for (const TTabletFlag& entry : kTabletFlags) {
        if (options.Has(entry.option) == entry.set_with_option)
            message.Result |= entry.flag;
    }
}

}  // namespace zazodi
