#pragma once

#include "base/win32.h"

struct _DWM_BLURBEHIND;
struct _DWM_TIMING_INFO;

// Functions that not every Windows has, bound by name so that we load without them. Each variable is
// null while its function is missing.
namespace zazodi::os {

inline HRESULT(WINAPI* DwmIsCompositionEnabled)(BOOL* enabled);
inline HRESULT(WINAPI* DwmEnableBlurBehindWindow)(HWND window, const _DWM_BLURBEHIND* blur);
inline HRESULT(WINAPI* DwmGetCompositionTimingInfo)(HWND window, _DWM_TIMING_INFO* info);

inline decltype(&::UpdateLayeredWindowIndirect) UpdateLayeredWindowIndirect;
inline decltype(&::LogicalToPhysicalPoint) LogicalToPhysicalPoint;
inline decltype(&::PhysicalToLogicalPoint) PhysicalToLogicalPoint;
inline decltype(&::GetPhysicalCursorPos) GetPhysicalCursorPos;
inline decltype(&::SetPhysicalCursorPos) SetPhysicalCursorPos;
inline decltype(&::IsProcessDPIAware) IsProcessDPIAware;

inline HRESULT(WINAPI* GetDpiForMonitor)(HMONITOR monitor, int dpi_type, UINT* x, UINT* y);

// RegisterTouchWindow is bound only when the other four of this group are.
inline decltype(&::RegisterTouchWindow) RegisterTouchWindow;
inline decltype(&::UnregisterTouchWindow) UnregisterTouchWindow;
inline decltype(&::IsTouchWindow) IsTouchWindow;
inline decltype(&::GetTouchInputInfo) GetTouchInputInfo;
inline decltype(&::CloseTouchInputHandle) CloseTouchInputHandle;

inline decltype(&::RegisterTouchHitTestingWindow) RegisterTouchHitTestingWindow;
inline decltype(&::EvaluateProximityToRect) EvaluateProximityToRect;
inline decltype(&::PackTouchHitTestingProximityEvaluation) PackTouchHitTestingProximityEvaluation;
inline decltype(&::SetGestureConfig) SetGestureConfig;

}  // namespace zazodi::os

namespace zazodi {

// As reported to the host process, which may be told less than the truth. Set by BindOSFunctions.
struct TWindowsVersion {
    int Major = 0;
    int Minor = 0;
};
inline TWindowsVersion WindowsVersion;

void BindOSFunctions();
void UnbindOSFunctions();

bool IsDwmAvailable();
bool IsCompositionEnabled();

// False, with the window untouched, while composition is off. Without a region (null, or the value 1
// that non-client painting uses for it) the whole window is meant.
bool EnableBlurBehind(HWND window, bool enable, bool transition_on_maximized = false, HRGN region = nullptr);

// Sets the record's size itself. A null window means the whole desktop.
HRESULT GetCompositionTimingInfo(HWND window, _DWM_TIMING_INFO& info);

// Both leave the point as it is where Windows cannot convert it.
void LogicalToPhysical(HWND window, TPoint& point);
void PhysicalToLogical(HWND window, TPoint& point);

// The cursor in physical pixels where Windows knows them, else in logical ones.
bool GetPhysicalCursor(TPoint& point);
bool SetPhysicalCursor(TPoint point);

}  // namespace zazodi
