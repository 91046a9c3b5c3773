#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <vector>

#include "base/handles.h"
#include "graphics/dib_types.h"
#include "graphics/pixel_format.h"

namespace zazodi {

// A BITMAPINFO with room for the three masks of a 16-bit image or for a full colour table.
struct TDIBInfo {
    BITMAPINFOHEADER Header{};
    std::array<std::uint32_t, 256> MasksOrColors{};

    const BITMAPINFO* Get() const { return reinterpret_cast<const BITMAPINFO*>(this); }
};

// The pixels of one or more bitmaps. Size, depth and storage are fixed for its life.
class TDIBSharedImage {
public:
    // Without pixels; it only remembers a colour table and the storage for the image that replaces it.
    explicit TDIBSharedImage(TDIBStorage storage = TDIBStorage::Heap) : storage_(storage) {}
    // All pixels are zero. Raises EInvalidGraphic for an impossible depth or size and EOutOfResources when
    // Windows refuses the section.
    TDIBSharedImage(TSize size, int bit_count, TDIBStorage storage, const TDIBPixelFormat& format = kFormat888,
                    const TColorTable& colors = {});
    TDIBSharedImage(const TDIBSharedImage&) = delete;
    TDIBSharedImage& operator=(const TDIBSharedImage&) = delete;
    ~TDIBSharedImage();

    // Both make a private copy; only the first keeps run-length data.
    static std::shared_ptr<TDIBSharedImage> CopyFrom(const TDIBSharedImage& source, TDIBStorage storage);
    static std::shared_ptr<TDIBSharedImage> Decompress(const TDIBSharedImage& source, TDIBStorage storage);

    int Width() const { return size_.Width; }
    int Height() const { return size_.Height; }
    int BitCount() const { return bit_count_; }
    int Stride() const { return stride_; }
    int ColorCount() const { return bit_count_ > 0 && bit_count_ <= 8 ? 1 << bit_count_ : 0; }
    const TDIBPixelFormat& PixelFormat() const { return format_; }
    TDIBStorage Storage() const { return storage_; }
    bool MemoryImage() const { return storage_ == TDIBStorage::Heap; }
    // Null for heap storage.
    HDC DC() const { return dc_.get(); }

    // Always plain top-down rows, also while run-length data is kept.
    std::uint8_t* Bits() const { return bits_; }
    TDIBInfo PixelInfo() const;

    // Expands the RLE4 or RLE8 data of a file into the pixels and keeps it, so that it can be saved unchanged.
    void KeepCompressed(std::vector<std::uint8_t> data);
    // To be called before the pixels change.
    void DropCompressed() { compressed_ = {}; }
    bool Compressed() const { return !compressed_.empty(); }

    // The image as files and the clipboard hold it: InfoSize() bytes of Info(), then StoredData().
    TDIBInfo Info() const;
    int InfoSize() const;
    std::span<const std::uint8_t> StoredData() const;
    int ImageSize() const { return static_cast<int>(StoredData().size()); }

    const TColorTable& ColorTable() const { return colors_; }
    void SetColorTable(const TColorTable& colors);
    // Null until SetColorTable has been called, and for images without a table.
    HPALETTE GetPalette();

private:
    void NewImage();
    std::size_t PixelBytes() const { return static_cast<std::size_t>(stride_) * size_.Height; }

    TSize size_;
    int bit_count_ = 0;
    int stride_ = 0;
    TDIBStorage storage_;
    TDIBPixelFormat format_;
    TColorTable colors_{};
    HPALETTE palette_ = nullptr;
    bool palette_changed_ = false;

    std::uint8_t* bits_ = nullptr;
    std::unique_ptr<void, HandleCloser<std::free>> heap_block_;
    UniqueBitmap section_;
    // Declared after the section, so that it lets go of the section before that is deleted.
    UniqueMemoryDC dc_;
    std::vector<std::uint8_t> compressed_;
};

// The image that all empty bitmaps share.
std::shared_ptr<TDIBSharedImage> EmptyDIBImage();
void FreeEmptyDIBImage();

}  // namespace zazodi
