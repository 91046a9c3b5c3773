#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/components/component.h"
#include "framework/controls/input.h"

namespace zazodi {

class TCustomForm;
class TWinControl;

struct TMonitor {
    HMONITOR Handle = nullptr;
    TRect BoundsRect;
    TRect WorkareaRect;
};

// The desktop. Monitors are asked for anew on every call, as they come and go.
class TScreen : public TComponent {
public:
    // The primary monitor.
    int Width() const;
    int Height() const;
    TRect WorkAreaRect() const;
    int PixelsPerInch() const;
    // The rectangle around all monitors.
    TRect DesktopRect() const;
    int DesktopHeight() const { return DesktopRect().Height(); }

    std::vector<TMonitor> Monitors() const;
    // Each answers with the nearest monitor.
    TMonitor MonitorFromPoint(TPoint point) const;
    TMonitor MonitorFromRect(const TRect& rect) const;
    TMonitor MonitorFromWindow(HWND window) const;

    // The names of the installed font families, sorted.
    std::vector<std::wstring> Fonts() const;

    // The cursor installed under the index, else the system's, else the default one.
    HCURSOR Cursors(TCursor index) const;
    // Takes over `handle` and destroys the cursor it replaces. Null only removes.
    void SetCursors(TCursor index, HCURSOR handle);
    // Anything but crDefault overrides the cursors of all controls.
    TCursor Cursor() const { return cursor_; }
    void SetCursor(TCursor value);
    // Has the window under the mouse, if it is ours, choose its cursor again.
    void RefreshCursor() const;

    // Every live form, oldest first.
    std::vector<TCustomForm*> Forms() const { return forms_; }
    // The control that has the focus, and the form whose window is active; null when not ours.
    TWinControl* ActiveControl() const;
    TCustomForm* ActiveCustomForm() const;

protected:
    void TearDown() override;

private:
    friend class TCustomForm;

    std::map<TCursor, HCURSOR> cursors_;
    std::vector<TCustomForm*> forms_;
    TCursor cursor_ = crDefault;
};

// Set from StartFramework to StopFramework.
extern TScreen* Screen;

}  // namespace zazodi
