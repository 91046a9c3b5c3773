/*
 * Opens a typeface through GDI and reads its measures, kerning and outlines. The factories hand an
 * empty face to Select, which puts a font of one pixel to a design unit into the face's memory DC;
 * the queries read that DC and scale by the units per em. InstructedOutline swaps another font
 * into the same DC for a moment, so even const calls on one face must not overlap between threads.
 */
#include "companions/fontcache/fonts/face.h"

#include <shlwapi.h>

#include <algorithm>
#include <cstddef>

namespace zazodi::fontcache {
namespace {

constexpr DWORD kPrivateFont = FR_PRIVATE | FR_NOT_ENUM;
constexpr DWORD kFontProgramTable = 'f' | 'p' << 8 | 'g' << 16 | 'm' << 24;
constexpr MAT2 kIdentity{{0, 1}, {0, 0}, {0, 0}, {0, 1}};
constexpr WORD kNoGlyph = 0xFFFF;

constexpr std::uint32_t PairKey(wchar_t first, wchar_t second) {
    return static_cast<std::uint32_t>(first) << 16 | second;
}

Contour ReadContour(const TTPOLYGONHEADER& header, double scale) {
    const auto point = [scale](const POINTFX& p) {
        // Coordinates are 16.16 fixed point: a value of 3 with a fract of 32768 is 3.5 before
        // scaling.
        return TPointF{(p.x.value + p.x.fract / 65536.0) * scale, (p.y.value + p.y.fract / 65536.0) * scale};
    };
    Contour contour{point(header.pfxStart)};
    const auto* bytes = reinterpret_cast<const std::byte*>(&header);
    for (std::size_t at = sizeof header; at < header.cb;) {
        const auto& curve = *reinterpret_cast<const TTPOLYCURVE*>(bytes + at);
        const auto* points = reinterpret_cast<const POINTFX*>(bytes + at + offsetof(TTPOLYCURVE, apfx));
        // A cubic piece holds three points for each curve, two controls and an end; the start is
        // the point before them.
        if (curve.wType == TT_PRIM_CSPLINE) {
            for (int i = 0; i + 2 < curve.cpfx; i += 3)
                AddCurve(contour, point(points[i]), point(points[i + 1]), point(points[i + 2]));
        } else {
            std::transform(points, points + curve.cpfx, std::back_inserter(contour), point);
        }
        at += offsetof(TTPOLYCURVE, apfx) + curve.cpfx * sizeof(POINTFX);
    }
    return contour;
}

Outline ReadOutline(HDC dc, int glyph, UINT format, double scale) {
    format |= GGO_BEZIER | GGO_GLYPH_INDEX;
    GLYPHMETRICS metrics;
    // Without a buffer the call returns the bytes needed. A blank glyph such as a space needs 0
    // and gives an empty outline, as a failure does.
    const DWORD size = GetGlyphOutlineW(dc, glyph, format, &metrics, 0, nullptr, &kIdentity);
    if (size == GDI_ERROR || size == 0)
        return {};
    std::vector<std::byte> data(size);
    if (GetGlyphOutlineW(dc, glyph, format, &metrics, size, data.data(), &kIdentity) == GDI_ERROR)
        return {};

    Outline outline;
    for (std::size_t at = 0; at + sizeof(TTPOLYGONHEADER) <= size;) {
        const auto& header = *reinterpret_cast<const TTPOLYGONHEADER*>(&data[at]);
        // A length of 0 would keep the loop on the same contour for ever.
        if (header.cb < sizeof header)
            break;
        outline.push_back(ReadContour(header, scale));
        at += header.cb;
    }
    Normalize(outline);
    return outline;
}

}  // namespace

std::unique_ptr<Face> Face::FromFile(const std::wstring& path) {
    const auto name = ReadFaceName(path);
    if (!name)
        return nullptr;
    std::unique_ptr<Face> face(new Face);
    // Noted before the font is added, so that a failed string copy cannot leave it installed. The
    // destructor removes whatever is named here, hence the clearing when adding fails.
    face->installed_file_ = path;
    if (AddFontResourceExW(path.c_str(), kPrivateFont, nullptr) == 0) {
        face->installed_file_.clear();
        return nullptr;
    }
    face->pictorial_ = _wcsicmp(PathFindExtensionW(path.c_str()), L".ovfont") == 0;
    return face->Select(*name) ? std::move(face) : nullptr;
}

std::unique_ptr<Face> Face::FromFamily(const std::wstring& family) {
    std::unique_ptr<Face> face(new Face);
    return face->Select({family}) ? std::move(face) : nullptr;
}

Face::~Face() {
    // GDI does not delete a font that is still selected into a DC, so the DC goes first.
    dc_.reset();
    font_.reset();
    if (!installed_file_.empty())
        RemoveFontResourceExW(installed_file_.c_str(), kPrivateFont, nullptr);
}

UniqueFont Face::MakeFont(int em) const {
    // A negative height sets the em; a positive one would set the cell, internal leading included.
    return UniqueFont(CreateFontW(-em, 0, 0, 0, name_.weight, name_.italic, FALSE, FALSE, DEFAULT_CHARSET,
                                  OUT_OUTLINE_PRECIS, CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY, FF_SWISS,
                                  name_.family.c_str()));
}

bool Face::Select(const FaceName& name) {
    name_ = name;
    dc_.reset(CreateCompatibleDC(nullptr));
    // The first font only tells the size of the design grid.
    OUTLINETEXTMETRICW metrics{};
    metrics.otmEMSquare = 2048;
    // A font of 1000 units is first made at 2048 pixels, reports 1000, and is made again at 1000.
    for (int pass = 0; pass < 2; ++pass) {
        units_per_em_ = static_cast<int>(metrics.otmEMSquare);
        UniqueFont font = MakeFont(units_per_em_);
        if (!dc_ || !font)
            return false;
        // Selected before the assignment below deletes the old font, which would otherwise still
        // be in the DC.
        SelectObject(dc_.get(), font.get());
        font_ = std::move(font);
        // This call fails for a bitmap font, which is how such a font is refused.
        if (GetOutlineTextMetricsW(dc_.get(), sizeof metrics, &metrics) == 0 || metrics.otmEMSquare == 0)
            return false;
    }
    ascent_ = static_cast<double>(metrics.otmTextMetrics.tmAscent) / units_per_em_;
    descent_ = static_cast<double>(metrics.otmTextMetrics.tmDescent) / units_per_em_;
    has_instructions_ = GetFontData(dc_.get(), kFontProgramTable, 0, nullptr, 0) != GDI_ERROR;
    ReadHeights();
    ReadKerning();
    return true;
}

void Face::ReadHeights() {
    const auto box = [this](wchar_t c) {
        const auto glyph = GlyphOf(c);
        return glyph ? InkBox(DesignedOutline(*glyph, 1)) : TRectF{};
    };
    heights_ = {-box(L'p').Bottom, -box(L'x').Top, -box(L'H').Top, -box(L'd').Top};
}

void Face::ReadKerning() {
    std::vector<KERNINGPAIR> pairs(GetKerningPairsW(dc_.get(), 0, nullptr));
    if (pairs.empty())
        return;
    pairs.resize(GetKerningPairsW(dc_.get(), static_cast<DWORD>(pairs.size()), pairs.data()));
    for (const KERNINGPAIR& pair : pairs)
        kerning_.push_back({PairKey(pair.wFirst, pair.wSecond), pair.iKernAmount});
    // Kerning needs this order for its binary search.
    std::ranges::sort(kerning_, {}, &KerningPair::characters);
}

std::optional<int> Face::GlyphOf(wchar_t c) const {
    // Keeps this value if the call fails, so a failure counts as a missing character.
    WORD glyph = kNoGlyph;
    GetGlyphIndicesW(dc_.get(), &c, 1, &glyph, GGI_MARK_NONEXISTING_GLYPHS);
    if (glyph == kNoGlyph || glyph == kMissingGlyph)
        return std::nullopt;
    return glyph;
}

double Face::Advance(int glyph) const {
    int units = 0;
    GetCharWidthI(dc_.get(), glyph, 1, nullptr, &units);
    return static_cast<double>(units) / units_per_em_;
}

double Face::Kerning(wchar_t first, wchar_t second) const {
    const std::uint32_t key = PairKey(first, second);
    const auto pair = std::ranges::lower_bound(kerning_, key, {}, &KerningPair::characters);
    return pair != kerning_.end() && pair->characters == key ? static_cast<double>(pair->units) / units_per_em_ : 0;
}

Outline Face::DesignedOutline(int glyph, double em) const {
    // Scaled after reading: 1024 of 2048 units at an em of 16 become 8 pixels.
    return ReadOutline(dc_.get(), glyph, GGO_UNHINTED, em / units_per_em_);
}

Outline Face::InstructedOutline(int glyph, int em) const {
    const UniqueFont font = MakeFont(em);
    if (!font)
        return {};
    // Declared after the font, so that it is undone before the font is deleted.
    const ScopedSelect select(dc_.get(), font.get());
    return ReadOutline(dc_.get(), glyph, 0, 1);
}

}  // namespace zazodi::fontcache
