#pragma once

// What the font-cache library and its clients share. All lengths are in pixels, and y grows downwards.

#include <cstddef>
#include <cstdint>

#include "base/color.h"
#include "base/geometry.h"

namespace zazodi {

// How outlines are fitted to the pixel grid.
enum TQFHinting : std::uint16_t {
    QFH_None,      // not at all; even the baseline may lie between two rows
    QFH_Default,   // letter heights and horizontal strokes lie on whole rows
    QFH_Light,     // letter heights only
    QFH_Internal,  // by the font's own instructions, if it has any; every glyph starts on a whole pixel
    QFH_LCD,       // as QFH_Default, with coverage for each of a pixel's red, green and blue stripes
};

// What is done to a glyph's coverage. From QFF_Greyscale on, the stripes of QFH_LCD are not used.
enum TQFFilter : std::uint16_t {
    QFF_None,
    QFF_Default,  // thin strokes are strengthened
    QFF_Sharper,
    QFF_Smoother,
    QFF_Greyscale,
    QFF_Blur,
    QFF_LightShadow,
    QFF_StrongShadow,
    QFF_Glow,     // a halo in the text's colour behind it
    QFF_OutGlow,  // the halo alone, with the letters left open
};

// The glyphs are pictures: they keep their shape, are not kerned, and no other font stands in for a missing one.
inline constexpr std::uint32_t QFO_GlyphFont = 0x20;
// The line is exactly the em square, whatever line spacing the font asks for.
inline constexpr std::uint32_t QFO_WebSymbols = 0x100;

// Layout flags: one horizontal placement, one vertical placement and any of the rest, joined with |.
using TQFFlags = std::uint32_t;

inline constexpr TQFFlags QFL_Left = 0;
inline constexpr TQFFlags QFL_Right = 0x1;
inline constexpr TQFFlags QFL_HCenter = 0x2;
inline constexpr TQFFlags QFL_HorizontalMask = 0x3;

inline constexpr TQFFlags QFL_Top = 0;
inline constexpr TQFFlags QFL_Baseline = 0x8;  // the first baseline lies on the rectangle's top
inline constexpr TQFFlags QFL_Bottom = 0x10;
inline constexpr TQFFlags QFL_VCenter = 0x18;       // centres the lines
inline constexpr TQFFlags QFL_VCenterUpper = 0x20;  // centres the capitals
inline constexpr TQFFlags QFL_VCenterGlyph = 0x28;  // centres the ink
inline constexpr TQFFlags QFL_VerticalMask = 0x38;

// Where a line that is too wide is shortened.
inline constexpr TQFFlags QFL_EndEllipsis = 0x40;
inline constexpr TQFFlags QFL_StartEllipsis = 0xC0;  // includes the bit of QFL_EndEllipsis, and wins over it
inline constexpr TQFFlags QFL_MidEllipsis = 0x100;

inline constexpr TQFFlags QFL_CharBreak = 0x400;
inline constexpr TQFFlags QFL_WordBreak = 0x800;
// Spreads each line to the rectangle's width, adding at most MaxXSpacing between two characters.
inline constexpr TQFFlags QFL_FillWidth = 0x2000;
// With QFL_FillWidth: only the spaces grow, and a paragraph's last line is left as it is.
inline constexpr TQFFlags QFL_Justify = 0x4000;
// Without it, "&" underlines the character after it and "&&" is one ampersand.
inline constexpr TQFFlags QFL_NoPrefix = 0x8000;
// The bare silhouette, to build a halo or an outline from: no stripes, and no shadow or glow of the filter.
inline constexpr TQFFlags QFL_GlowPass = 0x20000;
// Acted on by the caller, which hands over no more of its bitmap than the rectangle.
inline constexpr TQFFlags QFL_Clip = 0x40000;
inline constexpr TQFFlags QFL_LayoutOnly = 0x80000;

// The rectangle comes back as the box of the lines, the box of the ink, or the box around both.
inline constexpr TQFFlags QFL_Bounds = 0x100000;
inline constexpr TQFFlags QFL_InkBounds = 0x200000;
inline constexpr TQFFlags QFL_BothBounds = QFL_Bounds | QFL_InkBounds;

// Moves a line inwards when its ink would hang over the side that it is aligned to.
inline constexpr TQFFlags QFL_KeepInside = 0x2000000;
// Spaces at the end of a paragraph count when it is aligned, so that a caret behind them stays inside.
inline constexpr TQFFlags QFL_Editing = 0x4000000;
inline constexpr TQFFlags QFL_CharPositions = 0x8000000;

// Two blocks of private characters: pictures set among the text, and marks that take no room and draw nothing.
constexpr bool IsPictureGlyph(wchar_t c) {
    return c >= 0xE400 && c <= 0xE4FF;
}

constexpr bool IsMarkGlyph(wchar_t c) {
    return c >= 0xE500 && c <= 0xE5FF;
}

struct TQFontParams {
    std::int32_t Reserved = 0;
    float Height = 16;       // of the em square
    float Aspect = 1;        // scales widths
    float Weight = 0;        // widens strokes by this many twelfths of Height; advances stay
    float WeightAspect = 0;  // the share of Weight that also applies vertically
    float Italic = 0;        // 0.75 is about the slant of a true italic
    float Sharpness = 1;     // the contrast of edges
    TQFFilter Filter = QFF_Default;
    TQFHinting Hinting = QFH_Default;
    std::uint32_t Options = 0;

