#pragma once

#include "companions/abi/agg_engine.h"

namespace zazodi {

// Null when memory runs out.
IAggEngine* CreateAggEngine() noexcept;

}  // namespace zazodi
