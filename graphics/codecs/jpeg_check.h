#pragma once

#include <cstdint>
#include <span>

namespace zazodi {

// The system's decoder believes any size in a header and paints missing data grey, so we look first. Throws
// EInvalidGraphic for a JPEG file that is too large or cut short; data of any other kind passes.
void CheckJpeg(std::span<const std::uint8_t> bytes);

}  // namespace zazodi
