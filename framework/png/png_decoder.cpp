/*
 * Turns the compressed image data of a parsed Layout into rows of pixels. TPngReader's constructor
 * parses the file and, if the header promises unusually much, inflates the data once as a trial;
 * ReadRows then starts afresh, inflating each row, undoing its filter, converting its samples and
 * handing the pixels to the sink. One Inflater serves all passes of an image, because their rows
 * follow each other in a single zlib stream. DecodePng supplies a sink that collects the rows in a
 * TPngPicture. ZLIB_CONST must come before zlib.h, so that next_in can point to constant bytes.
 */
#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <new>

#include "base/simd.h"
#include "framework/png/png_filters.h"
#include "framework/png/png_reader.h"

namespace zazodi {
namespace png {
namespace {

// The pixels at (left + i * step_x, top + j * step_y), which the file stores as an image of their own.
struct Pass {
    int left, top, step_x, step_y;
    // Zero in the tables below; PassesOf works them out for the image at hand.
    int columns = 0;
    int rows = 0;
};

constexpr Pass kWholeImage[] = {{0, 0, 1, 1}};
constexpr Pass kInterlaced[] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};

std::vector<Pass> PassesOf(const Layout& layout) {
    std::vector<Pass> passes;
    for (Pass pass : layout.interlaced ? std::span<const Pass>(kInterlaced) : kWholeImage) {
        // Rounds up: at width 5, the pass with left 4 and step 8 has (5 - 4 + 7) / 8 = 1 column,
        // at width 4 it has none.
        pass.columns = (layout.width - pass.left + pass.step_x - 1) / pass.step_x;
        pass.rows = (layout.height - pass.top + pass.step_y - 1) / pass.step_y;
        // An empty pass has nothing in the stream, not even filter bytes, so reading rows for it
        // would swallow those of the next pass.
        if (pass.columns > 0 && pass.rows > 0)
            passes.push_back(pass);
    }
    return passes;
}

// The image data, unpacked a row at a time.
class Inflater {
public:
    explicit Inflater(std::span<const Bytes> pieces) : pieces_(pieces) {
        if (inflateInit(&stream_) != Z_OK)
            throw std::bad_alloc();
    }
    // The zlib state belongs to this one z_stream; a copy would free it a second time.
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;
    ~Inflater() { inflateEnd(&stream_); }

    void Read(std::span<std::uint8_t> out) {
        if (!Fill(out))
            Reject(L"is damaged: pixels are missing");
    }

    // Asking for one byte more lets the stream reach its own checksum. Surplus data is ignored.
    void Finish() {
        std::uint8_t surplus = 0;
        // False is the normal answer here. A wrong checksum makes inflate fail, which Fill
        // rejects.
        Fill({&surplus, 1});
    }

private:
    // False when the stream ends first.
    bool Fill(std::span<std::uint8_t> out) {
        stream_.next_out = out.data();
        stream_.avail_out = static_cast<uInt>(out.size());
        while (stream_.avail_out > 0) {
            // Pieces may break the stream at any byte and may be empty. Input left over from one
            // call stays in stream_ for the next.
            for (; stream_.avail_in == 0 && !pieces_.empty(); pieces_ = pieces_.subspan(1)) {
                stream_.next_in = pieces_.front().data();
                stream_.avail_in = static_cast<uInt>(pieces_.front().size());
            }
            // When the pieces run out before the stream ends, inflate comes to return Z_BUF_ERROR,
            // so a truncated file is rejected and the loop cannot hang.
            const int status = inflate(&stream_, Z_NO_FLUSH);
            if (status == Z_STREAM_END)
                break;
            if (status != Z_OK)
                Reject(L"is damaged: its pixels cannot be unpacked");
        }
        // Judged by the space left and not by the status, since the stream may end exactly with
        // the last byte wanted.
        return stream_.avail_out == 0;
    }

