#pragma once

#include <array>

namespace zazodi {

inline constexpr double LnOnePercent = -4.605170185988091;

// What is left of a distance after `elapsed`, in a fade that leaves 1 % after `duration`.
double OnePercentDecay(double elapsed, double duration);

enum TSmootherKind : int {
    skDisabled = -1,
    skTwoPoles = 3,  // two one-pole stages in a row: the motion eases in as well as out
};

struct TSmootherCoefs {
    std::array<double, 3> Coefs{};
    TSmootherKind Kind = skDisabled;
};

struct TSmootherState {
    std::array<double, 3> Stages{};  // offsets from Start
    double Start = 0;
};

// `time` counts calls of SmootherStep; zero or less disables the smoother. The two-pole kind takes
// no parameter.
void SetupSmoother(TSmootherCoefs& coefs, TSmootherKind kind, double time, double param = 0);

// Call whenever the smoothed quantity jumps.
void InitSmootherState(TSmootherState& state, double value);

double SmootherStep(const TSmootherCoefs& coefs, TSmootherState& state, double input);

}  // namespace zazodi
