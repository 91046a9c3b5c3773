#include <algorithm>
#include <cstdlib>
#include <list>

#include "base/errors.h"
#include "framework/png/png_codec.h"
#include "tests/framework/png/png_builder.h"

using namespace zazodi;

namespace {

// Larger pictures find nothing new and only slow the search down.
constexpr std::size_t kMaxEncodedSize = 1 << 12;

void Exercise(png::Bytes file) {
    TPngPicture picture;
    try {
        picture = DecodePng(file);
    } catch (const EInvalidGraphic&) {
        return;
    }
    if (picture.Color.size() <= kMaxEncodedSize) {
        const TPngPicture again = DecodePng(EncodePng(picture, 1));
        if (again.Color != picture.Color || again.Alpha != picture.Alpha)
            std::abort();
    }
}

// Checksums would stop nearly every mutation at the door, so they are made right. With `deflate`, the image data
// is taken as plain rows, which gets it past zlib's checksum too.
std::vector<std::uint8_t> Repaired(png::Bytes file, bool deflate) {
    std::vector<png::Chunk> chunks;
    std::list<std::vector<std::uint8_t>> packed;
    for (std::size_t at = sizeof png::kSignature; at + 8 <= file.size(); at += 12 + chunks.back().data.size()) {
        const std::size_t size = std::min<std::size_t>(png::ReadBigEndian(file.subspan(at, 4)), file.size() - at - 8);
        chunks.push_back({{reinterpret_cast<const char*>(&file[at + 4]), 4}, file.subspan(at + 8, size)});
    }
    for (png::Chunk& chunk : chunks) {
        if (deflate && chunk.type == "IDAT")
            chunk.data = packed.emplace_back(test::Deflated(chunk.data));
    }
    return test::PngFile(chunks);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Exercise({data, size});
    Exercise(Repaired({data, size}, false));
    Exercise(Repaired({data, size}, true));
    return 0;
}
