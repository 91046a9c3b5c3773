#include <cstdlib>
#include <vector>

#include "base/errors.h"
#include "graphics/codecs/bmp_decoder.h"
#include "graphics/codecs/rle.h"

using namespace zazodi;

namespace {

// Larger targets find nothing new and only slow the search down.
constexpr std::size_t kMaxExpandedSize = 1 << 16;

void Exercise(TDecodedImage (*decode)(std::span<const std::uint8_t>), std::span<const std::uint8_t> bytes) {
    try {
        const TDecodedImage image = decode(bytes);
        const std::size_t size = image.Stride() * image.Height;
        if (image.BytesUsed > bytes.size() || (!image.Compressed && image.Data.size() != size))
            std::abort();
        if (image.Compressed && size <= kMaxExpandedSize) {
            std::vector<std::uint8_t> rows(size);
            ExpandRle(image.Data, {rows.data(), static_cast<std::ptrdiff_t>(image.Stride()), image.Width, image.Height,
                                   image.BitCount});
        }
    } catch (const Exception&) {
        // Refusing a file is the right answer to most of them.
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Exercise(DecodeBmp, {data, size});
    Exercise(DecodePackedDib, {data, size});
    return 0;
}
