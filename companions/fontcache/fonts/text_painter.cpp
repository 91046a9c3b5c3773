/*
 * Blends a finished layout into the request's 32-bit pixels. Paint goes over the lines in passes:
 * backdrops if the renderer has them, then faces, then underlines, so later passes lie on top.
 * Glyph images come from the font as coverage, while underlines make their own solid coverage;
 * both go through Blend, which clips them to the target and applies the request's alpha.
 */
#include "companions/fontcache/fonts/text_painter.h"

#include <algorithm>
#include <cmath>

namespace zazodi::fontcache {
namespace {

constexpr int kOpaque = 256;
constexpr TPixel kShadowColor{0xFF000000};

// Moves all four channels by share / 255 of the way, rounded, two at a time.
std::uint32_t Mix(std::uint32_t from, std::uint32_t to, unsigned share) {
    constexpr std::uint32_t kLanes = 0x00FF00FF;
    const auto mix_lanes = [share](std::uint32_t a, std::uint32_t b) {
        // Each 8-bit channel has 16 bits to itself, and 255 * 255 plus the rounding terms stays
        // below 65536, so nothing carries into its neighbour. From 0 to 255 with share 128, the
        // sum is 32768 and the result 128. This needs a share of at most 255.
        const std::uint32_t sum = (a & kLanes) * (255 - share) + (b & kLanes) * share + 0x00800080;
        return (sum + (sum >> 8 & kLanes)) >> 8 & kLanes;
    };
    return mix_lanes(from, to) | mix_lanes(from >> 8, to >> 8) << 8;
}

class Painter {
public:
    Painter(ScaledFont& font, const TextLayout& layout, const TQFRequest& request)
        : font_(font),
          layout_(layout),
          request_(request),
          silhouette_(request.Flags & QFL_GlowPass),
          alpha_(std::min(+request.Alpha, kOpaque)) {}

    void Paint() {
        const TPixel color = TPixel(request_.Color.Value).Opaque();
        // All backdrops come first, so that none lies over a neighbouring letter.
        if (const GlyphRenderer& renderer = font_.Renderer(silhouette_); renderer.HasBackdrop())
            PaintGlyphs(&GlyphImage::backdrop, renderer.CastsShadow() ? kShadowColor : color);
        PaintGlyphs(&GlyphImage::face, color);
        PaintUnderlines(color);
    }

private:
    using Layer = std::vector<std::uint8_t> GlyphImage::*;

    // Also false for numbers that are not finite, so whatever passes can be turned into integers.
    bool Touches(const TRectF& r, int margin) const {
        // The margin admits glyphs whose ink is outside but whose effect reaches in: with a reach
        // of 3, ink that ends at -2 is still drawn.
        return r.Right > -margin && r.Left < request_.Width + margin && r.Bottom > -margin &&
               r.Top < request_.Height + margin;
    }

    void PaintGlyphs(Layer layer, TPixel color) {
        const int reach = font_.Renderer(silhouette_).Reach();
        for (const Line& line : layout_.Lines()) {
            for (const Cell& cell : line.cells) {
                const TPointF pen = layout_.Pen(line, cell);
                const TRectF& ink = cell.glyph.ink;
                if (ink.Width() <= 0 ||
                    !Touches({pen.X + ink.Left, pen.Y + ink.Top, pen.X + ink.Right, pen.Y + ink.Bottom}, reach))
                    continue;
                // Rounding down, not towards zero, keeps the offset within 0 to 1 left of the
                // target too: a pen at -0.25 gives pixel -1 and offset 0.75.
                const TPoint pixel{static_cast<int>(std::floor(pen.X)), static_cast<int>(std::floor(pen.Y))};
                // The reference lasts only until the next call of Image, so the glyph is blended
                // before another is fetched.
                const GlyphImage& image = font_.Image(cell.character, {pen.X - pixel.X, pen.Y - pixel.Y}, silhouette_);
                Blend(image.box.Moved(pixel), (image.*layer).data(), image.stripes, color);
            }
        }
    }

    void PaintUnderlines(TPixel color) {
        for (const Line& line : layout_.Lines()) {
            for (const Cell& cell : line.cells) {
                const TRectF bar = cell.underlined ? layout_.Underline(line, cell) : TRectF{};
                // Cells without an underline have an all-zero bar, which fails this test because
                // its right edge is not above 0.
                if (!Touches(bar, 0))
                    continue;
                const TRect box{static_cast<int>(bar.Left), static_cast<int>(bar.Top), static_cast<int>(bar.Right),
                                static_cast<int>(bar.Bottom)};
                const std::vector<std::uint8_t> solid(static_cast<std::size_t>(box.Width()) * box.Height(), 255);
                Blend(box, solid.data(), 1, color);
            }
        }
    }

    void Blend(const TRect& box, const std::uint8_t* coverage, int stripes, TPixel color) const {
        const int left = std::max(box.Left, 0), right = std::min(box.Right, +request_.Width);
        for (int y = std::max(box.Top, 0); y < std::min(box.Bottom, +request_.Height); ++y) {
            auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::byte*>(request_.Target) +
                                                         static_cast<std::ptrdiff_t>(y) * request_.Stride);
            // Skips the rows and columns that were clipped away. For a box with Left -3 and three
            // stripes, the first visible pixel of a row starts 9 bytes in.
            const std::uint8_t* cover = coverage + ((y - box.Top) * box.Width() + left - box.Left) * stripes;
            for (int x = left; x < right; ++x, cover += stripes) {
                if (stripes > 1)
                    row[x] = MixStripes(row[x], color.Value, cover);
                else if (*cover != 0)
                    row[x] = Mix(row[x], color.Value, Share(*cover));
            }
        }
    }

    // An alpha of 256 leaves coverage as it is, and 128 turns 255 into 128. Because alpha_ is
    // capped at 256, the result never exceeds the 255 that Mix can take.
    unsigned Share(unsigned coverage) const { return (coverage * alpha_ + kOpaque / 2) / kOpaque; }

    // Alpha follows the strongest stripe, which keeps the pixel a valid premultiplied one.
    std::uint32_t MixStripes(std::uint32_t from, std::uint32_t to, const std::uint8_t* stripe) const {
        // Mixes the whole pixel once for each stripe and keeps just the channel that the stripe
        // covers.
        const auto mixed = [&](unsigned coverage) { return TPixel(Mix(from, to, Share(coverage))); };
        return TPixel::FromRGB(mixed(stripe[0]).R(), mixed(stripe[1]).G(), mixed(stripe[2]).B(),
                               mixed(std::max({stripe[0], stripe[1], stripe[2]})).A())
            .Value;
    }

    ScaledFont& font_;
    const TextLayout& layout_;
    const TQFRequest& request_;
    bool silhouette_;
    unsigned alpha_;
};

}  // namespace

// The layout must have been made with the same font, since its pens are snapped to the places at
// which that font draws. Without a target or a positive alpha nothing is drawn; a negative alpha
// would become huge in the unsigned alpha_.
void PaintText(ScaledFont& font, const TextLayout& layout, const TQFRequest& request) {
    if (request.Target && request.Alpha > 0)
        Painter(font, layout, request).Paint();
}

}  // namespace zazodi::fontcache
