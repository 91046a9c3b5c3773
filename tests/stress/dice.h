#pragma once

// The size and the seed of a run. It is the short one unless ZAZODI_STRESS_SEED names a seed.

#include <climits>
#include <cstdlib>
#include <initializer_list>
#include <random>

namespace zazodi::test {

inline const char* ChosenSeed() {
    return std::getenv("ZAZODI_STRESS_SEED");
}

inline int Rounds(int in_short_run, int in_long_run) {
    return ChosenSeed() ? in_long_run : in_short_run;
}

class TDice {
public:
    // Dice that are thrown side by side need a `stream` each.
    explicit TDice(unsigned stream = 0) : engine_((ChosenSeed() ? std::atoll(ChosenSeed()) : 0) * 16 + stream) {}

    int Between(int low, int high) { return std::uniform_int_distribution(low, high)(engine_); }
    int Below(std::size_t count) { return Between(0, static_cast<int>(count) - 1); }
    bool OneIn(int count) { return Below(count) == 0; }
    std::uint64_t Bits() { return engine_(); }

    template <typename T>
    T Pick(std::initializer_list<T> choices) {
        return choices.begin()[Below(choices.size())];
    }

    // Mostly within the range, but also at the edges of others, and anywhere.
    int Wild(int low, int high) {
        if (!OneIn(4))
            return Between(low, high);
        return OneIn(2) ? Between(INT_MIN, INT_MAX)
                        : Pick({INT_MIN, INT_MIN + 1, -65536, -1, 0, low - 1, high + 1, 65535, 65536, INT_MAX});
    }

private:
    std::mt19937_64 engine_;
};

}  // namespace zazodi::test
