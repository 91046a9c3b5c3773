/*
 * Paints the mark of a check box at any point between off and on. PaintCheckMark builds a
 * short-lived TMarkPainter, whose members derive the blended colour and the radii from the mark,
 * and calls the method that the style selects from a table. The round and bar marks are stacks of
 * overlapping layers, so their order matters; the flat ones stroke a path and fade in a dot. Rings
 * and plain bars go straight to the DIB, gradients and paths through its vector engine.
 */
#include "controls/button/check_marks.h"

#include <numbers>

#include "base/numeric.h"
#include "controls/button/button_options.h"
#include "graphics/dib.h"
#include "runtime/tools/color_math.h"

namespace zazodi {
namespace {

constexpr int kRimShade = -176;
constexpr int kBodyShade = -8;
// How much brighter a highlight grows as the mark comes on.
constexpr int kHighlightGain = 160;

constexpr float kRimAlpha = 0.8f;
constexpr float kHaloAlpha = 0.3f;
constexpr float kOuterHaloAlpha = 0.2f;
// A gloss is a little narrower than high.
constexpr double kGlossAspect = 0.95;
constexpr double kGlossInset = 0.22;

// Paints one mark. Radii are measured from its centre.
class TMarkPainter {
public:
    TMarkPainter(TDIB& target, const TCheckMark& mark) : target_(target), mark_(mark) {}

    void RoundLed() const {
        // A rim colour replaces both the dark rim and the halo; the lamp's body is then left out
        // too, and the gloss alone fills the middle.
        if (!PaintColoredRim())
            PaintLampInSocket(lamp_ + 0.1);
        PaintGloss(lamp_ - 1);
    }

    void RoundLed2() const {
        PaintLampInSocket(lamp_ - 0.1);
        const double radius = lamp_ - 1;
        const double face = radius - kGlossInset;
        const TColor highlight = Highlight(64);
        FillWithRamp({x_, y_ - radius, x_, y_ + face}, color_, highlight);
        engine_.Ellipse(x_, y_, kGlossAspect * face, face);
        PaintTopCrescent(radius, highlight);
    }

    void RoundLed3() const {
        if (!PaintColoredRim()) {
            PaintLamp(lamp_ + 0.1, lamp_ + 0.3);
            PaintRing(socket_ + 0.2, edge_ + 0.5, clBlack, kHaloAlpha);
        }
        PaintGloss(lamp_ - 1);
    }

    // The lamp swells over its socket as it comes on, and a bar appears on it.
    void Velutra() const {
        // Grows from lamp_ when off to radius_ at a weight of 256, which is wider by rim_width_.
        const double lamp = lamp_ + (radius_ - lamp_) * weight_ / 256;
        PaintLampInSocket(lamp + 0.1);
        // A second halo, as wide as the first, which starts outside edge_ and so reaches beyond
        // the mark's rectangle.
        const double ripple = edge_ + socket_ - lamp_ + 0.3;
        PaintRing(ripple, ripple + edge_ - socket_, clWhite, kOuterHaloAlpha);
        PaintGloss(lamp - 1);
        const double dx = 0.1 * box_.Width();
        const double dy = 0.3 * box_.Height();
        // The weight serves as alpha, so the bar is invisible while the mark is off.
        FillBar({x_ - dx, y_ - dy, x_ + dx - 0.5, y_ + dy - 0.5}, mark_.OffColor, weight_);
    }

    // A rounded square that turns into a circle.
    void Flat() const {
        const TRectF box = FlatBox();
        TRoundRectShape shape{static_cast<float>(box.Left), static_cast<float>(box.Top), static_cast<float>(box.Right),
                              static_cast<float>(box.Bottom)};
        shape.RadiusX.fill(static_cast<float>(box.Width() / 2));
        shape.RadiusY.fill(static_cast<float>(box.Height() / 2));
        // The radii are half the sides, so a factor of 1 leaves no straight edge, while 0.5 when
        // off rounds only half of each side.
        shape.Factor.fill(static_cast<float>(0.5 + 0.5 * level_));
        shape.Style.fill(kCornerQuarterEllipse);
        target_.AddRoundRectPath(shape);
        // Turns by up to 45 degrees. The rotation stays on the engine until PaintOutlineAndDot has
        // stroked the path and resets it.
        if (level_ > 0)
            target_.RotateEngineAround(static_cast<float>(x_), static_cast<float>(y_),
                                       static_cast<float>(level_ * std::numbers::pi / 4));
        PaintOutlineAndDot();
    }

    void FlatRound() const {
        const TRectF box = FlatBox();
        engine_.ResetPath();
        engine_.AddEllipse(x_, y_, box.Width() / 2, box.Height() / 2, TAggWinding::Clockwise);
        PaintOutlineAndDot();
    }

    void RectangleLed() const {
        // Full width and half the height: a box from 0 to 16 has y_ at 8 and gives a bar from 3.75
        // to 11.75.
        PaintBarLamp({box_.Left, (box_.Top + y_ - 0.5) / 2, box_.Right, (box_.Bottom + y_ - 0.5) / 2});
    }

