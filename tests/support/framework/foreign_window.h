#pragma once

#include <vector>

#include "framework/components/message_window.h"

namespace zazodi::test {

// A visible, borderless, active window that knows nothing of the framework, as a host's would.
class TForeignWindow {
public:
    explicit TForeignWindow(const TRect& bounds = Bounds(100, 100, 600, 400));

    HWND Handle() const { return window_.Handle(); }
    // The WParam of each `msg` that the window has received.
    std::vector<WPARAM> Received(UINT msg) const;

private:
    std::vector<TMessage> received_;
    TMessageWindow window_;
};

}  // namespace zazodi::test
