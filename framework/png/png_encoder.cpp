/*
 * Writes a picture as a PNG file that is not interlaced, with all pixels in one IDAT chunk.
 * EncodePng appends the chunks in order; for the pixels, FilteredRows gathers each row in file
 * order, tries the filters on it and keeps the smoothest result, and Deflate packs all rows as one
 * zlib stream. Whether Alpha is empty decides between RGB and RGBA, and Header, GatherRow and
 * FilteredRows must agree on that.
 */
#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <new>

#include "framework/png/png_chunks.h"
#include "framework/png/png_codec.h"
#include "framework/png/png_filters.h"

namespace zazodi {
namespace png {
namespace {

using Buffer = std::vector<std::uint8_t>;

Buffer Header(const TPngPicture& picture) {
    constexpr std::uint8_t kDepth = 8;
    const TPngColorType color_type = picture.Alpha.empty() ? TPngColorType::RGB : TPngColorType::RGBA;
    Buffer data;
    AppendBigEndian(data, picture.Width);
    AppendBigEndian(data, picture.Height);
    // The zeros are the compression, filter and interlace methods.
    data.insert(data.end(), {kDepth, static_cast<std::uint8_t>(color_type), 0, 0, 0});
    return data;
}

Buffer Resolution(const TPngPicture& picture) {
    Buffer data;
    AppendBigEndian(data, picture.PixelsPerMetreX);
    AppendBigEndian(data, picture.PixelsPerMetreY);
    data.push_back(kUnitMetre);
    return data;
}

void GatherRow(const TPngPicture& picture, int y, std::uint8_t* out) {
    const std::uint8_t* color = picture.ScanLine(y);
    for (int x = 0; x < picture.Width; ++x, color += 3) {
        // Color holds blue first, the file wants red first.
        out = std::reverse_copy(color, color + 3, out);
        if (!picture.Alpha.empty())
            *out++ = picture.AlphaScanLine(y)[x];
    }
}

// The nearer the differences are to zero, the better a row tends to compress.
std::size_t Roughness(const Buffer& differences) {
    std::size_t sum = 0;
    // Read as signed, so that 255 counts as -1 and adds 1, not 255.
    for (const std::uint8_t difference : differences)
        sum += std::abs(static_cast<std::int8_t>(difference));
    return sum;
}

// Each row goes out behind the number of the smoothest of the first `filters` filters.
Buffer FilteredRows(const TPngPicture& picture, int filters) {
    const std::size_t step = picture.Alpha.empty() ? 3 : 4;
    const std::size_t length = step * picture.Width;
    Buffer out((1 + length) * picture.Height);
    Buffer row(length), above(length), candidate(length);
    // The swap keeps the unfiltered row as the next one's `above`, which starts as zeros.
    for (int y = 0; y < picture.Height; ++y, row.swap(above)) {
        GatherRow(picture, y, row.data());
        std::uint8_t* const line = &out[(1 + length) * y];
        std::size_t least = SIZE_MAX;
        for (int filter = 0; filter < filters; ++filter) {
            ApplyFilter(static_cast<Filter>(filter), row, above.data(), step, candidate.data());
            // The first filter is below SIZE_MAX and so fills the line in any case; on a tie the
            // lower number stays.
            if (const std::size_t roughness = Roughness(candidate); roughness < least) {
                least = roughness;
                line[0] = static_cast<std::uint8_t>(filter);
                std::ranges::copy(candidate, line + 1);
            }
        }
    }
    return out;
}

Buffer Deflate(const Buffer& plain, int level) {
    // The worst case, so compress2 cannot run out of room; it then sets `size` to the length
    // really used.
    uLongf size = compressBound(static_cast<uLong>(plain.size()));
    Buffer packed(size);
    if (compress2(packed.data(), &size, plain.data(), static_cast<uLong>(plain.size()), level) != Z_OK)
        throw std::bad_alloc();
    packed.resize(size);
    return packed;
}

}  // namespace
}  // namespace png

std::vector<std::uint8_t> EncodePng(const TPngPicture& picture, int level) {
    using namespace png;
    if (picture.Color.empty())
        Reject(L"is empty and cannot be saved");
    Buffer file(std::begin(kSignature), std::end(kSignature));
    AppendChunk(file, {"IHDR", Header(picture)});
    if (picture.PixelsPerMetreX != 0)
        AppendChunk(file, {"pHYs", Resolution(picture)});
    // Level 0 stores the bytes unpacked, where filtering gains nothing, so only Filter::None is
    // tried.
    AppendChunk(file, {"IDAT", Deflate(FilteredRows(picture, level == 0 ? 1 : kFilterCount), level)});
    AppendChunk(file, {"IEND", {}});
    return file;
}

}  // namespace zazodi
