#pragma once

namespace zazodi {

class TMenuStack;

// From the start on, popup menus show their windows and run their own message loop.
void StartQuickMenus();
// Also frees the windows that are still fading out or waiting to be released.
void StopQuickMenus();

// The windows of OpenMenu; null when no menu is open.
TMenuStack* OpenMenuStack();

}  // namespace zazodi
