#include "tests/support/startup_steps.h"

#include "controls/menu/quick_menu_prop.h"
#include "controls/metrics/ui_settings.h"
#include "controls/touch/touch_engine.h"

namespace zazodi::test {

std::vector<TStartupStep> controls::StartupSteps() {
    return Followed(graphics::StartupSteps(), {
                                                  {InitDispMetrics, StopDispMetrics},
                                                  {StartMenuLook, StopMenuLook},
                                                  {ReadHighVisibility},
                                                  {StartTouchEngine, StopTouchEngine},
                                              });
}

}  // namespace zazodi::test
