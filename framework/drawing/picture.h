#pragma once

#include <memory>
#include <string>

#include "framework/drawing/graphic.h"

namespace zazodi {

// Stands for a class of graphic by being the function that makes one.
using TGraphicClass = std::unique_ptr<TGraphic> (*)();

// TPicture::RegisterFileFormat(L"dib", L"Device Independent Bitmap", GraphicClass<TDIBmp>);
template <typename Graphic>
std::unique_ptr<TGraphic> GraphicClass() {
    return std::make_unique<Graphic>();
}

// Holds a graphic of whichever registered class suits a file or the clipboard.
class TPicture : public TPersistent {
public:
    // The extension has no dot and any case. Later registrations win. PNG and CF_BITMAP are built in.
    static void RegisterFileFormat(const std::wstring& extension, const std::wstring& description,
                                   TGraphicClass graphic_class);
    static void RegisterClipboardFormat(UINT format, TGraphicClass graphic_class);
    static void UnregisterGraphicClass(TGraphicClass graphic_class);

    // Null when there is none.
    TGraphic* Graphic() const { return graphic_.get(); }

    // From nothing (which empties it) or the clipboard.
    void Assign(const TPersistent* source) override;
    // An unknown extension raises EInvalidGraphic. The picture keeps its graphic when loading fails.
    void LoadFromFile(const std::wstring& file_name);

private:
    std::unique_ptr<TGraphic> graphic_;
};

// The filter of an open dialog: all registered formats together, then each on its own.
std::wstring GraphicFilter();

}  // namespace zazodi
