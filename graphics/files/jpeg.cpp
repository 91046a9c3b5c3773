#include "graphics/files/jpeg.h"

#include "framework/drawing/picture.h"
#include "framework/system/file_stream.h"
#include "graphics/codecs/jpeg_check.h"

namespace zazodi {

void TTinyGifImage::LoadFromFile(const std::wstring& file_name) {
    TFileStream file(file_name, fmOpenReadDenyNone);
    LoadFromStream(file);
}

void TTinyGifImage::LoadFromStream(TStream& stream) {
    TMemoryStream checked(stream.ReadToEnd(kLargestGraphicFile));
    CheckJpeg(checked.Memory());
    TOleGraphic::LoadFromStream(checked);
}

void RegisterJpegFormat() {
    for (const wchar_t* extension : {L"JPG", L"JPEG"})
        TPicture::RegisterFileFormat(extension, L"JPEG Image", GraphicClass<TTinyGifImage>);
}

void UnregisterJpegFormat() {
    TPicture::UnregisterGraphicClass(GraphicClass<TTinyGifImage>);
}

}  // namespace zazodi
