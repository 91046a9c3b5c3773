#include "framework/drawing/picture.h"

#include <vector>

#include "framework/drawing/bitmap.h"
#include "framework/drawing/clipboard.h"
#include "framework/drawing/png_image.h"
#include "framework/system/paths.h"
#include "framework/system/text.h"

namespace zazodi {
namespace {

struct FileFormat {
    std::wstring extension;
    std::wstring description;
    TGraphicClass graphic_class;
};

struct ClipboardFormat {
    UINT format;
    TGraphicClass graphic_class;
};

// Both lists have the latest registration first.
std::vector<FileFormat>& FileFormats() {
    static std::vector<FileFormat> formats{{L".png", L"Portable Network Graphics", GraphicClass<TPngImage>}};
    return formats;
}

std::vector<ClipboardFormat>& ClipboardFormats() {
    static std::vector<ClipboardFormat> formats{{CF_BITMAP, GraphicClass<TBitmap>}};
    return formats;
}

std::unique_ptr<TGraphic> Paste(const TClipboard& clipboard) {
    const TClipboard::ScopedOpen open;
    for (const auto& [format, graphic_class] : ClipboardFormats()) {
        if (const HANDLE data = clipboard.GetAsHandle(format)) {
            auto graphic = graphic_class();
            graphic->LoadFromClipboardFormat(format, data, static_cast<HPALETTE>(clipboard.GetAsHandle(CF_PALETTE)));
            return graphic;
        }
    }
    throw EInvalidGraphic(L"The clipboard holds no picture");
}

std::wstring FilterEntry(const std::wstring& description, const std::wstring& masks) {
    return description + L" (" + masks + L")|" + masks;
}

}  // namespace

void TPicture::RegisterFileFormat(const std::wstring& extension, const std::wstring& description,
                                  TGraphicClass graphic_class) {
    FileFormats().insert(FileFormats().begin(), {L'.' + LowerCase(extension), description, graphic_class});
}

void TPicture::RegisterClipboardFormat(UINT format, TGraphicClass graphic_class) {
    ClipboardFormats().insert(ClipboardFormats().begin(), {format, graphic_class});
}

void TPicture::UnregisterGraphicClass(TGraphicClass graphic_class) {
    const auto matches = [&](const auto& format) { return format.graphic_class == graphic_class; };
    std::erase_if(FileFormats(), matches);
    std::erase_if(ClipboardFormats(), matches);
}

void TPicture::Assign(const TPersistent* source) {
    if (!source)
        graphic_.reset();
    else if (const auto* clipboard = dynamic_cast<const TClipboard*>(source))
        graphic_ = Paste(*clipboard);
    else
        TPersistent::Assign(source);
}

void TPicture::LoadFromFile(const std::wstring& file_name) {
    const std::wstring extension = ExtractFileExt(file_name);
    for (const FileFormat& format : FileFormats()) {
        if (SameText(format.extension, extension)) {
            auto graphic = format.graphic_class();
            graphic->LoadFromFile(file_name);
            graphic_ = std::move(graphic);
            return;
        }
    }
    throw EInvalidGraphic(L"Unknown picture file extension (" + extension + L")");
}

std::wstring GraphicFilter() {
    std::wstring all_masks;
    std::wstring entries;
    for (const FileFormat& format : FileFormats()) {
        all_masks += (all_masks.empty() ? L"*" : L";*") + format.extension;
        entries += L'|' + FilterEntry(format.description, L'*' + format.extension);
    }
    return FilterEntry(L"All", all_masks) + entries;
}

}  // namespace zazodi
