/*
 * Lists what tests of the controls start and stop: the steps of the graphics library first, then
 * five pairs of a start function and its stop function, from display metrics to the touch engine.
 * A new step needs both halves of its pair.
 */
#include "tests/support/startup_steps.h"

#include "controls/cursors/glyph_cursors.h"
#include "controls/menu/quick_menu_prop.h"
#include "controls/metrics/ui_settings.h"
#include "controls/touch/touch_engine.h"
#include "controls/value/relative_drag.h"

namespace zazodi::test {

std::vector<TStartupStep> controls::StartupSteps() {
    return Followed(graphics::StartupSteps(), {
                                                  {InitDispMetrics, StopDispMetrics},
                                                  {StartMenuLook, StopMenuLook},
                                                  {StartGlyphCursors, StopGlyphCursors},
                                                  {StartWheels, StopWheels},
                                                  {StartTouchEngine, StopTouchEngine},
                                              });
}

}  // namespace zazodi::test