    friend bool operator==(const TQFontParams&, const TQFontParams&) = default;
};
static_assert(sizeof(TQFontParams) == 36);
static_assert(offsetof(TQFontParams, Height) == 4 && offsetof(TQFontParams, Sharpness) == 24);
static_assert(offsetof(TQFontParams, Filter) == 28 && offsetof(TQFontParams, Hinting) == 30);
static_assert(offsetof(TQFontParams, Options) == 32);

// Where one UTF-16 unit lies. Y is the top of its line. A line break, like anything else that is not shown, has no
// width. The entry after the last character is where a further one would start.
struct TQFCharPos {
    float Left = 0;
    float Right = 0;
    float Y = 0;
};
static_assert(sizeof(TQFCharPos) == 12);

#pragma pack(push, 4)
struct TQFRequest {
    std::int32_t Reserved = 0;
    void* Target = nullptr;  // the top-left pixel of an area of premultiplied 32-bit pixels
    std::int32_t Stride = 0;
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    // Relative to the area.
    double Left = 0;
    double Top = 0;
    double Right = 0;
    double Bottom = 0;
    const wchar_t* Text = nullptr;  // zero-terminated; CR, LF and CR LF each end a line
    TPixel Color;                   // its top byte is not used
    std::int32_t Alpha = 0;         // 256 or more is opaque
    TQFFlags Flags = 0;
    double XSpacing = 0;  // added between characters
    double YSpacing = 1;  // lines are Round(LineHeight * YSpacing) apart
    double MaxXSpacing = 0;
    TQFCharPos* Positions = nullptr;  // with QFL_CharPositions: one for each character, and one more

    TRectF Rect() const { return {Left, Top, Right, Bottom}; }
    void SetRect(const TRectF& r) {
        Left = r.Left;
        Top = r.Top;
        Right = r.Right;
        Bottom = r.Bottom;
    }
};
#pragma pack(pop)
static_assert(sizeof(TQFRequest) == 108);
static_assert(offsetof(TQFRequest, Target) == 4 && offsetof(TQFRequest, Stride) == 12);
static_assert(offsetof(TQFRequest, Left) == 24 && offsetof(TQFRequest, Text) == 56);
static_assert(offsetof(TQFRequest, Color) == 64 && offsetof(TQFRequest, Flags) == 72);
static_assert(offsetof(TQFRequest, XSpacing) == 76 && offsetof(TQFRequest, Positions) == 100);

struct TQFMetrics {
    std::int32_t Reserved = 0;
    std::int32_t Ascent = 0;  // from the top of a line to its baseline
    float LineHeight = 0;
    float CapHeight = 0;
    std::int32_t Unused[3] = {};
};
static_assert(sizeof(TQFMetrics) == 28);
static_assert(offsetof(TQFMetrics, Ascent) == 4 && offsetof(TQFMetrics, CapHeight) == 12);

// One font file at one set of parameters. The order of the operations is the order of its table.
class IQFFont {
public:
    virtual void Release() noexcept = 0;
    virtual void AddRef() noexcept = 0;
    virtual void GetParams(TQFontParams* params) noexcept = 0;
    // Lays the text out and draws it. Answers the number of lines, or 0 when it fails.
    virtual std::int32_t Render(TQFRequest* request) noexcept = 0;
    virtual void GetMetrics(TQFMetrics* metrics) noexcept = 0;

protected:
    ~IQFFont() = default;
};

struct TQFCacheStats {
    std::int32_t Fonts = 0;
    std::int32_t IdleFonts = 0;   // those of Fonts that are kept only in case they are asked for again
    std::int64_t GlyphBytes = 0;  // held by all of them
};

class TSharedAnimTimer;

// The exports. A font that cannot be opened is replaced by one that can; null means that the system has none.
using TAcquireFontProc = IQFFont*(const char* file_name, const TQFontParams* params);
using TCleanUpProc = void();  // drops the idle fonts
using TGetStatsProc = void(TQFCacheStats* stats);
using TAcquireSharedAnimTimerProc = TSharedAnimTimer*();

}  // namespace zazodi
