#include <cstdlib>

#include "base/errors.h"
#include "graphics/codecs/tga_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const zazodi::TDecodedImage image = zazodi::DecodeTga({data, size});
        if (image.Empty() || image.BytesUsed > size || image.Data.size() != image.Stride() * image.Height)
            std::abort();
    } catch (const zazodi::Exception&) {
        // Refusing a file is the right answer to most of them.
    }
    return 0;
}
