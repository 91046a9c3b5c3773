#pragma once

#include <memory>
#include <unordered_map>

#include "companions/abi/font_cache.h"
#include "companions/fontcache/fonts/face_library.h"
#include "companions/fontcache/fonts/glyph_image.h"

namespace zazodi::fontcache {

struct GlyphMetrics {
    double advance = 0;
    TRectF ink;  // from the pen
};

// A face at one set of parameters, with the glyphs that it has drawn so far.
class ScaledFont {
public:
    // The glyphs are forgotten when they come to more than this; interface text needs a small fraction of it.
    static constexpr std::size_t kGlyphBudget = 1 << 20;

    ScaledFont(FaceLibrary& library, std::shared_ptr<Face> face, const TQFontParams& params);

    const TQFontParams& Params() const { return params_; }
    const TQFMetrics& Metrics() const { return metrics_; }
    bool IsPictorial() const { return pictorial_; }
    std::size_t GlyphBytes() const { return glyph_bytes_; }
    const GlyphRenderer& Renderer(bool silhouette) const { return silhouette ? silhouette_renderer_ : renderer_; }

    GlyphMetrics Measure(wchar_t c) { return GlyphOf(c).metrics; }
    double Kerning(wchar_t first, wchar_t second) const;

    // The nearest place at which this font draws a glyph.
    double SnapX(double x) const;
    double SnapY(double y) const;

    // `offset` is the part of a snapped place that lies within its pixel. The image lasts until the next call of
    // Image or Measure.
    const GlyphImage& Image(wchar_t c, TPointF offset, bool silhouette);

private:
    struct Glyph {
        GlyphMetrics metrics;
        Outline outline;
    };

    TQFMetrics ComputeMetrics() const;
    const Glyph& GlyphOf(wchar_t c);
    Glyph MakeGlyph(wchar_t c) const;
    Outline FittedOutline(const Face& face, int glyph) const;
    void MakeRoom(std::size_t bytes);

    FaceLibrary& library_;
    std::shared_ptr<Face> face_;
    TQFontParams params_;
    bool pictorial_;
    TQFMetrics metrics_;
    GlyphRenderer renderer_;
    GlyphRenderer silhouette_renderer_;
    std::unordered_map<wchar_t, Glyph> glyphs_;
    std::unordered_map<std::uint32_t, GlyphImage> images_;
    std::size_t glyph_bytes_ = 0;
};

// The parameters with every number finite and within what can be drawn.
TQFontParams Sanitized(TQFontParams params);

}  // namespace zazodi::fontcache
