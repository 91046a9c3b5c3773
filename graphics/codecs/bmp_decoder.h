#pragma once

#include <cstdint>
#include <span>

#include "graphics/codecs/decoded_image.h"

namespace zazodi {

// Both decoders answer an empty image for empty input. They throw EInvalidGraphic for a header that
// is damaged or of a kind we do not read, and EReadError when the input ends too early.

// Pixels packed by masks come in the layout of bitmaps in memory, and opaque at 32 bits.

// A whole file, beginning with "BM". In a 32-bit file without masks, fourth bytes that are all 0 mean no alpha and
// the pixels come opaque; any other fourth bytes are straight alpha.
TDecodedImage DecodeBmp(std::span<const std::uint8_t> bytes);

// The same without the file header, as the clipboard carries it. The fourth bytes stay as they were stored.
TDecodedImage DecodePackedDib(std::span<const std::uint8_t> bytes);

}  // namespace zazodi
