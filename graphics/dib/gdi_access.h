#pragma once

#include <functional>

#include "base/win32.h"

namespace zazodi {

class TDIB;

// Calls `use` with a device context on the bitmap's pixels, in the bitmap's origin coordinates. A heap image becomes a
// DIB section and keeps its clip; an empty bitmap has no context, so nothing is called.
void WithDeviceContext(TDIB& bitmap, const std::function<void(HDC)>& use);

}  // namespace zazodi
