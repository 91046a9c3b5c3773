#include "tests/support/startup_steps.h"

#include "graphics/files/jpeg.h"
#include "plugin/favorites/fav_open_dialog.h"

namespace zazodi::test {

std::vector<TStartupStep> plugin::StartupSteps() {
    return Followed(forms::StartupSteps(), {{RegisterJpegFormat, UnregisterJpegFormat}, {StartFavOpenDialog}});
}

}  // namespace zazodi::test
