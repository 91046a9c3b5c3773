/*
 * Turns a glyph's outline into bytes of coverage, with AGG as the rasterizer. The constructor
 * settles the filter's style, the stripes and the tone curve; Render then measures the box,
 * scan-converts into a float Plane, blurs it and derives a backdrop from the result. Values stay
 * floats until the end, so repeated passes do not add up rounding errors. Reach has to cover all
 * that blurring and moving spread, or the image would be cut off at its box.
 */
#include "companions/fontcache/fonts/glyph_image.h"

#include <agg_rasterizer_scanline_aa.h>
#include <agg_scanline_u.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace zazodi::fontcache {
namespace {

constexpr int kStripesPerPixel = 3;
// Each pass of the backdrop's blur spreads it by one pixel.
constexpr int kShadowPasses = 1;
// Reach takes these counts as its margin in pixels, so another pass also makes every such image
// larger.
constexpr int kHaloPasses = 2;
constexpr int kShadowDrop = 1;
// A pixel gives this share to each neighbour and keeps the rest: a third makes a plain average of
// three, a quarter weighs them 1:2:1.
constexpr float kEvenShare = 1.0f / 3;
constexpr float kBinomialShare = 0.25f;

// Coverage from 0 to 1.
struct Plane {
    int width;
    int height;
    // Has to stay below width and height, which are initialised first and give it its size.
    std::vector<float> values = std::vector<float>(static_cast<std::size_t>(width) * height);

    void BlurRows(float share) {
        for (int y = 0; y < height; ++y)
            BlurLine(&values[static_cast<std::size_t>(y) * width], width, 1, share);
    }

    void Blur(float share, int passes = 1) {
        for (int pass = 0; pass < passes; ++pass) {
            BlurRows(share);
            for (int x = 0; x < width; ++x)
                BlurLine(&values[x], height, width, share);
        }
    }

    // Blank rows pushed in at the top move everything down, and the resize cuts as many off the
    // bottom. For a shadow the lost row is blank, since Reach leaves two rows and the blur fills
    // only one.
    void MoveDown(int rows) {
        values.insert(values.begin(), static_cast<std::size_t>(rows) * width, 0);
        values.resize(static_cast<std::size_t>(width) * height);
    }

    // Needs values from 0 to 1. The tone curve supplies them, blurring keeps them in range, and
    // Render clamps the backdrop after strengthening it.
    std::vector<std::uint8_t> ToBytes() const {
        std::vector<std::uint8_t> bytes(values.size());
        std::ranges::transform(values, bytes.begin(),
                               [](float v) { return static_cast<std::uint8_t>(std::lround(v * 255)); });
        return bytes;
    }

    static void BlurLine(float* value, int count, int step, float share) {
        float before = 0;
        for (int i = 0; i < count; ++i, value += step) {
            const float own = *value, after = i + 1 < count ? value[step] : 0;
            *value = own + share * (before + after - 2 * own);
            before = own;
        }
    }
};

// `origin` is where the glyph's origin lies in the plane, in pixels.
void ScanConvert(const Outline& outline, TPointF origin, int stripes, const std::array<float, 256>& tone,
                 Plane& plane) {
    agg::rasterizer_scanline_aa<agg::rasterizer_sl_clip_dbl> rasterizer;
    rasterizer.clip_box(0, 0, plane.width, plane.height);
    for (const Contour& contour : outline) {
        // Each move closes the polygon before it, so contours need not repeat their first point.
        unsigned command = agg::path_cmd_move_to;
        for (const TPointF p : contour) {
            // Only x is multiplied, which makes every stripe a column of its own, and y is turned
            // to grow downwards. With the origin at (2, 10) and three stripes, the point (1.5, 4)
            // lands at (10.5, 6).
            rasterizer.add_vertex((origin.X + p.X) * stripes, origin.Y - p.Y, command);
            command = agg::path_cmd_line_to;
        }
    }
    if (!rasterizer.rewind_scanlines())
        return;
    agg::scanline32_u8 line;
    line.reset(rasterizer.min_x(), rasterizer.max_x());
    while (rasterizer.sweep_scanline(line)) {
        float* row = &plane.values[static_cast<std::size_t>(line.y()) * plane.width];
        auto span = line.begin();
        for (unsigned left = line.num_spans(); left > 0; --left, ++span) {
            // The clip box ends at x = plane.width, one past the last column, so spans are cut off
            // there.
            for (int i = 0; i < span->len && span->x + i < plane.width; ++i)
                row[span->x + i] = tone[span->covers[i]];
        }
    }
}

int Floor(double value) {
    return static_cast<int>(std::floor(value));
}

int Ceil(double value) {
    return static_cast<int>(std::ceil(value));
}

}  // namespace

