#pragma once

#include "base/numeric.h"
#include "runtime/windows/input_tools.h"

// A press on a draggable menu item leaves its screen point in LastClickPoint until the drag starts or is given up.
namespace zazodi {

inline bool IsItemDragArmed() {
    return LastClickPoint.X != MaxInt;
}

inline void DisarmItemDrag() {
    SetLastClickPoint(MaxInt, 0);
}

}  // namespace zazodi
