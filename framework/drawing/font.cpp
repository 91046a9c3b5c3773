#include "framework/drawing/font.h"

#include <algorithm>
#include <cstring>

namespace zazodi {
namespace {

constexpr int kPointsPerInch = 72;

int ScreenPixelsPerInch() {
    return GetDeviceCaps(ScopedWindowDC().get(), LOGPIXELSY);
}

// Clears the rest of the name too, so that descriptions can be compared as bytes.
void SetFaceName(LOGFONTW& description, const std::wstring& name) {
    std::ranges::fill(description.lfFaceName, L'\0');
    name.copy(description.lfFaceName, LF_FACESIZE - 1);
}

}  // namespace

void TFont::Assign(const TFont& source) {
    Update(source.description_, source.color_);
}

void TFont::SetName(const std::wstring& name) {
    LOGFONTW description = description_;
    SetFaceName(description, name);
    Update(description, color_);
}

void TFont::SetHeight(int height) {
    LOGFONTW description = description_;
    description.lfHeight = height;
    Update(description, color_);
}

int TFont::Size() const {
    return -MulDiv(Height(), kPointsPerInch, ScreenPixelsPerInch());
}

void TFont::SetSize(int size) {
    SetHeight(-MulDiv(size, ScreenPixelsPerInch(), kPointsPerInch));
}

TFontStyles TFont::Style() const {
    return TFontStyles()
        .With(fsBold, description_.lfWeight >= FW_BOLD)
        .With(fsItalic, description_.lfItalic)
        .With(fsUnderline, description_.lfUnderline)
        .With(fsStrikeOut, description_.lfStrikeOut);
}

void TFont::SetStyle(TFontStyles style) {
    LOGFONTW description = description_;
    description.lfWeight = style.Has(fsBold) ? FW_BOLD : FW_NORMAL;
    description.lfItalic = style.Has(fsItalic);
    description.lfUnderline = style.Has(fsUnderline);
    description.lfStrikeOut = style.Has(fsStrikeOut);
    Update(description, color_);
}

void TFont::SetColor(TColor color) {
    Update(description_, color);
}

HFONT TFont::Handle() const {
    if (!handle_)
        handle_.reset(CreateFontIndirectW(&description_));
    return handle_.get();
}

void TFont::SetHandle(HFONT handle) {
    LOGFONTW description{};
    if (handle == handle_.get() || !GetObjectW(handle, sizeof description, &description))
        return;
    SetFaceName(description, description.lfFaceName);
    description_ = description;
    handle_.reset(handle);
    if (const auto handler = OnChange)
        handler();
}

void TFont::Update(const LOGFONTW& description, TColor color) {
    const bool same_shape = std::memcmp(&description, &description_, sizeof description) == 0;
    if (same_shape && color == color_)
        return;
    if (!same_shape)
        handle_.reset();
    description_ = description;
    color_ = color;
    if (const auto handler = OnChange)
        handler();
}

}  // namespace zazodi
