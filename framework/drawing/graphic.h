#pragma once

#include <functional>
#include <string>

#include "base/win32.h"
#include "framework/system/persistent.h"

namespace zazodi {

class TCanvas;
class TStream;

// No picture file is read beyond this size.
inline constexpr std::size_t kLargestGraphicFile = std::size_t{1} << 30;

// An image of any kind. What a class cannot do (be resized, saved, put on the clipboard) raises EInvalidOperation.
class TGraphic : public TPersistent {
public:
    std::function<void()> OnChange;
    // Set when the colour table changes, cleared by Changed.
    bool PaletteModified = false;

    virtual bool GetEmpty() const = 0;
    virtual int GetWidth() const = 0;
    virtual int GetHeight() const = 0;
    virtual void SetWidth(int value);
    virtual void SetHeight(int value);
    virtual HPALETTE GetPalette() const { return nullptr; }
    virtual void SetPalette(HPALETTE palette);

    virtual void Draw(TCanvas& canvas, const TRect& rect) const = 0;

    virtual void LoadFromStream(TStream& stream);
    virtual void SaveToStream(TStream& stream) const;
    virtual void LoadFromFile(const std::wstring& file_name);
    virtual void SaveToFile(const std::wstring& file_name) const;
    // The form in which the image is embedded in other data; by default that of a file.
    virtual void ReadData(TStream& stream) { LoadFromStream(stream); }
    virtual void WriteData(TStream& stream) const { SaveToStream(stream); }

    // Loading leaves the handles to the clipboard; those from saving belong to the caller.
    virtual void LoadFromClipboardFormat(UINT format, HANDLE data, HPALETTE palette);
    virtual void SaveToClipboardFormat(UINT& format, HANDLE& data, HPALETTE& palette) const;

    virtual void Changed();

protected:
    // A TBitmap takes this graphic's size, and the graphic is drawn on it.
    void AssignTo(TPersistent& dest) const override;
};

}  // namespace zazodi
