#pragma once

#include <span>

#include "base/startup_sequence.h"

namespace zazodi {

// Every service of the library: started in this order when it is loaded, and stopped in reverse when it is unloaded.
std::span<const TStartupStep> LibraryStartupSteps();

}  // namespace zazodi
