#include "framework/drawing/graphic.h"

#include "framework/drawing/bitmap.h"
#include "framework/system/errors.h"
#include "framework/system/file_stream.h"

namespace zazodi {
namespace {

[[noreturn]] void Refuse(const wchar_t* what) {
    throw EInvalidOperation(std::wstring(L"This kind of picture cannot be ") + what);
}

}  // namespace

void TGraphic::SetWidth(int) {
    Refuse(L"resized");
}

void TGraphic::SetHeight(int) {
    Refuse(L"resized");
}

void TGraphic::SetPalette(HPALETTE) {
    Refuse(L"given a palette");
}

void TGraphic::LoadFromStream(TStream&) {
    Refuse(L"loaded");
}

void TGraphic::SaveToStream(TStream&) const {
    Refuse(L"saved");
}

void TGraphic::LoadFromFile(const std::wstring& file_name) {
    TFileStream file(file_name, fmOpenRead);
    LoadFromStream(file);
}

void TGraphic::SaveToFile(const std::wstring& file_name) const {
    // Encoding comes first, so that a failure leaves an existing file alone.
    TMemoryStream encoded;
    SaveToStream(encoded);
    TFileStream(file_name, fmCreate).WriteBuffer(encoded.Memory().data(), encoded.Memory().size());
}

void TGraphic::LoadFromClipboardFormat(UINT, HANDLE, HPALETTE) {
    Refuse(L"pasted");
}

void TGraphic::SaveToClipboardFormat(UINT&, HANDLE&, HPALETTE&) const {
    Refuse(L"copied");
}

void TGraphic::AssignTo(TPersistent& dest) const {
    auto* const bitmap = dynamic_cast<TBitmap*>(&dest);
    if (!bitmap)
        return TPersistent::AssignTo(dest);
    bitmap->SetSize(0, 0);
    bitmap->SetSize(GetWidth(), GetHeight());
    bitmap->Canvas().Draw(0, 0, *this);
}

void TGraphic::Changed() {
    PaletteModified = false;
    if (const auto handler = OnChange)
        handler();
}

}  // namespace zazodi
