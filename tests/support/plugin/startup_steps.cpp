#include "tests/support/startup_steps.h"

#include "graphics/files/jpeg.h"

namespace zazodi::test {

std::vector<TStartupStep> plugin::StartupSteps() {
    return Followed(forms::StartupSteps(), {{RegisterJpegFormat, UnregisterJpegFormat}});
}

}  // namespace zazodi::test
