/*
 * Answers questions about monitors and fonts by asking the system on each call, and owns the
 * cursors installed in its table. The monitor lookups end in Describe, which turns a system handle
 * into rectangles. A cursor index is sought in the table, then among the system's cursors, and at
 * last as crDefault. A changed override is stored first and then announced by messages to the
 * control under the mouse, which chooses its cursor again.
 */
#include "framework/forms/screen.h"

#include <algorithm>
#include <set>

#include "base/handles.h"
#include "framework/components/guard.h"
#include "framework/forms/form.h"

namespace zazodi {

TScreen* Screen = nullptr;

namespace {

// The drag and splitter cursors, which the system lacks, show the nearest of its own.
const std::pair<TCursor, LPCWSTR> kSystemCursors[] = {
    {crArrow, IDC_ARROW},          {crCross, IDC_CROSS},       {crIBeam, IDC_IBEAM},    {crSizeNESW, IDC_SIZENESW},
    {crSizeNS, IDC_SIZENS},        {crSizeNWSE, IDC_SIZENWSE}, {crSizeWE, IDC_SIZEWE},  {crUpArrow, IDC_UPARROW},
    {crHourGlass, IDC_WAIT},       {crDrag, IDC_ARROW},        {crNoDrop, IDC_NO},      {crHSplit, IDC_SIZEWE},
    {crVSplit, IDC_SIZENS},        {crMultiDrag, IDC_ARROW},   {crSQLWait, IDC_WAIT},   {crNo, IDC_NO},
    {crAppStart, IDC_APPSTARTING}, {crHelp, IDC_HELP},         {crHandPoint, IDC_HAND}, {crSizeAll, IDC_SIZEALL},
    {crDefault, IDC_ARROW},
};

TMonitor Describe(HMONITOR monitor) {
    MONITORINFO info{.cbSize = sizeof info};
    GetMonitorInfoW(monitor, &info);
    return {monitor, ToRect(info.rcMonitor), ToRect(info.rcWork)};
}

}  // namespace

void TScreen::TearDown() {
    // A null handle only removes, so each pass shortens the map and the loop ends. SetCursors also
    // replaces a cursor that is still being shown before it destroys it.
    while (!cursors_.empty())
        SetCursors(cursors_.begin()->first, nullptr);
    TComponent::TearDown();
}

int TScreen::Width() const {
    return GetSystemMetrics(SM_CXSCREEN);
}

int TScreen::Height() const {
    return GetSystemMetrics(SM_CYSCREEN);
}

TRect TScreen::WorkAreaRect() const {
    // The primary monitor has its top left corner at the origin, so the origin finds it.
    return MonitorFromPoint({0, 0}).WorkareaRect;
}

int TScreen::PixelsPerInch() const {
    return GetDeviceCaps(ScopedWindowDC().get(), LOGPIXELSY);
}

TRect TScreen::DesktopRect() const {
    // The left or top edge is negative when a monitor lies left of or above the primary one.
    return Bounds(GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN),
                  GetSystemMetrics(SM_CXVIRTUALSCREEN), GetSystemMetrics(SM_CYVIRTUALSCREEN));
}

std::vector<TMonitor> TScreen::Monitors() const {
    std::vector<TMonitor> monitors;
    // The system takes a plain function pointer, which rules out captures, so the vector travels
    // in the LPARAM.
    const MONITORENUMPROC collect = [](HMONITOR monitor, HDC, RECT*, LPARAM list) -> BOOL {
        return Guarded([&] { reinterpret_cast<std::vector<TMonitor>*>(list)->push_back(Describe(monitor)); });
    };
    EnumDisplayMonitors(nullptr, nullptr, collect, reinterpret_cast<LPARAM>(&monitors));
    return monitors;
}

TMonitor TScreen::MonitorFromPoint(TPoint point) const {
    return Describe(::MonitorFromPoint(ToPOINT(point), MONITOR_DEFAULTTONEAREST));
}

TMonitor TScreen::MonitorFromRect(const TRect& rect) const {
    const RECT area = ToRECT(rect);
    return Describe(::MonitorFromRect(&area, MONITOR_DEFAULTTONEAREST));
}

TMonitor TScreen::MonitorFromWindow(HWND window) const {
    return window ? Describe(::MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST)) : MonitorFromPoint({0, 0});
}

std::vector<std::wstring> TScreen::Fonts() const {
    // The set sorts the names and drops the repeats, as a family is reported once for each
    // character set it supports.
    std::set<std::wstring> names;
    const FONTENUMPROCW collect = [](const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM set) -> int {
        return Guarded([&] { reinterpret_cast<std::set<std::wstring>*>(set)->insert(font->lfFaceName); });
    };
    LOGFONTW any{.lfCharSet = DEFAULT_CHARSET};
    EnumFontFamiliesExW(ScopedWindowDC().get(), &any, collect, reinterpret_cast<LPARAM>(&names), 0);
    return {names.begin(), names.end()};
}

HCURSOR TScreen::Cursors(TCursor index) const {
    if (index == crNone)
        return nullptr;
    if (const auto installed = cursors_.find(index); installed != cursors_.end())
        return installed->second;
    for (const auto& [cursor, name] : kSystemCursors) {
        if (cursor == index)
            return LoadCursorW(nullptr, name);
    }
    // This goes one level deep at most, since crDefault itself is in kSystemCursors.
    return Cursors(crDefault);
}

void TScreen::SetCursors(TCursor index, HCURSOR handle) {
    // The old entry leaves the table before the new one enters, so Cursors(index) below already
    // gives the successor.
    const auto replaced = cursors_.extract(index);
    if (handle)
        cursors_[index] = handle;
    // Installing the same handle again must not destroy it, as the table still holds it.
    if (!replaced || replaced.mapped() == handle)
        return;
    // Windows does not destroy the cursor that is being shown.
    if (GetCursor() == replaced.mapped())
        ::SetCursor(Cursors(index));
    DestroyCursor(replaced.mapped());
}

void TScreen::SetCursor(TCursor value) {
    if (std::exchange(cursor_, value) != value)
        RefreshCursor();
}

void TScreen::RefreshCursor() const {
    const TPoint pos = CursorPos();
    // A window that has captured the mouse counts as the one under it, and the hit as its client
    // area. Otherwise the control is asked which part of it was hit.
    const HWND window = GetCapture() ? GetCapture() : WindowFromPoint(ToPOINT(pos));
    if (TWinControl* const control = FindControl(window)) {
        const LRESULT hit = GetCapture() ? HTCLIENT : control->Perform(WM_NCHITTEST, 0, PointToLParam(pos));
        control->Perform(WM_SETCURSOR, reinterpret_cast<WPARAM>(window), MAKELPARAM(hit, WM_MOUSEMOVE));
    }
}

TWinControl* TScreen::ActiveControl() const {
    return FindControl(GetFocus());
}

TCustomForm* TScreen::ActiveCustomForm() const {
    return dynamic_cast<TCustomForm*>(FindControl(GetActiveWindow()));
}

}  // namespace zazodi
