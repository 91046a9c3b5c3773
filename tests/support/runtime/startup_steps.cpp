#include "tests/support/startup_steps.h"

namespace zazodi::test {

std::vector<TStartupStep> runtime::StartupSteps() {
    return Followed(framework::StartupSteps(), {});
}

}  // namespace zazodi::test
