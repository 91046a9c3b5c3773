/*
 * Looks up optional Windows functions at run time and wraps some of them with a fallback for
 * systems that lack them. BindOSFunctions fills the pointers in the os namespace, and
 * UnbindOSFunctions nulls them before it frees the libraries they point into. The wrappers test
 * their pointer on each call, so before binding they simply take the fallback.
 */
#include "runtime/os_functions.h"

#include <dwmapi.h>

#include <utility>

namespace zazodi {
namespace {

// The size goes into cbSize, and dwmapi.h packs the structure without padding, so a build that
// lays it out differently stops here.
static_assert(sizeof(DWM_TIMING_INFO) == 292);

HMODULE dwm_library = nullptr;
HMODULE shcore_library = nullptr;

// Null modules clear every variable.
void BindAll(HMODULE dwm, HMODULE user, HMODULE shcore) {
    BindExport(os::DwmIsCompositionEnabled, dwm, "DwmIsCompositionEnabled");
    BindExport(os::DwmEnableBlurBehindWindow, dwm, "DwmEnableBlurBehindWindow");
    BindExport(os::DwmGetCompositionTimingInfo, dwm, "DwmGetCompositionTimingInfo");

    BindExport(os::UpdateLayeredWindowIndirect, user, "UpdateLayeredWindowIndirect");
    BindExport(os::LogicalToPhysicalPoint, user, "LogicalToPhysicalPoint");
    BindExport(os::PhysicalToLogicalPoint, user, "PhysicalToLogicalPoint");
    BindExport(os::GetPhysicalCursorPos, user, "GetPhysicalCursorPos");
    BindExport(os::SetPhysicalCursorPos, user, "SetPhysicalCursorPos");
    BindExport(os::IsProcessDPIAware, user, "IsProcessDPIAware");

    BindExport(os::GetDpiForMonitor, shcore, "GetDpiForMonitor");

    BindExport(os::UnregisterTouchWindow, user, "UnregisterTouchWindow");
    BindExport(os::IsTouchWindow, user, "IsTouchWindow");
    BindExport(os::GetTouchInputInfo, user, "GetTouchInputInfo");
    BindExport(os::CloseTouchInputHandle, user, "CloseTouchInputHandle");
    // Touch support is all or nothing. If, say, CloseTouchInputHandle is missing,
    // RegisterTouchWindow stays null, and nobody can ask through it for touch messages whose
    // handles could not be closed. The four must therefore be bound before this test.
    const bool touch_usable =
        os::UnregisterTouchWindow && os::IsTouchWindow && os::GetTouchInputInfo && os::CloseTouchInputHandle;
    BindExport(os::RegisterTouchWindow, touch_usable ? user : nullptr, "RegisterTouchWindow");

    BindExport(os::RegisterTouchHitTestingWindow, user, "RegisterTouchHitTestingWindow");
    BindExport(os::EvaluateProximityToRect, user, "EvaluateProximityToRect");
    BindExport(os::PackTouchHitTestingProximityEvaluation, user, "PackTouchHitTestingProximityEvaluation");
    BindExport(os::SetGestureConfig, user, "SetGestureConfig");
}

// The conversion works on a copy, which is written back only on success.
void ConvertPoint(BOOL(WINAPI* convert)(HWND, POINT*), HWND window, TPoint& point) {
    POINT converted = ToPOINT(point);
    if (convert && convert(window, &converted))
        point = ToPoint(converted);
}

}  // namespace

void BindOSFunctions() {
    const DWORD version = GetVersion();
    // The low byte holds the major version and the next one the minor: a low word of 0x0206 gives
    // 6.2.
    WindowsVersion = {LOBYTE(version), HIBYTE(version)};
    dwm_library = LoadLibraryW(L"dwmapi");
    shcore_library = LoadLibraryW(L"SHCore.dll");
    // GetModuleHandleW adds no reference to user32, which is why UnbindOSFunctions frees only the
    // other two.
    BindAll(dwm_library, GetModuleHandleW(L"user32"), shcore_library);
}

void UnbindOSFunctions() {
    BindAll(nullptr, nullptr, nullptr);
    for (HMODULE* library : {&shcore_library, &dwm_library}) {
        if (*library)
            FreeLibrary(std::exchange(*library, nullptr));
    }
}

bool IsDwmAvailable() {
    return os::DwmIsCompositionEnabled != nullptr;
}

bool IsCompositionEnabled() {
    BOOL enabled = FALSE;
    // The call can succeed and still report that composition is off, so both the result and the
    // flag count.
    return IsDwmAvailable() && SUCCEEDED(os::DwmIsCompositionEnabled(&enabled)) && enabled;
}

bool EnableBlurBehind(HWND window, bool enable, bool transition_on_maximized, HRGN region) {
    if (!os::DwmEnableBlurBehindWindow || !IsCompositionEnabled())
        return false;
    DWM_BLURBEHIND blur{};
    blur.dwFlags = DWM_BB_ENABLE | DWM_BB_TRANSITIONONMAXIMIZED;
    blur.fEnable = enable;
    blur.fTransitionOnMaximized = transition_on_maximized;
    // Without DWM_BB_BLURREGION in the flags, DWM does not look at hRgnBlur.
    if (reinterpret_cast<UINT_PTR>(region) > 1) {
        blur.dwFlags |= DWM_BB_BLURREGION;
        blur.hRgnBlur = region;
    }
    return SUCCEEDED(os::DwmEnableBlurBehindWindow(window, &blur));
}

HRESULT GetCompositionTimingInfo(HWND window, DWM_TIMING_INFO& info) {
    // DWM checks cbSize before it fills the record. Where the function is missing, E_NOTIMPL sends
    // callers that test with FAILED down their own fallback path.
    info.cbSize = sizeof info;
    return os::DwmGetCompositionTimingInfo ? os::DwmGetCompositionTimingInfo(window, &info) : E_NOTIMPL;
}

void LogicalToPhysical(HWND window, TPoint& point) {
    ConvertPoint(os::LogicalToPhysicalPoint, window, point);
}

void PhysicalToLogical(HWND window, TPoint& point) {
    ConvertPoint(os::PhysicalToLogicalPoint, window, point);
}

bool GetPhysicalCursor(TPoint& point) {
    POINT position;
    // On failure the caller's point keeps its old value.
    if (!(os::GetPhysicalCursorPos ? os::GetPhysicalCursorPos : GetCursorPos)(&position))
        return false;
    point = ToPoint(position);
    return true;
}

bool SetPhysicalCursor(TPoint point) {
    return (os::SetPhysicalCursorPos ? os::SetPhysicalCursorPos : SetCursorPos)(point.X, point.Y);
}

}  // namespace zazodi