GlyphRenderer::Style GlyphRenderer::StyleOf(TQFFilter filter) {
    constexpr double kTextGamma = 0.74;
    constexpr double kTextContrast = 1.2;
    // Indexed by the filter's value, so the rows must keep the order of TQFFilter. Rows with a
    // backdrop allow no stripes and have no softness; Reach relies on that.
    constexpr Style kStyles[] = {
        /* QFF_None         */ {1, 1, 0, true},
        /* QFF_Default      */ {kTextGamma, kTextContrast, 0, true},
        /* QFF_Sharper      */ {0.9, 1.5, 0, true},
        /* QFF_Smoother     */ {kTextGamma, 1, 0.08f, true},
        /* QFF_Greyscale    */ {kTextGamma, kTextContrast, 0},
        /* QFF_Blur         */ {kTextGamma, 1, kBinomialShare},
        /* QFF_LightShadow  */ {kTextGamma, kTextContrast, 0, false, Backdrop::Shadow, 0.7f},
        /* QFF_StrongShadow */ {kTextGamma, kTextContrast, 0, false, Backdrop::Shadow, 2},
        /* QFF_Glow         */ {kTextGamma, kTextContrast, 0, false, Backdrop::Halo, 0.9f},
        /* QFF_OutGlow      */ {kTextGamma, kTextContrast, 0, false, Backdrop::HollowHalo, 2.5f},
    };
    return kStyles[filter < std::size(kStyles) ? filter : QFF_Default];
}

GlyphRenderer::GlyphRenderer(const TQFontParams& params, bool silhouette)
    : style_(StyleOf(params.Filter)),
      stripes_(params.Hinting == QFH_LCD && style_.allows_stripes && !silhouette ? kStripesPerPixel : 1) {
    if (silhouette)
        style_.backdrop = Backdrop::None;
    // A silhouette loses its stripes and backdrop but keeps the filter's tone and softness.
    const double contrast = style_.contrast * params.Sharpness;
    for (std::size_t i = 0; i < tone_.size(); ++i) {
        // An S-curve, which leaves empty and full pixels as they are at any contrast.
        const double coverage = std::pow(static_cast<double>(i) / 255, style_.gamma);
        // The sum cannot be 0, as one of the two is always at least a half before the power. At a
        // contrast of 2, a coverage of 0.75 becomes 0.5625 / (0.5625 + 0.0625) = 0.9, while 0.5
        // stays 0.5.
        const double ink = std::pow(coverage, contrast), paper = std::pow(1 - coverage, contrast);
        tone_[i] = static_cast<float>(ink / (ink + paper));
    }
}

int GlyphRenderer::Reach() const {
    if (HasBackdrop())
        return CastsShadow() ? kShadowPasses + kShadowDrop : kHaloPasses;
    // Blurring stripes spreads ink by a third of a pixel only, but that still takes a whole pixel
    // of margin.
    return (stripes_ > 1) + (style_.softness > 0);
}

GlyphImage GlyphRenderer::Render(const Outline& outline, TPointF offset) const {
    if (outline.empty())
        return {};
    const TRectF ink = InkBox(outline);
    // Rounds outwards to whole pixels before adding the margin. Ink from 0.6 to 5.2 at an offset
    // of 0.25 covers 0.85 to 5.45, so the box runs from 0 to 6, and from -1 to 7 with a reach of
    // 1.
    const TRect box = TRect{Floor(ink.Left + offset.X), Floor(ink.Top + offset.Y), Ceil(ink.Right + offset.X),
                            Ceil(ink.Bottom + offset.Y)}
                          .Grown(Reach(), Reach());
    if (box.Empty())
        return {};

    Plane face{box.Width() * stripes_, box.Height()};
    ScanConvert(outline, {offset.X - box.Left, offset.Y - box.Top}, stripes_, tone_, face);
    // Spreading each stripe over a whole pixel keeps the colour fringes neutral.
    if (stripes_ > 1)
        face.BlurRows(kEvenShare);
    if (style_.softness > 0)
        face.Blur(style_.softness);
    if (!HasBackdrop())
        return {box, stripes_, face.ToBytes()};

    // Copied after the face is finished but before a hollow halo empties it.
    Plane backdrop = face;
    backdrop.Blur(kBinomialShare, CastsShadow() ? kShadowPasses : kHaloPasses);
    if (CastsShadow())
        backdrop.MoveDown(kShadowDrop);
    for (std::size_t i = 0; i < face.values.size(); ++i) {
        backdrop.values[i] = std::min(backdrop.values[i] * style_.backdrop_strength, 1.0f);
        // The halo keeps only what the glyph leaves uncovered, and the face itself is wiped. At a
        // strength of 2.5, a blurred 0.3 becomes 0.75; where the face had 0.4, 0.75 * 0.6 = 0.45
        // remains.
        if (style_.backdrop == Backdrop::HollowHalo)
            backdrop.values[i] *= 1 - std::exchange(face.values[i], 0);
    }
    return {box, stripes_, face.ToBytes(), backdrop.ToBytes()};
}

}  // namespace zazodi::fontcache
