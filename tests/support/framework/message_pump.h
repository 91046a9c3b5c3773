#pragma once

#include "base/win32.h"

namespace zazodi::test {

// Dispatches what is waiting now, as a host's plain loop would.
inline void PumpMessages() {
    for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

// Runs a host's plain loop until `done` holds. False when the time runs out first.
template <typename Condition>
[[nodiscard]] bool PumpUntil(Condition done, DWORD timeout_ms = 30'000) {
    const ULONGLONG deadline = GetTickCount64() + timeout_ms;
    while (!done()) {
        if (GetTickCount64() > deadline)
            return false;
        if (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        } else {
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
        }
    }
    return true;
}

}  // namespace zazodi::test
