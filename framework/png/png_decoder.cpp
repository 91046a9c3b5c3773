#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <bit>
#include <new>

#include "base/scope_exit.h"
#include "framework/png/png_filters.h"
#include "framework/png/png_layout.h"

namespace zazodi {
namespace png {
namespace {

// The pixels at (left + i * step_x, top + j * step_y), which the file stores as an image of their own.
struct Pass {
    int left, top, step_x, step_y;
    int columns = 0;
    int rows = 0;
};

constexpr Pass kWholeImage[] = {{0, 0, 1, 1}};
constexpr Pass kInterlaced[] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};

std::vector<Pass> PassesOf(const Layout& layout) {
    std::vector<Pass> passes;
    for (Pass pass : layout.interlaced ? std::span<const Pass>(kInterlaced) : kWholeImage) {
        pass.columns = (layout.width - pass.left + pass.step_x - 1) / pass.step_x;
        pass.rows = (layout.height - pass.top + pass.step_y - 1) / pass.step_y;
        if (pass.columns > 0 && pass.rows > 0)
            passes.push_back(pass);
    }
    return passes;
}

// The buffer grows with what the data yields, never straight to the size that the header promises.
std::vector<std::uint8_t> Inflate(std::span<const Bytes> pieces, std::size_t wanted) {
    constexpr std::size_t kFirstRoom = 1 << 16;
    constexpr std::size_t kLargestStep = 1 << 28;
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        throw std::bad_alloc();
    const ScopeExit end([&] { inflateEnd(&stream); });

    // Most pictures fit what their data could be expected to yield, and are then never moved.
    constexpr std::size_t kUsualPacking = 32;
    std::size_t packed = 0;
    for (const Bytes& piece : pieces)
        packed += piece.size();
    std::vector<std::uint8_t> out;
    out.reserve(std::min(wanted + 1, packed * kUsualPacking));
    // One byte of room beyond the image lets the stream reach its own checksum; surplus data fills it and is ignored.
    for (int status = Z_OK; status != Z_STREAM_END && out.size() - stream.avail_out <= wanted;) {
        if (stream.avail_out == 0) {
            const std::size_t done = out.size();
            out.resize(std::min(wanted + 1, done + std::clamp(done * 3, kFirstRoom, kLargestStep)));
            stream.next_out = out.data() + done;
            stream.avail_out = static_cast<uInt>(out.size() - done);
        }
        for (; stream.avail_in == 0 && !pieces.empty(); pieces = pieces.subspan(1)) {
            stream.next_in = pieces.front().data();
            stream.avail_in = static_cast<uInt>(pieces.front().size());
        }
        status = inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END)
            Reject(L"is damaged: its pixels cannot be unpacked");
    }
    if (out.size() - stream.avail_out < wanted)
        Reject(L"is damaged: pixels are missing");
    return out;
}

template <int Depth>
unsigned SampleAt(const std::uint8_t* row, std::size_t index) {
    if constexpr (Depth == 16)
        return row[2 * index] << 8 | row[2 * index + 1];
    else
        return row[index * Depth / 8] >> (8 - Depth - index * Depth % 8) & ((1 << Depth) - 1);
}

template <int Depth>
unsigned ToByte(unsigned sample) {
    return Depth == 16 ? sample >> 8 : sample * (255 / ((1 << Depth) - 1));
}

template <int Depth>
TPixel PixelAt(const Layout& layout, const std::uint8_t* row, std::size_t x) {
    const auto sample = [&](std::size_t index) { return SampleAt<Depth>(row, index); };
    const auto direct = [&](unsigned r, unsigned g, unsigned b, unsigned a = (1 << Depth) - 1) {
        const bool keyed = layout.color_key == std::array{r, g, b};
        return TPixel::FromRGB(ToByte<Depth>(r), ToByte<Depth>(g), ToByte<Depth>(b), keyed ? 0 : ToByte<Depth>(a));
    };
    switch (layout.color_type) {
    case TPngColorType::Gray:
        return direct(sample(x), sample(x), sample(x));
    case TPngColorType::GrayAlpha:
        return direct(sample(2 * x), sample(2 * x), sample(2 * x), sample(2 * x + 1));
    case TPngColorType::RGB:
        return direct(sample(3 * x), sample(3 * x + 1), sample(3 * x + 2));
    case TPngColorType::RGBA:
        return direct(sample(4 * x), sample(4 * x + 1), sample(4 * x + 2), sample(4 * x + 3));
    case TPngColorType::Palette:
        break;
    }
    return layout.palette[sample(x)];
}

template <int Depth>
void StoreRow(const Layout& layout, const Pass& pass, const std::uint8_t* row, int y, TPngPicture& picture) {
    std::uint8_t* const color = picture.ScanLine(y);
    std::uint8_t* const alpha = layout.has_transparency ? picture.AlphaScanLine(y) : nullptr;
    for (std::size_t i = 0, x = pass.left, count = pass.columns; i < count; ++i, x += pass.step_x) {
        const TPixel pixel = PixelAt<Depth>(layout, row, i);
        color[3 * x] = static_cast<std::uint8_t>(pixel.B());
        color[3 * x + 1] = static_cast<std::uint8_t>(pixel.G());
        color[3 * x + 2] = static_cast<std::uint8_t>(pixel.R());
        if (alpha)
            alpha[x] = static_cast<std::uint8_t>(pixel.A());
    }
}

// The format of nearly every sprite sheet, without the choices that StoreRow makes for each pixel.
void StoreRgbaRow(const Layout&, const Pass& pass, const std::uint8_t* row, int y, TPngPicture& picture) {
    std::uint8_t* const color = picture.ScanLine(y);
    std::uint8_t* const alpha = picture.AlphaScanLine(y);
    for (std::size_t left = pass.columns, x = pass.left, step = pass.step_x; left > 0; --left, x += step, row += 4) {
        color[3 * x] = row[2];
        color[3 * x + 1] = row[1];
        color[3 * x + 2] = row[0];
        alpha[x] = row[3];
    }
}

// Answers where the next pass starts.
std::uint8_t* DecodePass(const Layout& layout, const Pass& pass, std::uint8_t* data, TPngPicture& picture) {
    constexpr decltype(&StoreRow<1>) kByDepthLog2[] = {StoreRow<1>, StoreRow<2>, StoreRow<4>, StoreRow<8>,
                                                       StoreRow<16>};
    const bool rgba = layout.color_type == TPngColorType::RGBA && layout.depth == 8;
    const auto store_row = rgba ? StoreRgbaRow : kByDepthLog2[std::countr_zero(static_cast<unsigned>(layout.depth))];
    const std::vector<std::uint8_t> zeros(layout.RowBytes(pass.columns));
    const std::uint8_t* above = zeros.data();
    for (int j = 0; j < pass.rows; ++j) {
        const std::uint8_t filter = *data++;
        if (filter >= kFilterCount)
            Reject(L"is damaged: a row has an unknown filter");
        UndoFilter(static_cast<Filter>(filter), {data, zeros.size()}, above, layout.RowBytes(1));
        store_row(layout, pass, data, pass.top + j * pass.step_y, picture);
        above = data;
        data += zeros.size();
    }
    return data;
}

}  // namespace
}  // namespace png

TPngPicture DecodePng(std::span<const std::uint8_t> file) {
    const png::Layout layout = png::ReadLayout(file);
    const std::vector<png::Pass> passes = png::PassesOf(layout);
    std::size_t size = 0;
    for (const png::Pass& pass : passes)
        size += (1 + layout.RowBytes(pass.columns)) * pass.rows;
    std::vector<std::uint8_t> rows = png::Inflate(layout.image_data, size);

    TPngPicture picture = TPngPicture::Blank(layout.width, layout.height);
    picture.ColorType = layout.color_type;
    picture.BitDepth = layout.depth;
    picture.PixelsPerMetreX = layout.per_metre_x;
    picture.PixelsPerMetreY = layout.per_metre_y;
    if (layout.has_transparency)
        picture.Alpha.resize(static_cast<std::size_t>(layout.width) * layout.height);

    std::uint8_t* next = rows.data();
    for (const png::Pass& pass : passes)
        next = png::DecodePass(layout, pass, next, picture);
    return picture;
}

}  // namespace zazodi
