#pragma once

#include <cstdint>

#include "base/win32.h"

// The keyboard of an open menu. Keys act on its top window.
namespace zazodi {

class TMenuStack;

// Any message from WM_KEYFIRST to WM_KEYLAST.
void HandleKey(TMenuStack& stack, UINT message, WPARAM key, LPARAM key_data = 0);

// Turns a navigation request of the host into a key press. False for a code that means nothing to a menu.
bool HandleHostKey(TMenuStack& stack, std::intptr_t code, std::intptr_t value);

// For F1: the help of the selected item, else of the nearest item above it that has any, else of the menu.
void ShowMenuHelp(const TMenuStack& stack);

}  // namespace zazodi
