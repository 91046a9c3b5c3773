#include "tests/support/startup_steps.h"

namespace zazodi::test {

std::vector<TStartupStep> framework::StartupSteps() {
    return {};
}

}  // namespace zazodi::test
