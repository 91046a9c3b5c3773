#pragma once

#include <utility>

namespace zazodi {

// Runs an action when the scope is left, however that happens.
template <typename Action>
class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(Action action) : action_(std::move(action)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() { action_(); }

private:
    Action action_;
};

// Gives a variable another value until the scope is left.
template <typename T>
class [[nodiscard]] ScopedValue {
public:
    template <typename U>
    ScopedValue(T& variable, U&& value)
        : variable_(variable), saved_(std::exchange(variable, std::forward<U>(value))) {}
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;
    ~ScopedValue() { variable_ = std::move(saved_); }

private:
    T& variable_;
    T saved_;
};

}  // namespace zazodi
