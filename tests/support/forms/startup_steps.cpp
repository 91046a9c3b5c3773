#include "tests/support/startup_steps.h"

#include "forms/framed/work_area.h"

namespace zazodi::test {

std::vector<TStartupStep> forms::StartupSteps() {
    return Followed(controls::StartupSteps(), {{StartWorkArea}});
}

}  // namespace zazodi::test
