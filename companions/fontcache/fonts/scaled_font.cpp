/*
 * Turns a face into a font of one size and style, and caches what it draws. Image is the main
 * path: on a miss it takes the outline from GlyphOf, which has MakeGlyph build it once, and
 * renders it for one place within the pixel. Outlines and images share one budget, and exceeding
 * it empties both caches, so a returned reference holds only until a later call needs room.
 * Positions should pass through SnapX and SnapY first, since images are cached by quarter pixels.
 */
#include "companions/fontcache/fonts/scaled_font.h"

#include <algorithm>
#include <cmath>

#include "base/numeric.h"

namespace zazodi::fontcache {
namespace {

// Every place within a pixel gets its own cached image, so a higher number costs memory.
constexpr int kPlacesPerPixel = 4;
constexpr double kWeightUnit = 1.0 / 12;  // in ems
constexpr double kSlantUnit = 0.28;
constexpr double kSymbolAscent = 0.875;

// Halves always go the same way, so that moving a text by whole pixels never changes its look.
double Snap(double value, int places_per_pixel) {
    // At one place per pixel 0.5 becomes 1 and -0.5 becomes 0, where std::round would give -1. At
    // four places 2.3 becomes 2.25.
    return std::floor(value * places_per_pixel + 0.5) / places_per_pixel;
}

}  // namespace

TQFontParams Sanitized(TQFontParams params) {
    const auto limit = [&](float TQFontParams::*member, float low, float high) {
        // std::clamp would let a NaN through, so that is replaced by the default first.
        params.*member = std::isnan(params.*member) ? TQFontParams{}.*member : std::clamp(params.*member, low, high);
    };
    limit(&TQFontParams::Height, 1, 1000);
    limit(&TQFontParams::Aspect, 0.05f, 8);
    limit(&TQFontParams::Weight, -2, 6);
    limit(&TQFontParams::WeightAspect, 0, 4);
    limit(&TQFontParams::Italic, -4, 4);
    limit(&TQFontParams::Sharpness, 0.25f, 16);
    return params;
}

ScaledFont::ScaledFont(FaceLibrary& library, std::shared_ptr<Face> face, const TQFontParams& params)
    : library_(library),
      face_(std::move(face)),
      params_(params),
      pictorial_(face_->IsPictorial() || (params.Options & QFO_GlyphFont)),
      metrics_(ComputeMetrics()),
      renderer_(params, false),
      silhouette_renderer_(params, true) {}

TQFMetrics ScaledFont::ComputeMetrics() const {
    const bool em_square = params_.Options & QFO_WebSymbols;
    const double ascent = (em_square ? kSymbolAscent : face_->Ascent()) * params_.Height;
    const double line = (em_square ? 1 : face_->Ascent() + face_->Descent()) * params_.Height;
    const LetterHeights heights = face_->Heights().Scaled(params_.Height);

    TQFMetrics metrics;
    metrics.LineHeight = static_cast<float>(std::max(Round(line), 1));
    if (pictorial_ || heights.capital <= 0) {
        // Pictures have no capitals; this height has the middle of the line for its middle.
        metrics.Ascent = Round(ascent);
        metrics.CapHeight = std::max(2.0f * metrics.Ascent - metrics.LineHeight, 1.0f);
    } else {
        // Faces leave room for stacked accents; rounding that down puts ordinary text in the middle of its line.
        metrics.Ascent = std::max(Trunc(ascent), 1);
        metrics.CapHeight =
            static_cast<float>(params_.Hinting == QFH_None ? heights.capital : heights.Fitted().capital);
    }
    return metrics;
}

double ScaledFont::Kerning(wchar_t first, wchar_t second) const {
    return pictorial_ ? 0 : face_->Kerning(first, second) * params_.Height * params_.Aspect;
}

double ScaledFont::SnapX(double x) const {
    const bool whole = params_.Hinting == QFH_Internal || (pictorial_ && params_.Hinting != QFH_None);
    return Snap(x, whole ? 1 : kPlacesPerPixel);
}

double ScaledFont::SnapY(double y) const {
    // A fraction of a row would move fitted edges off the pixel rows again.
    return Snap(y, params_.Hinting == QFH_None ? kPlacesPerPixel : 1);
}

const GlyphImage& ScaledFont::Image(wchar_t c, TPointF offset, bool silhouette) {
    // Quarters from 0 to 3 on each axis give a place from 0 to 15, and the key puts it and the
    // silhouette bit above the 16 bits of the character. An offset of (0.25, 0.5) gives 2 * 4 + 1
    // = 9.
    const int place = Round(offset.Y * kPlacesPerPixel) * kPlacesPerPixel + Round(offset.X * kPlacesPerPixel);
    const std::uint32_t key = (place * 2 + silhouette) << 16 | c;
    if (const auto known = images_.find(key); known != images_.end())
        return known->second;
    GlyphImage image = Renderer(silhouette).Render(GlyphOf(c).outline, offset);
    // Only after rendering, since this may clear glyphs_ and with it the outline in use.
    MakeRoom(sizeof image + image.face.size() + image.backdrop.size());
    return images_[key] = std::move(image);
}

const ScaledFont::Glyph& ScaledFont::GlyphOf(wchar_t c) {
    if (const auto known = glyphs_.find(c); known != glyphs_.end())
        return known->second;
    Glyph glyph = MakeGlyph(c);
    std::size_t bytes = sizeof glyph;
    for (const Contour& contour : glyph.outline)
        bytes += contour.capacity() * sizeof(TPointF);
    // Comes before the glyph is stored, or clearing would drop the new entry too.
    MakeRoom(bytes);
    return glyphs_[c] = std::move(glyph);
}

ScaledFont::Glyph ScaledFont::MakeGlyph(wchar_t c) const {
    const Face* face = face_.get();
    if (!face->GlyphOf(c)) {
        // A box in place of a picture would only look like a fault.
        if (pictorial_ || IsPictureGlyph(c))
            return {{params_.Height * params_.Aspect}};
        if (const Face* stand_in = library_.FindStandIn(c))
            face = stand_in;
    }
    const int index = face->GlyphOf(c).value_or(Face::kMissingGlyph);

    // The order matters. Fitting needs the designed heights, widening comes before the weight so
    // that it does not stretch the added thickness, and the slant comes last so that strokes grow
    // while upright.
    Outline outline = FittedOutline(*face, index);
    MovePoints(outline, [&](TPointF p) { return TPointF{p.X * params_.Aspect, p.Y}; });
    // Halved because both sides of a stroke move: weight 1 at a height of 24 adds 2 pixels, 1 on
    // each side. A negative weight thins.
    const double growth = params_.Weight * kWeightUnit * params_.Height / 2;
    Embolden(outline, growth, growth * params_.WeightAspect);
    MovePoints(outline, [&](TPointF p) { return TPointF{p.X + p.Y * params_.Italic * kSlantUnit, p.Y}; });

    double advance = face->Advance(index) * params_.Height * params_.Aspect;
    if (params_.Hinting == QFH_Internal)
        advance = Snap(advance, 1);
    return {{advance, InkBox(outline)}, std::move(outline)};
}

Outline ScaledFont::FittedOutline(const Face& face, int glyph) const {
    if (params_.Hinting == QFH_Internal && face.HasInstructions())
        return face.InstructedOutline(glyph, Round(params_.Height));
    Outline outline = face.DesignedOutline(glyph, params_.Height);
    // QFH_Light fits the letter heights only. QFH_Internal on a face without instructions gets the
    // designed outline unfitted.
    if (!pictorial_ && params_.Hinting != QFH_None && params_.Hinting != QFH_Internal)
        FitToRows(outline, face.Heights().Scaled(params_.Height), params_.Height, params_.Hinting != QFH_Light);
    return outline;
}

void ScaledFont::MakeRoom(std::size_t bytes) {
    // An item larger than the whole budget is still counted and kept, until the next one clears
    // it.
    if (glyph_bytes_ + bytes > kGlyphBudget) {
        glyphs_.clear();
        images_.clear();
        glyph_bytes_ = 0;
    }
    glyph_bytes_ += bytes;
}

}  // namespace zazodi::fontcache
