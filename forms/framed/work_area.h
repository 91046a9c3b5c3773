#pragma once

#include "base/geometry.h"

namespace zazodi {

// The smallest rectangle around the work areas of all monitors, as they were at start-up.
inline TRect WorkAreaUnion;

inline TRect GetVirtualWorkArea() {
    return WorkAreaUnion;
}

void StartWorkArea();

}  // namespace zazodi
