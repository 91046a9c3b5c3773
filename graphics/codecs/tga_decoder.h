#pragma once

#include <cstdint>
#include <span>

#include "graphics/codecs/decoded_image.h"

namespace zazodi {

// Reads an uncompressed true-colour file, in either row order and either direction. Alpha comes as stored, not
// premultiplied; a 32-bit file whose descriptor gives no alpha bits comes opaque. Throws EInvalidGraphic for any
// other kind and EReadError when the input ends too early.
TDecodedImage DecodeTga(std::span<const std::uint8_t> bytes);

}  // namespace zazodi
