#include "tests/support/startup_steps.h"

namespace zazodi::test {

std::vector<TStartupStep> plugin::StartupSteps() {
    return Followed(forms::StartupSteps(), {});
}

}  // namespace zazodi::test
