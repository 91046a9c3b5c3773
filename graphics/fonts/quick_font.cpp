#include "graphics/fonts/quick_font.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/errors.h"
#include "base/numeric.h"
#include "framework/drawing/font.h"
#include "framework/system/text.h"
#include "graphics/fonts/font_presets.h"
#include "graphics/fonts/installed_fonts.h"
#include "runtime/font_cache_library.h"

namespace zazodi {
namespace {

constexpr double kPixelsPerPoint = 4.0 / 3;
constexpr float kSmallestHeight = 1;
constexpr float kLargestHeight = 1000;

// The flags that make a layout depend on its rectangle.
constexpr TQFFlags kFittingFlags = QFL_HorizontalMask | QFL_VerticalMask | QFL_StartEllipsis | QFL_MidEllipsis |
                                   QFL_CharBreak | QFL_WordBreak | QFL_FillWidth;

// The preset that stands for a classic interface font, if any.
const wchar_t* PresetFor(const std::wstring& name, float height, bool bold) {
    const bool tahoma = name == L"Tahoma";
    if (tahoma && height == 9 && bold)
        return L"P_SmallBold";
    if (tahoma && height <= 10)
        return L"P_Small";
    if ((tahoma && height <= 12) || name == L"MS Sans Serif")
        return L"P_Normal";
    if (name == L"Arial" && height <= 12 && bold)
        return L"P_NormalBold";
    return nullptr;
}

}  // namespace

TQuickFont::TQuickFont() {
    SetDefaults();
}

TQuickFont::TQuickFont(const TControl*) : TQuickFont() {
    name_.clear();
}

TQuickFont::~TQuickFont() {
    ReleaseFontObject();
}

void TQuickFont::SetName(const std::wstring& name) {
    if (const int preset = FindFontPreset(name); preset >= 0) {
        AssignStyle(*FontPresets[preset]);
        return;
    }
    std::wstring file;
    TFaceStyles style;
    if (FindFontFile(name, {}, file, style) == fmNone)
        file = name;
    // The name comes first, so that OnChange sees a font that is whole.
    name_ = name;
    SetFileName(file);
}

void TQuickFont::SetFileName(const std::wstring& file) {
    SetParam(file_name_, LocateFontFile(file));
}

template <typename T>
void TQuickFont::SetParam(T& param, T value) {
    if (param == value)
        return;
    param = std::move(value);
    Changed();
}

float TQuickFont::Size() const {
    return static_cast<float>(params_.Height / kPixelsPerPoint);
}

void TQuickFont::SetHeight(float height) {
    SetParam(params_.Height, std::min(std::max(kSmallestHeight, std::abs(height)), kLargestHeight));
}

void TQuickFont::SetSize(float size) {
    SetHeight(static_cast<float>(size * kPixelsPerPoint));
}

void TQuickFont::SetAspect(float aspect) {
    SetParam(params_.Aspect, aspect);
}

void TQuickFont::SetWeight(float weight) {
    SetParam(params_.Weight, weight);
}

void TQuickFont::SetWeightAspect(float aspect) {
    SetParam(params_.WeightAspect, aspect > 0 ? aspect : 0);
}

void TQuickFont::SetItalic(float italic) {
    SetParam(params_.Italic, italic);
}

void TQuickFont::SetSharpness(float sharpness) {
    SetParam(params_.Sharpness, sharpness);
}

void TQuickFont::SetFilter(TQFFilter filter) {
    SetParam(params_.Filter, filter);
}

void TQuickFont::SetHinting(TQFHinting hinting) {
    SetParam(params_.Hinting, hinting);
}

void TQuickFont::SetOptions(std::uint32_t options) {
    SetParam(params_.Options, options);
}

void TQuickFont::SetColor(TColor color) {
    if (std::exchange(color_, color) != color)
        NotifyChange();
}

bool TQuickFont::IsParamStored() const {
    return FindFontPreset(name_) < 0;
}

void TQuickFont::SetDefaults() {
    name_ = L"arial";
    SetParam(file_name_, WindowsFontsFolder() + L"arial.ttf");
    SetSize(12);
    SetAspect(1);
    SetWeight(0);
    SetWeightAspect(0);
    SetItalic(0);
    SetSharpness(1);
    SetFilter(QFF_Default);
    SetHinting(QFH_Default);
    XSpacing = 0;
    YSpacing = 1;
    MaxXSpacing = 8;
    SetColor(kOwnerFontColor);
}

void TQuickFont::AssignStyle(const TQuickFont& source) {
    name_ = source.name_;
    file_name_ = source.file_name_;
    params_ = source.params_;
    XSpacing = source.XSpacing;
    YSpacing = source.YSpacing;
    MaxXSpacing = source.MaxXSpacing;
    YOffset = source.YOffset;
    Changed();
}

void TQuickFont::AssignFont(const TQuickFont& source) {
    color_ = source.color_;
    AssignStyle(source);
}

void TQuickFont::AssignFromTFont(const TFont& font) {
    const bool bold = font.Style().Has(fsBold);
    SetDefaults();
    SetName(font.Name());
    SetHeight(static_cast<float>(font.Height()));
    if (bold)
        SetWeight(1.0f / 3);
    else
        SetAspect(0.96f);
    if (font.Style().Has(fsItalic))
        SetItalic(0.5f);

    if (const wchar_t* preset = PresetFor(name_, Height(), bold)) {
        SetName(preset);
    } else {
        if (name_ == L"Segoe UI")
            SetName(L"segoeui");
        // Keep to the heights that the presets use.
        if (Height() == 10)
            SetHeight(9);
        else if (Height() == 12)
            SetHeight(13);
    }
    SetColor(font.Color());
}

void TQuickFont::SyncWithTFont(const TFont* font) {
    if (!font)
        return;
    if (name_.empty())
        AssignFromTFont(*font);
    else if (color_ == kOwnerFontColor)
        SetColor(font->Color());
}

void TQuickFont::Assign(const TPersistent* source) {
    if (const auto* font = dynamic_cast<const TQuickFont*>(source))
        AssignFont(*font);
    else
        TPersistent::Assign(source);
}

void TQuickFont::Changed() {
    stale_ = true;
    NotifyChange();
}

void TQuickFont::NotifyChange() {
    // A copy, since the handler may replace itself.
    if (const auto handler = OnChange)
        handler(this);
}

void TQuickFont::Realize() const {
    ReleaseFontObject();
    if (!FontCache_AcquireFont)
        return;
    font_object_ = FontCache_AcquireFont(ToAnsi(file_name_).c_str(), &params_);
    stale_ = false;
}

void TQuickFont::ReleaseFontObject() const {
    // A font that outlives the library has lost its object with it.
    if (IQFFont* object = std::exchange(font_object_, nullptr); object && FontCache_AcquireFont)
        object->Release();
}

IQFFont* TQuickFont::FontObject() const {
    if (stale_ || !FontCache_AcquireFont)
        Realize();
    return font_object_;
}

TQFMetrics TQuickFont::Metrics() const {
    TQFMetrics metrics;
    if (IQFFont* object = FontObject())
        object->GetMetrics(&metrics);
    return metrics;
}

float TQuickFont::GetCapHeight() const {
    return Metrics().CapHeight;
}

float TQuickFont::GetLineHeight() const {
    return Metrics().LineHeight;
}

int TQuickFont::GetLinePitch() const {
    return Round(GetLineHeight() * YSpacing);
}

int TQuickFont::GetCapCenter2() const {
    const TQFMetrics metrics = Metrics();
    return 2 * metrics.Ascent - Round(metrics.CapHeight) - 1;
}

int TQuickFont::GetControlHeight(float scale) const {
    const float cap_height = GetCapHeight();
    const int capitals = Round(cap_height);
    return capitals + ((Round(cap_height * 2.5 * scale) - capitals) | 1);
}

TPixel TQuickFont::GetARGB() const {
    return ToPixel(ColorToRGB(color_)).Opaque();
}

int TQuickFont::Render(const std::wstring& text, TQFRequest& request) const {
    IQFFont* object = FontObject();
    if (!object) {
        if (request.Flags & QFL_BothBounds)
            request.SetRect({request.Left, request.Top, request.Left, request.Top});
        return 0;
    }
    request.Text = text.c_str();
    request.XSpacing = XSpacing;
    request.YSpacing = YSpacing;
    request.MaxXSpacing = MaxXSpacing;
    return object->Render(&request);
}

int TQuickFont::RunLayout(const std::wstring& text, TRectF& r, TQFFlags flags, TQFCharPos* positions) const {
    TQFRequest request{.Flags = flags | QFL_LayoutOnly, .Positions = positions};
    request.SetRect(r);
    const int lines = Render(text, request);
    r = request.Rect();
    return lines;
}

int TQuickFont::LayOut(const std::wstring& text, TRectF& r, TQFFlags flags) const {
    return RunLayout(text, r, flags, nullptr);
}

int TQuickFont::GetCharPositions(const std::wstring& text, std::span<TQFCharPos> positions, TRectF& r,
                                 TQFFlags flags) const {
    if (positions.size() <= text.size())
        throw Exception(L"Not enough room for the character positions");
    return RunLayout(text, r, flags | QFL_CharPositions, positions.data());
}

TRectF TQuickFont::MeasureUnbounded(const std::wstring& text, TQFFlags flags) const {
    if (!(flags & QFL_BothBounds))
        flags |= QFL_Bounds;
    TRectF r{0, 0, kUnboundedExtent, kUnboundedExtent};
    LayOut(text, r, flags & ~kFittingFlags);
    return r;
}

TSize TQuickFont::TextExtent(const std::wstring& text, TQFFlags flags) const {
    const TRectF box = MeasureUnbounded(text, flags);
    return {Round(box.Right + kJustBelowHalf), Round(box.Bottom)};
}

void TQuickFont::TextExtentF(const std::wstring& text, double& width, double& height, TQFFlags flags,
                             bool include_left) const {
    const TRectF box = MeasureUnbounded(text, flags);
    width = include_left ? box.Right : box.Width();
    height = box.Height();
}

TQuickFont& TQuickFont::RegisterPreset(std::unique_ptr<TQuickFont> font, const std::wstring& name) {
    font->name_ = name;
    const int index = FindFontPreset(name);
    auto& slot = index >= 0 ? FontPresets[index] : FontPresets.emplace_back();
    slot = std::move(font);
    return *slot;
}

}  // namespace zazodi
