#include "controls/frames/arrow_glyph.h"

#include <cmath>
#include <numbers>

#include "base/numeric.h"
#include "graphics/dib.h"

namespace zazodi {
namespace {

// How far from the tip the flanks aim, as a share of the half height. It blunts the tip a little.
constexpr double kTipSpread = 0.12;
constexpr double kAngleDown = 1.5 * std::numbers::pi;

// Along the arrow, from the centre.
struct ArrowExtent {
    double back;
    double length;
};

ArrowExtent ExtentOf(float size, TArrowFlags flags) {
    if (flags.Has(TArrowFlag::ExactSize))
        return {size / -4.0, size / 2.0};
    const int length = Round(size + 1) / 2;
    const int pixels_behind = (length - 1) / 2;
    return {-0.5 - pixels_behind, static_cast<double>(length)};
}

}  // namespace

void DrawArrowGlyph(TDIB& dib, float cx, float cy, float size, float height_ratio, float notch, float angle,
                    TPixel color, TArrowFlags flags) {
    const ArrowExtent extent = ExtentOf(size, flags);
    const double half_height = extent.length * height_ratio;
    const double sine = std::sin(angle - kAngleDown), cosine = std::cos(angle - kAngleDown);
    // From the back to the tip is 1 along; the back corners are at -1 and 1 across.
    const auto place = [&](double along, double across) {
        const double x = extent.back + along * extent.length, y = across * half_height;
        return TPointF{cx + 0.5 - cosine * y + sine * x, cy + 0.5 + sine * y + cosine * x};
    };

    IAggEngine& engine = dib.GetVectorEngine();
    const auto add_flank = [&](TPointF aim, TPointF to) {
        engine.CubicCurveTo(aim.X, aim.Y, aim.X, aim.Y, to.X, to.Y);
    };
    const TPointF start = place(0, 1);
    engine.ResetPath();
    engine.MoveTo(start.X, start.Y);
    add_flank(place(1, kTipSpread), place(1, 0));
    add_flank(place(1, -kTipSpread), place(0, -1));

    if (flags.Has(TArrowFlag::Outline)) {
        engine.SetLineWidth(notch);
        if (!flags.Has(TArrowFlag::KeepColor))
            engine.SetLineColor(ToColor(color));
        engine.DrawPath(TAggDrawMode::Stroke);
        return;
    }

    if (const TPointF hollow = place(notch, 0); notch != 0)
        engine.QuadCurveTo(hollow.X, hollow.Y, start.X, start.Y);
    else
        engine.LineTo(start.X, start.Y);
    engine.ClosePolygon();
    engine.SetLineJoin(TAggLineJoin::MiterRevert);
    if (!flags.Has(TArrowFlag::KeepColor))
        engine.SetFillColor(ToColor(color));
    engine.DrawPath(TAggDrawMode::Fill);
    engine.SetLineJoin(TAggLineJoin::Round);
}

}  // namespace zazodi
