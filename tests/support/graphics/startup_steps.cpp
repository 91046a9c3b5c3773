#include "tests/support/startup_steps.h"

namespace zazodi::test {

std::vector<TStartupStep> graphics::StartupSteps() {
    return Followed(runtime::StartupSteps(), {});
}

}  // namespace zazodi::test
