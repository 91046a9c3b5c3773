#include "runtime/tools/smoothing.h"

#include <algorithm>
#include <cmath>

#include "runtime/tools/number_tools.h"

namespace zazodi {

double OnePercentDecay(double elapsed, double duration) {
    return std::exp(LnOnePercent * elapsed / duration);
}

void SetupSmoother(TSmootherCoefs& coefs, TSmootherKind kind, double time, double /*param*/) {
    coefs.Kind = time > 0 ? kind : skDisabled;
    if (coefs.Kind == skTwoPoles)
        coefs.Coefs[0] = coefs.Coefs[1] = OnePercentDecay(1, std::max(time * InvSqrt2, 1.0));
}

void InitSmootherState(TSmootherState& state, double value) {
    state = {.Start = value};
}

double SmootherStep(const TSmootherCoefs& coefs, TSmootherState& state, double input) {
    if (coefs.Kind == skDisabled)
        return input;
    double offset = input - state.Start;
    for (const int stage : {0, 1})
        offset = state.Stages[stage] = offset + (state.Stages[stage] - offset) * coefs.Coefs[stage];
    return state.Start + offset;
}

}  // namespace zazodi
