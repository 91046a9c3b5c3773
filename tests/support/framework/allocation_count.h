#pragma once

namespace zazodi::test {

// How often this program has called operator new. Libraries that it loads have their own.
long long AllocationCount();

}  // namespace zazodi::test
