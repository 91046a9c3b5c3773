/*
 * Holds the pixels that bitmaps share, in heap memory or in a DIB section selected into its own
 * device context. Depth and size are checked before memory is taken, so later byte counts fit an
 * int. Run-length data is kept beside the expanded pixels: drawing code sees plain rows, while
 * Info, InfoSize and StoredData describe what is saved. A new colour table only marks the palette
 * as stale, and GetPalette rebuilds it when asked.
 */
#include "graphics/dib_image.h"

#include <algorithm>
#include <cstring>

#include "base/numeric.h"
#include "framework/system/errors.h"
#include "graphics/codecs/rle.h"
#include "graphics/palette_manager.h"

namespace zazodi {
namespace {

constexpr int kMaskCount = 3;

std::shared_ptr<TDIBSharedImage> empty_image;

// The height is at least 1 when the product is formed, so a product that fits an int means that
// the stride fits too.
int CheckedStride(TSize size, int bit_count) {
    if (!IsValidBitCount(bit_count))
        throw EInvalidGraphic(L"A bitmap cannot have " + std::to_wstring(bit_count) + L" bits per pixel");
    const std::int64_t stride = RowStride(size.Width, bit_count);
    if (size.Width < 1 || size.Height < 1 || !CheckedMul<int>(stride, size.Height)) {
        throw EInvalidGraphic(L"A bitmap of " + std::to_wstring(size.Width) + L" x " + std::to_wstring(size.Height) +
                              L" pixels cannot be made");
    }
    return static_cast<int>(stride);
}

}  // namespace

TDIBSharedImage::TDIBSharedImage(TSize size, int bit_count, TDIBStorage storage, const TDIBPixelFormat& format,
                                 const TColorTable& colors)
    : size_(size),
      bit_count_(bit_count),
      stride_(CheckedStride(size, bit_count)),
      storage_(storage),
      format_(format),
      colors_(colors) {
    NewImage();
}

TDIBSharedImage::~TDIBSharedImage() {
    if (palette_)
        PaletteManager().ReleasePalette(palette_);
}

void TDIBSharedImage::NewImage() {
    void* bits = nullptr;
    if (MemoryImage()) {
        heap_block_.reset(bits = std::calloc(PixelBytes(), 1));
        if (!bits)
            throw EOutOfMemory();
    } else {
        dc_.reset(CreateCompatibleDC(nullptr));
        section_.reset(CreateDIBSection(DC(), PixelInfo().Get(), DIB_RGB_COLORS, &bits, nullptr, 0));
        if (!dc_ || !section_)
            throw EOutOfResources(L"DIB cannot be made");
        SelectObject(DC(), section_.get());
    }
    bits_ = static_cast<std::uint8_t*>(bits);
}

std::shared_ptr<TDIBSharedImage> TDIBSharedImage::Decompress(const TDIBSharedImage& source, TDIBStorage storage) {
    if (!source.bits_)
        return std::make_shared<TDIBSharedImage>(storage);
    auto copy =
        std::make_shared<TDIBSharedImage>(source.size_, source.bit_count_, storage, source.format_, source.colors_);
    // GDI batches its calls; pending drawing on a section must reach memory before the pixels are
    // read.
    GdiFlush();
    std::memcpy(copy->bits_, source.bits_, source.PixelBytes());
    return copy;
}

std::shared_ptr<TDIBSharedImage> TDIBSharedImage::CopyFrom(const TDIBSharedImage& source, TDIBStorage storage) {
    auto copy = Decompress(source, storage);
    copy->compressed_ = source.compressed_;
    return copy;
}

void TDIBSharedImage::KeepCompressed(std::vector<std::uint8_t> data) {
    if (bit_count_ != 4 && bit_count_ != 8)
        throw EInvalidGraphic(L"DIB is invalid");
    // Expansion comes first, because the move empties the data and an exception here must not
    // leave the image marked as compressed.
    ExpandRle(data, {bits_, stride_, Width(), Height(), bit_count_});
    compressed_ = std::move(data);
}

TDIBInfo TDIBSharedImage::PixelInfo() const {
    TDIBInfo info;
    info.Header = {.biSize = sizeof(BITMAPINFOHEADER),
                   .biWidth = Width(),
                   .biHeight = -Height(),
                   .biPlanes = 1,
                   .biBitCount = static_cast<WORD>(bit_count_),
                   .biCompression = BI_RGB,
                   .biSizeImage = static_cast<DWORD>(PixelBytes())};
    // BI_RGB would mean 5-5-5 at 16 bits, so the masks are given explicitly. ColorCount() is 0 at
    // this depth, and the loop below leaves them alone.
    if (bit_count_ == 16) {
        info.Header.biCompression = BI_BITFIELDS;
        info.MasksOrColors = {format_.RedMask(), format_.GreenMask(), format_.BlueMask()};
    }
    for (int i = 0; i < ColorCount(); ++i)
        info.MasksOrColors[i] = colors_[i].Value;
    return info;
}

TDIBInfo TDIBSharedImage::Info() const {
    TDIBInfo info = PixelInfo();
    if (Compressed()) {
        // Run-length data is always bottom-up.
        info.Header.biHeight = Height();
        info.Header.biCompression = bit_count_ == 4 ? BI_RLE4 : BI_RLE8;
        info.Header.biSizeImage = static_cast<DWORD>(compressed_.size());
    }
    return info;
}

// Entries take 4 bytes: 40 + 256 * 4 = 1064 at 8 bits, 40 + 3 * 4 = 52 at 16 bits, and just the
// header's 40 at 24 bits.
int TDIBSharedImage::InfoSize() const {
    const int entries = bit_count_ == 16 ? kMaskCount : ColorCount();
    return static_cast<int>(sizeof(BITMAPINFOHEADER) + entries * sizeof(RGBQUAD));
}

// The span borrows from this image, so it must not outlive it or, for run-length data, a call of
// DropCompressed.
std::span<const std::uint8_t> TDIBSharedImage::StoredData() const {
    if (Compressed())
        return compressed_;
    return {bits_, PixelBytes()};
}

void TDIBSharedImage::SetColorTable(const TColorTable& colors) {
    colors_ = colors;
    palette_changed_ = true;
    // GDI keeps its own colours for a section and would otherwise go on drawing with the old ones.
    if (dc_ && ColorCount() > 0)
        SetDIBColorTable(DC(), 0, ColorCount(), reinterpret_cast<const RGBQUAD*>(colors_.data()));
}

HPALETTE TDIBSharedImage::GetPalette() {
    if (ColorCount() == 0)
        return nullptr;
    // Clearing the flag makes one rebuild serve until the next SetColorTable. The handle returned
    // before is released here, so callers must not keep it.
    if (std::exchange(palette_changed_, false)) {
        PaletteManager().ReleasePalette(palette_);
        palette_ = PaletteManager().AcquirePalette(std::span(colors_).first(ColorCount()));
    }
    return palette_;
}

std::shared_ptr<TDIBSharedImage> EmptyDIBImage() {
    // Made on first use, and again after FreeEmptyDIBImage; bitmaps that still hold the old one
    // keep it alive.
    if (!empty_image)
        empty_image = std::make_shared<TDIBSharedImage>();
    return empty_image;
}

void FreeEmptyDIBImage() {
    empty_image.reset();
}

}  // namespace zazodi
