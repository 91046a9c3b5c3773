#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "companions/abi/font_cache.h"
#include "companions/fontcache/fonts/outline.h"

namespace zazodi::fontcache {

// The coverage of one glyph, row by row.
struct GlyphImage {
    TRect box;        // from the pixel at the pen
    int stripes = 1;  // values for each pixel of `face`: one, or red, green and blue
    std::vector<std::uint8_t> face;
    std::vector<std::uint8_t> backdrop;  // a shadow or a halo; empty for most filters
};

// Turns outlines into images with one filter and sharpness.
class GlyphRenderer {
public:
    // A silhouette has neither stripes nor a backdrop.
    GlyphRenderer(const TQFontParams& params, bool silhouette);

    // `offset` is the pen's place within its pixel.
    GlyphImage Render(const Outline& outline, TPointF offset) const;

    // How many pixels an image reaches beyond its outline.
    int Reach() const;
    bool HasBackdrop() const { return style_.backdrop != Backdrop::None; }
    bool CastsShadow() const { return style_.backdrop == Backdrop::Shadow; }

private:
    enum class Backdrop { None, Shadow, Halo, HollowHalo };

    struct Style {
        double gamma;     // below 1 strengthens partly covered pixels
        double contrast;  // multiplies the font's sharpness
        float softness;   // the share of its coverage that a pixel gives to each neighbour
        bool allows_stripes = false;
        Backdrop backdrop = Backdrop::None;
        float backdrop_strength = 0;
    };

    static Style StyleOf(TQFFilter filter);

    Style style_;
    int stripes_;
    std::array<float, 256> tone_;
};

}  // namespace zazodi::fontcache
