/*
 * Builds touch events by hand and plays the part of the system when a control asks for them. Down,
 * Move and Up go through Add into one batch. Send delivers WM_TOUCH with this object's address as
 * the touch handle, and GetInfo and CloseHandle turn that handle back into the object.
 */
#include "tests/support/controls/scripted_touch.h"

#include <algorithm>

#include "base/numeric.h"

namespace zazodi::test {
namespace {

constexpr int kUnitsPerPixel = 100;
constexpr DWORD kEventIntervalMs = 10;

}  // namespace

TScriptedTouch& TScriptedTouch::Down(DWORD id, const TControl* control, TPointF pos) {
    return Add(id, control, pos, TOUCHEVENTF_DOWN | TOUCHEVENTF_INRANGE);
}

TScriptedTouch& TScriptedTouch::Move(DWORD id, const TControl* control, TPointF pos) {
    return Add(id, control, pos, TOUCHEVENTF_MOVE | TOUCHEVENTF_INRANGE);
}

TScriptedTouch& TScriptedTouch::Up(DWORD id, const TControl* control, TPointF pos) {
    return Add(id, control, pos, TOUCHEVENTF_UP);
}

TScriptedTouch& TScriptedTouch::Add(DWORD id, const TControl* control, TPointF pos, DWORD flags, TSize area) {
    const TPoint origin = control->ClientOrigin();
    // TOUCHINPUT counts in hundredths of a screen pixel: an origin of 40 and a position of 10.5
    // give 5050. Time advances 10 ms per event, so the first has 10 and the second 20.
    batch_.push_back({.x = Round((origin.X + pos.X) * kUnitsPerPixel),
                      .y = Round((origin.Y + pos.Y) * kUnitsPerPixel),
                      .dwID = id,
                      .dwFlags = flags,
                      .dwMask = area == TSize{} ? 0u : TOUCHINPUTMASKF_CONTACTAREA,
                      .dwTime = time_ += kEventIntervalMs,
                      .cxContact = static_cast<DWORD>(area.Width * kUnitsPerPixel),
                      .cyContact = static_cast<DWORD>(area.Height * kUnitsPerPixel)});
    return *this;
}

void TScriptedTouch::Send() {
    // SendMessageW returns only after the window has handled the message, so the batch is still
    // there for GetInfo.
    SendMessageW(window_->Handle(), WM_TOUCH, batch_.size(), reinterpret_cast<LPARAM>(this));
}

BOOL TScriptedTouch::GetInfo(HTOUCHINPUT handle, UINT count, PTOUCHINPUT inputs, int) {
    std::copy_n(reinterpret_cast<TScriptedTouch*>(handle)->batch_.begin(), count, inputs);
    return TRUE;
}

BOOL TScriptedTouch::CloseHandle(HTOUCHINPUT handle) {
    auto& touch = *reinterpret_cast<TScriptedTouch*>(handle);
    // Closing the handle is what empties the batch. If the receiver does not close it, the next
    // Send delivers the same events again.
    touch.batch_.clear();
    ++touch.handles_closed_;
    return TRUE;
}

}  // namespace zazodi::test
