/*
 * Shows a plain top-level window that logs its messages, so that a test can ask for the WParams of
 * one kind in order of arrival.
 */
#include "tests/support/framework/foreign_window.h"

namespace zazodi::test {

// The handler may already run while the window is being created, so received_ has to stay declared
// ahead of window_.
TForeignWindow::TForeignWindow(const TRect& bounds)
    : window_(
          L"ForeignWindow",
          [this](TMessage& message) {
              received_.push_back(message);
              return false;
          },
          TMessageWindow::Kind::TopLevel) {
    SetWindowLongW(Handle(), GWL_STYLE, WS_POPUP | WS_CLIPCHILDREN);
    SetWindowPos(Handle(), HWND_TOP, bounds.Left, bounds.Top, bounds.Width(), bounds.Height(), SWP_SHOWWINDOW);
    SetForegroundWindow(Handle());
}

std::vector<WPARAM> TForeignWindow::Received(UINT msg) const {
    std::vector<WPARAM> found;
    for (const TMessage& message : received_) {
        if (message.Msg == msg)
            found.push_back(message.WParam);
    }
    return found;
}

}  // namespace zazodi::test
