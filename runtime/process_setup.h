#pragma once

#include <cstdint>

namespace zazodi {

// All exceptions masked, extended precision, rounding to nearest.
inline constexpr std::uint16_t FpuControlWord = 0x033F;
// All exceptions masked, flush-to-zero, rounding to nearest; start-up adds denormals-are-zero.
inline std::uint32_t MxcsrWord = 0x9F80;
// Ticks of the performance counter in a second.
inline std::int64_t PerfFrequency = 0;

// Control words belong to a thread: these set those of the caller.
void ResetX87();
void ResetMXCSR();

void StartProcessSetup();

}  // namespace zazodi
