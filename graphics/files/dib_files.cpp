// TDIB as BMP and TGA data, and the choice of a format by a file's extension.

#include <algorithm>

#include "framework/drawing/picture.h"
#include "framework/system/file_stream.h"
#include "framework/system/global_memory.h"
#include "framework/system/paths.h"
#include "framework/system/text.h"
#include "graphics/codecs/bmp_decoder.h"
#include "graphics/codecs/tga_decoder.h"
#include "graphics/dib.h"
#include "graphics/dib_image.h"

namespace zazodi {
namespace {

// A read-only view of a global block, which stays locked meanwhile.
class TGlobalMemoryStream : public TMemoryStream {
public:
    explicit TGlobalMemoryStream(HGLOBAL block) : lock_(block) { SetPointer(lock_.Bytes()); }

private:
    ScopedGlobalLock lock_;
};

// Leaves the stream just behind the image.
TDecodedImage ReadFromStream(TStream& stream, TDecodedImage (*decode)(std::span<const std::uint8_t>)) {
    const std::uint64_t start = stream.Position();
    TDecodedImage image = decode(stream.ReadToEnd(kLargestGraphicFile));
    stream.SetPosition(start + image.BytesUsed);
    return image;
}

void Adopt(TDIB& bitmap, TDecodedImage decoded, TDIBStorage storage) {
    if (decoded.Empty())
        return bitmap.Clear();
    // GDI could draw on a section without the kept run-length data being dropped.
    if (decoded.Compressed)
        storage = TDIBStorage::Heap;
    auto image = std::make_shared<TDIBSharedImage>(TSize{decoded.Width, decoded.Height}, decoded.BitCount, storage,
                                                   decoded.PixelFormat, decoded.ColorTable);
    if (decoded.Compressed)
        image->KeepCompressed(std::move(decoded.Data));
    else
        std::ranges::copy(decoded.Data, image->Bits());
    bitmap.AttachImage(std::move(image));
    if (decoded.StraightAlpha && bitmap.Premultiplied)
        bitmap.PremultiplyAlpha(bitmap.ImageRect());
    bitmap.Changed();
}

// A bitmap over an outside buffer has no image that describes its pixels.
std::shared_ptr<TDIBSharedImage> ImageToStore(const TDIB& bitmap) {
    GdiFlush();
    return bitmap.External() ? TDIB::CreateCopy(bitmap).Image() : bitmap.Image();
}

void WriteImage(TStream& stream, const TDIBSharedImage& image) {
    const TDIBInfo info = image.Info();
    stream.WriteBuffer(&info, image.InfoSize());
    stream.WriteBuffer(image.StoredData().data(), image.StoredData().size());
}

}  // namespace

void TDIB::LoadFromFile(const std::wstring& file_name) {
    const std::wstring extension = UpperCase(ExtractFileExt(file_name));
    // A picture would hand a ".dib" file straight back to us.
    if (extension == L".BMP" || extension == L".DIB") {
        TGraphic::LoadFromFile(file_name);
    } else if (extension == L".PNG") {
        LoadPNGFile(file_name);
    } else if (extension == L".TGA") {
        LoadTGAFile(file_name);
    } else {
        TPicture picture;
        picture.LoadFromFile(file_name);
        Assign(picture.Graphic());
        MakeHeapImage();
    }
}

void TDIB::SaveToFile(const std::wstring& file_name) const {
    if (SameText(ExtractFileExt(file_name), L".PNG"))
        SavePNGFile(file_name);
    else
        TGraphic::SaveToFile(file_name);
}

void TDIB::LoadFromStream(TStream& stream) {
    // Only a stream that has nothing left leaves the bitmap as it was; a file header alone empties it.
    if (TDecodedImage decoded = ReadFromStream(stream, DecodeBmp); decoded.BytesUsed > 0)
        Adopt(*this, std::move(decoded), image_->Storage());
}

void TDIB::ReadData(TStream& stream) {
    Adopt(*this, ReadFromStream(stream, DecodePackedDib), image_->Storage());
}

void TDIB::LoadTGAFile(const std::wstring& file_name) {
    TFileStream file(file_name, fmOpenRead);
    Adopt(*this, ReadFromStream(file, DecodeTga), TDIBStorage::Heap);
}

void TDIB::SaveToStream(TStream& stream) const {
    if (GetEmpty())
        return;
    const auto image = ImageToStore(*this);
    const DWORD pixel_offset = sizeof(BITMAPFILEHEADER) + image->InfoSize();
    const BITMAPFILEHEADER header{
        .bfType = MAKEWORD('B', 'M'), .bfSize = pixel_offset + image->ImageSize(), .bfOffBits = pixel_offset};
    stream.WriteBuffer(&header, sizeof header);
    WriteImage(stream, *image);
}

void TDIB::WriteData(TStream& stream) const {
    if (!GetEmpty())
        WriteImage(stream, *ImageToStore(*this));
}

void TDIB::LoadFromClipboardFormat(UINT, HANDLE data, HPALETTE) {
    TGlobalMemoryStream stream(data);
    ReadData(stream);
}

void TDIB::SaveToClipboardFormat(UINT& format, HANDLE& data, HPALETTE& palette) const {
    TMemoryStream stream;
    WriteData(stream);
    data = CopyToGlobal(stream.Memory()).release();
    format = CF_DIB;
    palette = nullptr;
}

}  // namespace zazodi
