#pragma once

#include "forms/wallpaper/wp_control.h"

namespace zazodi {

// A panel that can live in a window of the host. With no form above it there, it is its own paint root, routes the
// wheel itself, and passes its keys on to that window.
class TWPControlForm : public TWPControl {
public:
    // Moves into `window` and shows the panel; null hides it. The window may be destroyed at any time afterwards.
    void AttachToWindow(HWND window);
    // Moves into the window of `control` without becoming its child, or into `window` when there is no control.
    void AttachToControl(HWND window, TWinControl* control);

    void MouseWheelHandler(TMessage& message) override;

protected:
    void SetUp() override;
    void ForwardKeyMessage(const TMessage& message);

    void WMKeyDown(TMessage& message) override;
    void WMKeyUp(TMessage& message) override;
    void WMSysKeyDown(TMessage& message) override;
    void WMSysKeyUp(TMessage& message) override;
    void CNKeyDown(TMessage& message) override;
    void CNKeyUp(TMessage& message) override;
    void CMMouseWheel(TMessage& message) override;

private:
    // The key events have seen the key that is on its way, in its CN_ form, and let it pass.
    bool key_offered_ = false;
};

}  // namespace zazodi
