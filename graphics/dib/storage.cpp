/*
 * Ties a bitmap to its pixels, which live in an image that several bitmaps may share or in a
 * buffer of the caller's. The fields bits_, width_ and so on are a cached view of whichever is in
 * use. AttachImage switches to another image, refreshes that view and resets the clip. MakeUnique
 * separates a shared image before a write, so that the other holders keep their pixels. The size
 * setters attach a new image through AttachNewImage.
 */
#include "framework/drawing/canvas.h"
#include "graphics/dib.h"
#include "graphics/dib/wide_geometry.h"
#include "graphics/dib_image.h"
#include "graphics/palette_manager.h"

namespace zazodi {
namespace {

// The depth that an empty bitmap takes when only its width or height is set.
constexpr int kDefaultBitCount = 8;

// A format that was meant for another depth would lose or scramble channels.
TDIBPixelFormat FormatForDepth(const TDIBPixelFormat& wanted, int bit_count) {
    // A wanted 555 becomes 888 at 32 bits, and a format of more than 16 bits becomes 555 at 16.
    const bool fits_16_bits = wanted.TotalBits() <= 16;
    if (bit_count == 16)
        return fits_16_bits ? wanted : kFormat555;
    if (bit_count == 24 || (bit_count == 32 && fits_16_bits))
        return kFormat888;
    return wanted;
}

}  // namespace

// Even an empty bitmap holds an image, so image_ can be used without a null test.
TDIB::TDIB() : DPI(kBaseDPI) {
    AttachImage(EmptyDIBImage());
}

TDIB::TDIB(int width, int height, int bit_count, TDIBStorage storage) {
    const TSize size{std::max(width, 1), std::max(height, 1)};
    AttachImage(std::make_shared<TDIBSharedImage>(size, bit_count, storage, FormatForDepth(kFormat888, bit_count)));
    PaletteModified = true;
}

TDIB::TDIB(const TDIB& source, bool copy_pixels) {
    if (source.GetEmpty()) {
        AttachImage(EmptyDIBImage());
        return;
    }
    AttachImage(std::make_shared<TDIBSharedImage>(source.GetBoundsRect().Size(), source.bit_count_,
                                                  source.image_->Storage(),
                                                  FormatForDepth(source.PixelFormat, source.bit_count_)));
    PaletteModified = true;
    if (copy_pixels)
        source.CopyRectTo(*this, 0, 0, source.ImageRect());
}

// The buffer is neither copied nor freed, so it must outlive the bitmap. With a null buffer or a
// size below 1 the bitmap stays empty, as the default constructor left it.
TDIB::TDIB(void* buffer, TSize size, std::ptrdiff_t stride, int bit_count) : TDIB() {
    Premultiplied = false;
    if (!buffer || size.Width < 1 || size.Height < 1)
        return;
    bits_ = external_bits_ = static_cast<std::uint8_t*>(buffer);
    width_ = size.Width;
    height_ = size.Height;
    stride_ = Narrow(stride);
    bit_count_ = bit_count;
    SetPixelMode(pixel_mode_);
    ResetClip();
}

TDIB::~TDIB() {
    FreeVectorEngine();
}

TDIB TDIB::CreateCopy(const TDIB& source, bool copy_pixels) {
    return {source, copy_pixels};
}

TDIB TDIB::CreateFromBuffer(void* buffer, int width, int height, std::ptrdiff_t stride, int bit_count) {
    return {buffer, TSize{width, height}, stride, bit_count};
}

void TDIB::AttachImage(std::shared_ptr<TDIBSharedImage> image) {
    // An external bitmap goes on even with the same image, because its fields still point into the
    // buffer.
    if (image == image_ && !External())
        return;
    image_ = std::move(image);
    external_bits_ = nullptr;
    RefreshFromImage();
    if (canvas_)
        canvas_->SetHandle(GetMemDC());
}

void TDIB::RefreshFromImage() {
    bits_ = image_->Bits();
    width_ = image_->Width();
    height_ = image_->Height();
    stride_ = image_->Stride();
    bit_count_ = image_->BitCount();
    PixelFormat = image_->PixelFormat();
    AttachEngine();
    // The pixel functions depend on bit_count_ and the clip on the size, so both come after the
    // fields are set.
    SetPixelMode(pixel_mode_);
    ResetClip();
}

void TDIB::Clear() {
    AttachImage(EmptyDIBImage());
    Changed();
}

// Gives the bitmap an uncompressed image of its own. With keep_heap false the result is a section,
// even if the image was not shared. When a new image is attached, the clip is reset and earlier
// pixel pointers no longer belong to this bitmap.
void TDIB::MakeUnique(bool keep_heap) {
    if (External())
        return;
    const TDIBStorage storage = keep_heap ? image_->Storage() : TDIBStorage::Section;
    if (image_.use_count() > 1 || image_->Compressed() || image_->Storage() != storage)
        AttachImage(TDIBSharedImage::Decompress(*image_, storage));
}

void TDIB::MakeDIBSection() {
    if (image_->MemoryImage() && !External())
        AttachImage(TDIBSharedImage::Decompress(*image_, TDIBStorage::Section));
}

void TDIB::MakeHeapImage() {
    if (!image_->MemoryImage())
        AttachImage(TDIBSharedImage::CopyFrom(*image_, TDIBStorage::Heap));
}

int TDIB::GetImageSize() const {
    return image_->ImageSize();
}

std::uint8_t* TDIB::GetScanLine(int y) const {
    // The caller may write through the pointer.
    image_->DropCompressed();
    // GDI may still hold drawing for a section that has not reached its memory.
    if (!image_->MemoryImage())
        GdiFlush();
    return ScanLine(y);
}

void TDIB::AttachNewImage(int width, int height, int bit_count) {
    if (width < 1 || height < 1)
        return Clear();
    // The new image takes over storage, format and colour table, but no pixels.
    AttachImage(std::make_shared<TDIBSharedImage>(TSize{width, height}, bit_count, image_->Storage(),
                                                  FormatForDepth(PixelFormat, bit_count), ColorTable()));
    PaletteModified = true;
}

void TDIB::SetSizeEx(int width, int height, int bit_count) {
    // PixelFormat may have been changed since the image was attached, and that alone calls for a
    // new one.
    if (width != width_ || height != height_ || bit_count != bit_count_ || PixelFormat != image_->PixelFormat())
        AttachNewImage(width, height, bit_count);
}

void TDIB::SetWidth(int value) {
    if (value <= 0)
        Clear();
    else
        SetSizeEx(value, std::max(height_, 1), GetEmpty() ? kDefaultBitCount : bit_count_);
}

void TDIB::SetHeight(int value) {
    if (value <= 0)
        Clear();
    else
        SetSizeEx(std::max(width_, 1), value, GetEmpty() ? kDefaultBitCount : bit_count_);
}

void TDIB::SetBitCount(int value) {
    if (value <= 0)
        Clear();
    else if (GetEmpty())
        SetSizeEx(1, 1, value);
    else if (value != bit_count_ || PixelFormat != image_->PixelFormat())
        ConvertBitCount(value);
}

void TDIB::ResizeKeep(int width, int height) {
    if (width == width_ && height == height_)
        return;
    TDIB old;
    // Keeps the old pixels alive while the new image is attached. They are copied to the top left
    // corner, so a smaller size cuts them at the right and bottom.
    old.ShareImageOf(*this);
    AttachNewImage(width, height, GetEmpty() ? 32 : bit_count_);
    old.CopyRectTo(*this, -origin_.X, -origin_.Y, old.GetBoundsRect());
}

const TColorTable& TDIB::ColorTable() const {
    return image_->ColorTable();
}

void TDIB::SetColorTable(const TColorTable& colors) {
    if (External())
        return;
    // `colors` may be the table of the image that MakeUnique lets go of.
    const TColorTable table = colors;
    MakeUnique();
    image_->SetColorTable(table);
    PaletteModified = true;
}

int TDIB::GetPaletteCount() const {
    return image_->ColorCount();
}

HPALETTE TDIB::GetPalette() const {
    return image_->GetPalette();
}

void TDIB::SetPalette(HPALETTE palette) {
    // Takes over the palette and frees it on return, so the caller must not use it again.
    const UniquePalette owner(palette);
    SetColorTable(ColorTableOfPalette(palette));
}

}  // namespace zazodi
