#pragma once

#include "plugin/abi/plug_interface.h"

namespace zazodi {

// Paints as much of the editor as fits into the host's buffer. Without a buffer, or room in it, nothing is written.
void RenderEditorSnapshot(HWND editor, TEditorSnapshot& snapshot);

}  // namespace zazodi
