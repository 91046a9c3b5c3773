#include "tests/support/startup_steps.h"

namespace zazodi::test {

std::vector<TStartupStep> forms::StartupSteps() {
    return Followed(controls::StartupSteps(), {});
}

}  // namespace zazodi::test