    z_stream stream_{};
    std::span<const Bytes> pieces_;
};

// A header that promises far more than data of that size usually yields is believed only after a trial run.
void CheckDataYieldsImage(const Layout& layout) {
    constexpr std::size_t kUsualPacking = 32;
    std::size_t packed = 0;
    for (const Bytes& piece : layout.image_data)
        packed += piece.size();
    std::size_t promised = 0;
    // Counts the filter byte of each row. An RGBA image of 100 by 100 at depth 8, not interlaced,
    // promises 401 * 100 = 40100 bytes; with 1000 packed bytes the limit is 32000, so it gets the
    // trial run.
    for (const Pass& pass : PassesOf(layout))
        promised += (1 + layout.RowBytes(pass.columns)) * pass.rows;
    if (promised <= packed * kUsualPacking)
        return;

    Inflater inflater(layout.image_data);
    // Overwritten again and again, so the trial needs 64 KB however much is promised.
    std::vector<std::uint8_t> scrap(1 << 16);
    for (std::size_t done = 0; done < promised; done += scrap.size())
        inflater.Read(std::span(scrap).first(std::min(scrap.size(), promised - done)));
}

template <int Depth>
unsigned SampleAt(const std::uint8_t* row, std::size_t index) {
    // Samples of 16 bits are big-endian; smaller ones fill a byte from its high bits down. At
    // depth 2, sample 5 lies in byte 1, shifted right by 8 - 2 - 2 = 4.
    if constexpr (Depth == 16)
        return row[2 * index] << 8 | row[2 * index + 1];
    else
        return row[index * Depth / 8] >> (8 - Depth - index * Depth % 8) & ((1 << Depth) - 1);
}

template <int Depth>
unsigned ToByte(unsigned sample) {
    // Spreads the range up to 255: the factor is 255, 85, 17 or 1 for depths 1, 2, 4 and 8. Depth
    // 16 keeps the high byte.
    return Depth == 16 ? sample >> 8 : sample * (255 / ((1 << Depth) - 1));
}

template <int Depth>
TPixel PixelAt(const Layout& layout, const std::uint8_t* row, std::size_t x) {
    const auto sample = [&](std::size_t index) { return SampleAt<Depth>(row, index); };
    const auto direct = [&](unsigned r, unsigned g, unsigned b, unsigned a = (1 << Depth) - 1) {
        // Compared before the samples are reduced to bytes, so 16-bit colours that differ only in
        // their low byte stay distinct. Without a key this is false.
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
    // The sample is an index and is not scaled. A palette image has at most 8 bits a sample, so it
    // stays within the 256 entries.
    return layout.palette[sample(x)];
}

template <int Depth>
void UnpackRow(const Layout& layout, const std::uint8_t* row, std::span<TPixel> pixels) {
    for (std::size_t x = 0; x < pixels.size(); ++x)
        pixels[x] = PixelAt<Depth>(layout, row, x);
}

// The format of nearly every sprite sheet needs only red and blue exchanged.
void UnpackRgbaRow(const Layout&, const std::uint8_t* row, std::span<TPixel> pixels) {
    using namespace simd;
    // Within a little-endian word, green and alpha stay put: 0x44332211 becomes 0x44112233.
    const auto exchange = [](U8x16 bytes) {
        const auto colors = As<U32x4>(bytes);
        return As<U8x16>((colors & 0xFF00FF00) | (colors >> 16 & 0xFF) | (colors & 0xFF) << 16);
    };
    Transform(reinterpret_cast<std::uint8_t*>(pixels.data()), pixels.size_bytes(), exchange, row);
}

void DecodePass(const Layout& layout, const Pass& pass, Inflater& inflater, const TPngReader::TRowSink& sink) {
    constexpr decltype(&UnpackRow<1>) kByDepthLog2[] = {UnpackRow<1>, UnpackRow<2>, UnpackRow<4>, UnpackRow<8>,
                                                        UnpackRow<16>};
    const bool rgba = layout.color_type == TPngColorType::RGBA && layout.depth == 8;
    // The depth is a power of two from 1 to 16, so its trailing zeros give the index: depth 8 has
    // three and picks UnpackRow<8>.
    const auto unpack = rgba ? UnpackRgbaRow : kByDepthLog2[std::countr_zero(static_cast<unsigned>(layout.depth))];

    // Each begins with the byte that names its filter.
    std::vector<std::uint8_t> row(1 + layout.RowBytes(pass.columns));
    // New for each pass and all zeros, because the first row of a pass is predicted from zeros and
    // not from the pass before.
    std::vector<std::uint8_t> above(row.size());
    std::vector<TPixel> pixels(pass.columns);
    for (int j = 0; j < pass.rows; ++j) {
        inflater.Read(row);
        // Must precede the cast, as Filter has no value for other numbers.
        if (row[0] >= kFilterCount)
            Reject(L"is damaged: a row has an unknown filter");
        UndoFilter(static_cast<Filter>(row[0]), std::span(row).subspan(1), &above[1], layout.RowBytes(1));
        unpack(layout, &row[1], pixels);
        // The pixels are overwritten by the next row, so a sink must copy what it wants to keep.
        sink({.Y = pass.top + j * pass.step_y, .Left = pass.left, .Step = pass.step_x, .Pixels = pixels});
        // The unfiltered row becomes the one above; the old one is overwritten by the next Read.
        row.swap(above);
    }
}

}  // namespace
}  // namespace png

TPngReader::TPngReader(std::span<const std::uint8_t> file) : layout_(png::ReadLayout(file)) {
    png::CheckDataYieldsImage(layout_);
}

// Rows of an interlaced image arrive pass by pass, so Y goes back towards the top with each new
// pass. Each call inflates from the beginning and can be repeated.
void TPngReader::ReadRows(const TRowSink& sink) const {
    png::Inflater inflater(layout_.image_data);
    for (const png::Pass& pass : png::PassesOf(layout_))
        png::DecodePass(layout_, pass, inflater, sink);
    // A bad checksum shows only now, after the sink has received every row.
    inflater.Finish();
}

void TPngRow::StoreColors(std::uint8_t* line) const {
    // The first three bytes of a TPixel are blue, green and red, the order of a 24-bit row. With
    // Left 4 and Step 8, pixel 1 goes to byte 36.
    for (std::size_t i = 0; i < Pixels.size(); ++i)
        std::memcpy(line + 3 * (Left + i * Step), &Pixels[i], 3);
}

TPngPicture DecodePng(std::span<const std::uint8_t> file) {
    const TPngReader reader(file);
    const png::Layout& layout = reader.Layout();
    TPngPicture picture = TPngPicture::Blank(layout.width, layout.height);
    picture.ColorType = layout.color_type;
    picture.BitDepth = layout.depth;
    picture.PixelsPerMetreX = layout.per_metre_x;
    picture.PixelsPerMetreY = layout.per_metre_y;
    // Otherwise Alpha stays empty, which marks the picture as opaque, and the loop below must not
    // touch it.
    if (layout.has_transparency)
        picture.Alpha.resize(static_cast<std::size_t>(layout.width) * layout.height);

    reader.ReadRows([&](const TPngRow& row) {
        row.StoreColors(picture.ScanLine(row.Y));
        for (std::size_t i = 0; layout.has_transparency && i < row.Pixels.size(); ++i)
            picture.AlphaScanLine(row.Y)[row.Left + i * row.Step] = static_cast<std::uint8_t>(row.Pixels[i].A());
    });
    return picture;
}

}  // namespace zazodi
