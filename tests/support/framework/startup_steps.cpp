/*
 * Lists the message box watch first and the framework second, each as a start function with its
 * stop function.
 */
#include "tests/support/startup_steps.h"

#include "framework/forms/application.h"
#include "tests/support/framework/message_boxes.h"

namespace zazodi::test {

std::vector<TStartupStep> framework::StartupSteps() {
    return {{StartWatchingMessageBoxes, StopWatchingMessageBoxes}, {StartFramework, StopFramework}};
}

}  // namespace zazodi::test
