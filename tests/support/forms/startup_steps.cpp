/*
 * Lists the start and stop functions that the forms need and hands them to Followed along with the
 * steps of the controls; an entry may have only one of the two.
 */
#include "tests/support/startup_steps.h"

#include "forms/framed/work_area.h"
#include "forms/layered/generic_anim.h"
#include "forms/menu/menu_loop.h"

namespace zazodi::test {

std::vector<TStartupStep> forms::StartupSteps() {
    return Followed(controls::StartupSteps(), {{StartQuickMenus, StopQuickMenus},
                                               {StartWorkArea},
                                               {nullptr, UnregisterLightweightClass},
                                               {nullptr, FreeAnimForms}});
}

}  // namespace zazodi::test
