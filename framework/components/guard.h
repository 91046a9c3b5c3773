#pragma once

#include <utility>

namespace zazodi {

// Inside a catch block: hands the error to the application, which shows it.
void ReportCurrentException() noexcept;

// The wall between our code and callers that know no exceptions: every host slot, window procedure,
// hook and clock callback runs inside it. False when `action` threw.
template <typename Action>
bool Guarded(Action&& action) noexcept {
    try {
        std::forward<Action>(action)();
        return true;
    } catch (...) {
        ReportCurrentException();
        return false;
    }
}

// The result of `action`, or `fallback` when it threw.
template <typename Result, typename Action>
Result Guarded(Result fallback, Action&& action) noexcept {
    Guarded([&] { fallback = std::forward<Action>(action)(); });
    return fallback;
}

}  // namespace zazodi
