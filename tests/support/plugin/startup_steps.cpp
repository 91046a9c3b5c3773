/*
 * Lists the message box watch first, then the plug-in's own library steps, so the watch precedes
 * all of them.
 */
#include "tests/support/startup_steps.h"

#include "plugin/startup.h"
#include "tests/support/framework/message_boxes.h"

namespace zazodi::test {

std::vector<TStartupStep> plugin::StartupSteps() {
    std::vector<TStartupStep> steps{{StartWatchingMessageBoxes, StopWatchingMessageBoxes}};
    steps.insert(steps.end(), LibraryStartupSteps().begin(), LibraryStartupSteps().end());
    return steps;
}

}  // namespace zazodi::test
