#include "framework/drawing/canvas.h"

#include <algorithm>

#include "framework/drawing/graphic.h"
#include "framework/system/errors.h"

namespace zazodi {

TCanvas::TCanvas() : tools_(std::make_unique<Tools>()) {}

TCanvas::~TCanvas() = default;

HDC TCanvas::Handle() {
    if (OnChanging)
        OnChanging();
    return RequiredHandle();
}

HDC TCanvas::RequiredHandle() {
    if (!handle_)
        CreateHandle();
    if (!handle_)
        throw EInvalidOperation(L"Canvas does not allow drawing");
    return handle_;
}

TCanvas::Tools& TCanvas::RequiredTools() {
    if (!tools_)
        throw EInvalidOperation(L"Canvas has no font, pen or brush");
    return *tools_;
}

TFont& TCanvas::Font() {
    return RequiredTools().font;
}

TPen& TCanvas::Pen() {
    return RequiredTools().pen;
}

TBrush& TCanvas::Brush() {
    return RequiredTools().brush;
}

void TCanvas::FreeUnusedResources() {
    tools_.reset();
}

TRect TCanvas::ClipRect() {
    RECT box{};
    GetClipBox(RequiredHandle(), &box);
    return ToRect(box);
}

void TCanvas::FillRect(const TRect& rect) {
    const RECT area{std::min(rect.Left, rect.Right), std::min(rect.Top, rect.Bottom), std::max(rect.Left, rect.Right),
                    std::max(rect.Top, rect.Bottom)};
    ::FillRect(Handle(), &area, Brush().Handle());
}

void TCanvas::FrameRect(const TRect& rect) {
    const RECT area = ToRECT(rect);
    ::FrameRect(Handle(), &area, Brush().Handle());
}

void TCanvas::LineTo(int x, int y) {
    const HDC dc = Handle();
    const ScopedSelect pen(dc, Pen().Handle());
    const POINT ends[] = {ToPOINT(pen_position_), {x, y}};
    Polyline(dc, ends, std::size(ends));
    MoveTo(x, y);
}

TColor TCanvas::GetPixel(int x, int y) {
    return TColor(::GetPixel(RequiredHandle(), x, y));
}

void TCanvas::SetPixel(int x, int y, TColor color) {
    ::SetPixel(Handle(), x, y, ToCOLORREF(color));
}

void TCanvas::Draw(int x, int y, const TGraphic& graphic) {
    StretchDraw(Bounds(x, y, graphic.GetWidth(), graphic.GetHeight()), graphic);
}

void TCanvas::StretchDraw(const TRect& rect, const TGraphic& graphic) {
    if (!graphic.GetEmpty())
        graphic.Draw(*this, rect);
}

}  // namespace zazodi
