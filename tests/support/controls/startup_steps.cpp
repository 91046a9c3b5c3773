#include "tests/support/startup_steps.h"

namespace zazodi::test {

std::vector<TStartupStep> controls::StartupSteps() {
    return Followed(graphics::StartupSteps(), {});
}

}  // namespace zazodi::test
