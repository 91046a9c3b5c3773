#include "controls/core/control_tools.h"

#include <optional>

#include "base/scope_exit.h"

namespace zazodi {
namespace {

bool IsOnScreen(const TWinControl* control) {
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
    std::optional<ScopedAlignLock> no_alignment;
    if (control->Parent())
        no_alignment.emplace(*control->Parent());
    const ScopedValue anchor_move(control->AnchorMove, true);
    const bool was_aligning = control->ControlState.Has(csAligning);
    const ScopeExit restore([&] { control->ControlState.Set(csAligning, was_aligning); });
    control->ControlState.Include(csAligning);
    control->SetBounds(left, top, width, height);
}

void SetWindowStyleBits(HWND window, int index, DWORD bits, bool on) {
    const auto style = static_cast<DWORD>(GetWindowLongW(window, index));
    const DWORD wanted = on ? style | bits : style & ~bits;
    if (wanted != style)
        SetWindowLongW(window, index, static_cast<LONG>(wanted));
}

}  // namespace zazodi
