#pragma once

#include "host/hosted_plug.h"

namespace zazodi::host {

// Each asks the user for a file, and throws when that file cannot be written or read.
void SaveStateToFile(HWND owner, THostedPlug& plug);
void LoadStateFromFile(HWND owner, THostedPlug& plug);

}  // namespace zazodi::host
