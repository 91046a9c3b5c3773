#pragma once

namespace zazodi {

// 0 to count - 1. For the user-interface thread only.
int Random(int count);

}  // namespace zazodi
