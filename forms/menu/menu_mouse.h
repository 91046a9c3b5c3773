#pragma once

#include <optional>

#include "base/win32.h"

namespace zazodi {

class TMenuItem;
class TMenuStack;
class TQuickPopupMenuWindow;

// The mouse of an open menu. It goes by the screen point of each message, whichever window that was meant for.
class TMenuMouse {
public:
    explicit TMenuMouse(TMenuStack& stack);

    // Any message from WM_MOUSEFIRST to WM_MOUSELAST. False for one that the caller is to dispatch as usual.
    bool HandleMouse(const MSG& msg);

private:
    bool IsForScrollBar(const MSG& msg) const;
    bool Move(const MSG& msg, TQuickPopupMenuWindow* window);
    void HoverAt(TQuickPopupMenuWindow& window, TPoint pos);
    void ScheduleSubmenu(const TQuickPopupMenuWindow& window, TMenuItem& item);
    void DragOut(TQuickPopupMenuWindow& window, TPoint pos);
    void Press(const MSG& msg, TQuickPopupMenuWindow& window);
    void Click(const MSG& msg, TQuickPopupMenuWindow* window);
    void ClickOutside(const MSG& msg);
    void TurnWheel(int delta);
    void WheelStep(int steps);

    TMenuStack& stack_;
    std::optional<TPoint> last_pos_;
    bool pressed_inside_ = false;
};

}  // namespace zazodi
