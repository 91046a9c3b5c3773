#pragma once

#include <cstdint>
#include <span>

#include "graphics/codecs/decoded_image.h"

namespace zazodi {

// Both decoders answer an empty image for empty input. They throw EInvalidGraphic for a header that
// is damaged or of a kind we do not read, and EReadError when the input ends too early.

// Pixels packed by masks come in the layout of bitmaps in memory.

// A whole file, beginning with "BM".
TDecodedImage DecodeBmp(std::span<const std::uint8_t> bytes);

// The same without the file header, as the clipboard carries it.
TDecodedImage DecodePackedDib(std::span<const std::uint8_t> bytes);

}  // namespace zazodi