    void RectangleLedVert() const {
        PaintBarLamp({(box_.Left + x_ - 0.5) / 2, box_.Top, (box_.Right + x_ - 0.5) / 2, box_.Bottom});
    }

private:
    static TRectF Shrunk(const TRectF& r, double by) { return {r.Left + by, r.Top + by, r.Right - by, r.Bottom - by}; }

    // With 32 for when_off, the amount added runs from 32 when off to 192 when on.
    TColor Highlight(int when_off) const { return ColorAdd(color_, Round(level_ * kHighlightGain) + when_off); }

    void PaintRing(double inner, double outer, TColor color, float alpha) const {
        // The centre passed here is half a pixel up and left of the one that the engine's shapes
        // use.
        target_.FillCircleAA(static_cast<float>(x_ - 0.5), static_cast<float>(y_ - 0.5), static_cast<float>(inner),
                             static_cast<float>(outer), ToPixel(color).Opaque(), alpha);
    }

    void FillBar(const TRectF& bar, TColor color, int alpha = kFullAlpha) const {
        target_.FillRectF(bar, ToPixel(color).Opaque(), alpha, TCoverageCurve::Medium);
    }

    // The engine's next shapes get no outline, and a fill that runs from the top left of `span` to its bottom right.
    void FillWithRamp(const TRectF& span, TColor first, TColor last) const {
        engine_.NoLine();
        target_.SetGradientColors(first, last);
        engine_.LinearGradient(span.Left, span.Top, span.Right, span.Bottom, TAggTarget::Fill);
    }

    void PaintLamp(double radius, double rim_radius) const {
        // The rim starts slightly inside the body's radius, and the body is painted over it, so no
        // gap can show between them.
        PaintRing(radius - kSeamOverlap, rim_radius, ColorAdd(color_, kRimShade), kRimAlpha);
        PaintRing(0, radius, ColorAdd(color_, kBodyShade), 1);
    }

    void PaintLampInSocket(double radius) const {
        PaintLamp(radius, socket_ + 0.5);
        PaintRing(socket_, edge_, clWhite, kHaloAlpha);
    }

    // False when the mark has no rim colour.
    bool PaintColoredRim() const {
        if (mark_.RimColor == clNone)
            return false;
        PaintRing(lamp_ + 0.1 - kSeamOverlap, socket_ + 0.5, mark_.RimColor, kRimAlpha);
        return true;
    }

    // Light that is caught at the top of the glass, and a face below it that brightens downwards.
    void PaintGloss(double radius) const {
        const TColor off = mark_.OffColor;
        // The weights give the brightness of the off colour, which is then added to it: a grey of
        // 64 becomes 128, while black stays black. This is the gloss of a mark that is off;
        // GlossColor takes over as the weight rises.
        const TColor dull = ColorAdd(off, Round(0.299 * off.R() + 0.587 * off.G() + 0.114 * off.B()));
        const TColor gloss = BlendColors(mark_.GlossColor, dull, weight_).Opaque();
        engine_.NoLine();
        target_.SetGradientColors(color_, gloss, 1.4f, TRampFlag::Exponential);
        engine_.EllipticGradient(x_, y_ + radius + 0.5, 2 * radius, 0, 1, TAggTarget::Fill);
        engine_.Ellipse(x_, y_, kGlossAspect * radius, radius);

        const double face = radius - kGlossInset;
        // Moving the centre down by drop and shortening the height by as much keeps the lower end
        // in place. With a face of 10, drop is 0.65, so the top sinks by 1.3 and leaves a strip of
        // the first gloss uncovered.
        const double drop = std::max(0.5, 0.065 * face);
        target_.SetGradientColors(color_, gloss, 0.1f);
        engine_.EllipticGradient(x_, y_ - face + 0.5, 2 * face, 0, 1.4, TAggTarget::Fill);
        engine_.Ellipse(x_, y_ + drop, kGlossAspect * face, face - drop);
    }

    // The upper half of a ring, fading out towards its ends.
    void PaintTopCrescent(double outer, TColor color) const {
        const double width = std::max(1.0, radius_ / 7);
        const double inner = outer - width;
        const double middle = outer - width / 2;
        // The fill reaches alpha 0 halfway between the top of the ring and the centre, before the
        // arcs end at y_.
        FillWithRamp({x_, y_ - middle, x_, y_ - middle / 2}, color, color.WithAlpha(0));
        engine_.ResetPath();
        engine_.MoveTo(x_ - outer, y_);
        engine_.ArcTo(outer, outer, 0, TAggArcSize::Small, TAggSweep::Positive, x_ + outer, y_);
        // The inner arc runs back against the outer one, so that the half disc inside it stays out
        // of the fill.
        engine_.MoveTo(x_ + inner, y_);
        engine_.ArcTo(inner, inner, 0, TAggArcSize::Small, TAggSweep::Negative, x_ - inner, y_);
        engine_.ClosePolygon();
        engine_.DrawPath(TAggDrawMode::Fill);
    }

