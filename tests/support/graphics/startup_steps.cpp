#include "tests/support/startup_steps.h"

#include "graphics/bitmap_unit.h"
#include "graphics/rows/pixel_rows.h"

namespace zazodi::test {

std::vector<TStartupStep> graphics::StartupSteps() {
    return Followed(runtime::StartupSteps(), {
                                                 {StartPixelRows},
                                                 {StartBitmapUnit, StopBitmapUnit},
                                             });
}

}  // namespace zazodi::test
