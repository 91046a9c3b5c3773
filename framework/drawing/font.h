#pragma once

#include <functional>
#include <string>

#include "base/flags.h"
#include "base/handles.h"
#include "framework/drawing/colors.h"

namespace zazodi {

enum TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using TFontStyles = TFlags<TFontStyle>;

// The description of a GDI font and its colour. The handle is made on first use.
class TFont {
public:
    TFont() = default;
    TFont(const TFont&) = delete;
    TFont& operator=(const TFont&) = delete;

    // Runs after each real change.
    std::function<void()> OnChange;

    void Assign(const TFont& source);

    std::wstring Name() const { return description_.lfFaceName; }
    void SetName(const std::wstring& name);
    // In pixels: negative for the height of the characters, positive for that of their cell.
    int Height() const { return description_.lfHeight; }
    void SetHeight(int height);
    // In points on the screen, with the opposite sign.
    int Size() const;
    void SetSize(int size);
    TFontStyles Style() const;
    void SetStyle(TFontStyles style);
    TColor Color() const { return color_; }
    void SetColor(TColor color);

    HFONT Handle() const;
    // Takes the handle over, and the description from it.
    void SetHandle(HFONT handle);

private:
    void Update(const LOGFONTW& description, TColor color);

    LOGFONTW description_{
        .lfHeight = -11, .lfWeight = FW_NORMAL, .lfCharSet = DEFAULT_CHARSET, .lfFaceName = L"Tahoma"};
    TColor color_ = clWindowText;
    mutable UniqueFont handle_;
};

}  // namespace zazodi