    int FlatInset() const { return Round(0.8 * mark_.LineWidth); }
    // The box shrinks as the mark comes on, by up to FlatInset on each side.
    TRectF FlatBox() const { return Shrunk(box_, level_ * FlatInset()); }

    // Strokes the engine's path. The outline gives its colour up to the dot as that fades in.
    void PaintOutlineAndDot() const {
        const double size = std::min(box_.Width(), box_.Height());
        const double line = std::max(1.2, 0.1 * size);
        // The outline has a quarter of OffColor when off and all of it when on, so OnColor moves
        // from the outline to the dot.
        engine_.SetLineColor(BlendColors(mark_.OffColor, mark_.OnColor, Round(level_ * 192 + 64)).Opaque());
        engine_.SetStrokeBand(0, line);
        engine_.DrawPath(TAggDrawMode::Stroke);
        engine_.SetLineJoin(TAggLineJoin::Round);
        // Has to follow the stroke, which still needs the rotation of Flat; later shapes on this
        // engine must not inherit it.
        target_.ResetEngineTransform();

        // For a size of 20 and a LineWidth of 1, line is 2 and the inset 1, so the dot grows from
        // 3.2 to 4. Its alpha is the level, so it is absent when off.
        const double dot = (size - 5 * line - 2 * FlatInset()) * 0.5 * (0.8 + 0.2 * level_);
        PaintRing(0, dot + 0.5, mark_.OnColor, static_cast<float>(level_));
    }

    void PaintBarLamp(const TRectF& bar) const {
        FillBar(bar, ColorAdd(color_, kRimShade));
        FillBar(Shrunk(bar, mark_.LineWidth / 2), ColorAdd(color_, kBodyShade));
        const TRectF face = Shrunk(bar, mark_.LineWidth);
        const TColor highlight = Highlight(32);
        FillWithRamp(face, color_, highlight);
        engine_.Rectangle(face.Left, face.Top, face.Right, face.Bottom);
        // A second pass over the same face, from the highlight to clear. Both ends come out at the
        // highlight, and the middle about three quarters of the way to it.
        FillWithRamp(face, highlight, highlight.WithAlpha(0));
        engine_.Rectangle(face.Left, face.Top, face.Right, face.Bottom);
    }

    // Members are initialised in the order of declaration, and nearly all are computed from
    // earlier ones: engine_ from target_, color_ from weight_, socket_ from edge_. Reordering them
    // would read values that are not set yet.
    TDIB& target_;
    const TCheckMark& mark_;
    IAggEngine& engine_ = target_.GetVectorEngine();

    const TRectF box_ = ToRectF(mark_.Rect);
    const double x_ = (box_.Left + box_.Right) / 2;
    const double y_ = (box_.Top + box_.Bottom) / 2;

    // How far the mark is on: up to 1, and up to 256.
    const double level_ = static_cast<double>(mark_.Progress) / kFullFX;
    // Whole-number division twice over: kFullFX has to be a multiple of 256 for a full mark to
    // weigh exactly 256.
    const int weight_ = mark_.Progress / (kFullFX / 256);
    const TColor color_ = BlendColors(mark_.OnColor, mark_.OffColor, weight_).Opaque();

    // A round lamp sits in a dark socket, inside a halo that ends at the edge.
    const double radius_ = box_.Height() / 2;
    // For a height of 28 and a LineWidth of 1, radius_ is 14 and the rim would be 4, but is
    // limited to 3. That makes lamp_ 11, edge_ 14.5 and socket_ 12.75.
    const double rim_width_ = std::min<double>(std::max(2, Round(radius_ * 2 / 7)), 3 * mark_.LineWidth);
    const double lamp_ = radius_ - rim_width_;
    const double edge_ = radius_ + 0.5;
    const double socket_ = edge_ - std::max(1.5, rim_width_ / 2 + 0.25);
};

// In the order of TVectorCheckBoxCheckStyle.
constexpr std::array kMarkPainters{
    &TMarkPainter::RoundLed,     &TMarkPainter::RoundLed2,        &TMarkPainter::Flat,    &TMarkPainter::FlatRound,
    &TMarkPainter::RectangleLed, &TMarkPainter::RectangleLedVert, &TMarkPainter::Velutra, &TMarkPainter::RoundLed3,
};

}  // namespace

void PaintCheckMark(TVectorCheckBoxCheckStyle style, TDIB& target, const TCheckMark& mark) {
    // The style is used as an index, so it is checked against the table first. The painter keeps
    // references to target and mark, which is fine as it lives only for this call.
    if (style < kMarkPainters.size() && !mark.Rect.Empty())
        (TMarkPainter(target, mark).*kMarkPainters[style])();
}

}  // namespace zazodi
