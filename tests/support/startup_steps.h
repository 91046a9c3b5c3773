#pragma once

#include <initializer_list>
#include <vector>

#include "base/startup_sequence.h"

// A test program links only its own layer and those below, so it starts only their services.
// clang-format off
namespace zazodi::test {
namespace framework { std::vector<TStartupStep> StartupSteps(); }
namespace runtime { std::vector<TStartupStep> StartupSteps(); }
namespace graphics { std::vector<TStartupStep> StartupSteps(); }
namespace controls { std::vector<TStartupStep> StartupSteps(); }
namespace forms { std::vector<TStartupStep> StartupSteps(); }
namespace plugin { std::vector<TStartupStep> StartupSteps(); }
// clang-format on

inline std::vector<TStartupStep> Followed(std::vector<TStartupStep> steps, std::initializer_list<TStartupStep> more) {
    steps.insert(steps.end(), more);
    return steps;
}

}  // namespace zazodi::test
