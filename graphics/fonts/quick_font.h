#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>

#include "base/color.h"
#include "base/geometry.h"
#include "companions/abi/font_cache.h"
#include "framework/system/persistent.h"

namespace zazodi {

class TControl;
class TFont;

// A font colour that stands for the colour of the owning control's font.
inline constexpr TColor kOwnerFontColor{0xFFFFFFFF};

// The side of a layout rectangle that no text reaches.
inline constexpr double kUnboundedExtent = 1048576;

// A scalable font, named after a preset, an installed face or a file. The font cache realises it when it is first
// measured or drawn; without the cache every measure is 0 and nothing is drawn.
class TQuickFont : public TPersistent {
public:
    TQuickFont();
    // A control's font: it has no name, so that SyncWithTFont makes it follow the control's own font.
    explicit TQuickFont(const TControl* owner);
    ~TQuickFont() override;

    // These go with each request; assigning them notifies nobody.
    double XSpacing = 0;
    double YSpacing = 1;
    double MaxXSpacing = 8;
    double YOffset = 0;  // moves drawn text down

    std::function<void(TQuickFont* sender)> OnChange;

    const std::wstring& Name() const { return name_; }
    // A preset's name copies that preset, all but its colour.
    void SetName(const std::wstring& name);
    const std::wstring& FileName() const { return file_name_; }
    // Looks for the file in FontFolders, adding ".ttf" to a name without extension. Name stays.
    void SetFileName(const std::wstring& file);

    const TQFontParams& Params() const { return params_; }
    float Height() const { return params_.Height; }
    float Size() const;  // in points
    float Aspect() const { return params_.Aspect; }
    float Weight() const { return params_.Weight; }
    float WeightAspect() const { return params_.WeightAspect; }
    float Italic() const { return params_.Italic; }
    float Sharpness() const { return params_.Sharpness; }
    TQFFilter Filter() const { return params_.Filter; }
    TQFHinting Hinting() const { return params_.Hinting; }
    std::uint32_t Options() const { return params_.Options; }
    TColor Color() const { return color_; }

    void SetHeight(float height);  // its magnitude, kept within 1..1000
    void SetSize(float size);
    void SetAspect(float aspect);
    void SetWeight(float weight);
    void SetWeightAspect(float aspect);
    void SetItalic(float italic);
    void SetSharpness(float sharpness);
    void SetFilter(TQFFilter filter);
    void SetHinting(TQFHinting hinting);
    void SetOptions(std::uint32_t options);  // QFO_...
    void SetColor(TColor color);

    // Whether a layout has to state the parameters, because no preset supplies them.
    bool IsParamStored() const;

    void SetDefaults();
    void AssignStyle(const TQuickFont& source);  // everything but the colour
    void AssignFont(const TQuickFont& source);
    void AssignFromTFont(const TFont& font);
    // Takes the whole of `font` while this one has no name, else its colour while this one has none.
    void SyncWithTFont(const TFont* font);
    void Assign(const TPersistent* source) override;

    void Changed();  // marks the font stale, then notifies
    void NotifyChange();
    bool Stale() const { return stale_; }
    void Realize() const;
    // Realises the font when it is stale.
    IQFFont* FontObject() const;

    float GetCapHeight() const;
    float GetLineHeight() const;
    int GetLinePitch() const;
    // Twice the distance from the top of a line to the middle of the capitals.
    int GetCapCenter2() const;
    // A height for a control with one line of text; its margin around the capitals is odd.
    int GetControlHeight(float scale) const;
    TPixel GetARGB() const;

    // The size of the text when nothing limits it; alignment, wrapping and ellipses in `flags` are ignored.
    TSize TextExtent(const std::wstring& text, TQFFlags flags = 0) const;
    void TextExtentF(const std::wstring& text, double& width, double& height, TQFFlags flags = 0,
                     bool include_left = false) const;
    // Lays the text out in `r` without drawing it, and writes back the bounds that `flags` asks for.
    int LayOut(const std::wstring& text, TRectF& r, TQFFlags flags) const;
    // The same, filling one position for each character and one more. Answers the number of lines.
    int GetCharPositions(const std::wstring& text, std::span<TQFCharPos> positions, TRectF& r, TQFFlags flags) const;
    // Adds the text and this font's spacing to the request, and runs it.
    int Render(const std::wstring& text, TQFRequest& request) const;

    // Names `font` and makes it a preset, in place of any other of that name.
    static TQuickFont& RegisterPreset(std::unique_ptr<TQuickFont> font, const std::wstring& name);

private:
    template <typename T>
    void SetParam(T& param, T value);
    TQFMetrics Metrics() const;
    int RunLayout(const std::wstring& text, TRectF& r, TQFFlags flags, TQFCharPos* positions) const;
    TRectF MeasureUnbounded(const std::wstring& text, TQFFlags flags) const;
    void ReleaseFontObject() const;

    mutable IQFFont* font_object_ = nullptr;
    mutable bool stale_ = true;
    std::wstring name_;
    std::wstring file_name_;
    TQFontParams params_;
    TColor color_ = kOwnerFontColor;
};

}  // namespace zazodi
