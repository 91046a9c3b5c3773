/*
 * Small helpers around a control's visibility, its bounds and its window's style bits.
 */
#include "controls/core/control_tools.h"

#include <optional>

namespace zazodi {
namespace {

bool IsOnScreen(const TWinControl* control) {
    // IsWindowVisible is also false when a window further up is hidden. Testing for null first
    // makes a control without a parent count as hidden.
    return control && control->HandleAllocated() && IsWindowVisible(control->WindowHandle());
}

}  // namespace

TColor GetParentBackColor(const TControl* control) {
    return control->Parent() ? control->Parent()->GetBackColor() : clBlack.Opaque();
}

bool IsGraphicControlHidden(const TControl* control) {
    return control->Reading() || !control->Visible() || !IsOnScreen(control->Parent());
}

bool IsControlHidden(const TWinControl* control) {
    return control->Reading() || !control->Visible() || !IsOnScreen(control);
}

void SetBoundsInLayout(TControl* control, int left, int top, int width, int height) {
    const TKeepAlive keep(control);
    // Declared after the keep-alive and so released before it, while the control still exists.
    std::optional<ScopedAlignLock> no_alignment;
    if (control->Parent())
        no_alignment.emplace(*control->Parent());
    control->MoveInLayout(Bounds(left, top, width, height));
}

void SetWindowStyleBits(HWND window, int index, DWORD bits, bool on) {
    const auto style = static_cast<DWORD>(GetWindowLongW(window, index));
    // An unchanged style is not written, which spares the window the style messages. After a
    // change to the frame, the caller still has to call SetWindowPos with SWP_FRAMECHANGED.
    const DWORD wanted = on ? style | bits : style & ~bits;
    if (wanted != style)
        SetWindowLongW(window, index, static_cast<LONG>(wanted));
}

}  // namespace zazodi
