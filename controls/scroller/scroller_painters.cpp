/*
 * Draws the scroller's background and the marks on its knob and arrows into a TDIB. The background
 * painter is looked up by style in a table, while the bar, grip and arrow painters each take the
 * button they draw on. They keep no state between calls: geometry, colours and options are read
 * from a const scroller, so its layout has to be up to date before painting. The bar and the
 * arrows share one rule for their colour, which blends with the hover level, whereas the grip uses
 * the button's own shades.
 */
#include "controls/scroller/scroller_painters.h"

#include <algorithm>
#include <numbers>

#include "controls/core/control_tools.h"
#include "controls/frames/arrow_glyph.h"
#include "controls/frames/vector_frame.h"
#include "controls/scroller/scroller_buttons.h"
#include "framework/drawing/colors.h"
#include "framework/drawing/font.h"
#include "graphics/dib_scopes.h"
#include "graphics/fonts/quick_font.h"

namespace zazodi {
namespace {

constexpr TPixel kBlack = ToPixel(clBlack).Opaque();

TPixel OpaquePixel(TColor color) {
    return ToPixel(color).Opaque();
}

// --- Backgrounds

TColor TrackColor(const TQuickScroller& scroller) {
    constexpr float kHoveredShade = -0.5f;
    return scroller.Hovered() ? ShadeColor(scroller.ColorShades(), kHoveredShade) : scroller.ColorShades().Dark;
}

void PaintPatternedStretch(TDIB& dib, const TQuickScroller& scroller, int start, int end) {
    // In 256ths of the track's colour.
    constexpr int kLight = 271, kDark = 242, kMiddle = 253, kRim = 220;
    constexpr int kEndAlpha = 80, kSideAlpha = 132;
    // Happens when the knob touches an arrow or the end of the track.
    if (start >= end)
        return;
    const int line = scroller.Metrics().LineWidth;
    const auto tone = [track = TrackColor(scroller)](int factor) { return OpaquePixel(ColorScaleRGB(track, factor)); };
    // Narrowed by a line on both long sides, so the frame around the whole track stays visible.
    const auto stretch = [&](int from, int to) {
        return scroller.IsVertical() ? scroller.Span(from, to).Grown(-line, 0)
                                     : scroller.Span(from, to).Grown(0, -line);
    };
    const TRect area = stretch(start, end);
    const TPoint anchor{dib.DitherX(), dib.DitherY()};
    // Ties the pattern to the start of the stretch instead of the DIB. Beyond the knob that start
    // is the knob's far edge, so the pattern there shifts as the knob moves. The old origin is put
    // back for whoever draws next.
    dib.SetDitherOrigin(area.Left, area.Top);
    dib.FillPattern(area, tone(kLight), tone(kDark), tone(kMiddle),
                    scroller.Metrics().IntScale > 1 ? TFillPattern::Diagonal : TFillPattern::Checker);
    dib.SetDitherOrigin(anchor.X, anchor.Y);

    dib.FillRect(stretch(start, start + 1), tone(kRim), kEndAlpha);
    dib.FillRect(stretch(end - 1, end), tone(kRim), kEndAlpha);
    // The frame is lengthened by a line past both ends and then clipped to the area, so only its
    // two long sides appear. The ends have already had their rims.
    const ScopedClip sides(dib, area);
    dib.FrameRect(scroller.IsVertical() ? area.Grown(0, line) : area.Grown(line, 0), tone(kRim), kSideAlpha, line);
}

void PaintPatternedTrack(TDIB& dib, const TQuickScroller& scroller) {
    const int line = scroller.Metrics().LineWidth;
    const TRect content = scroller.GetContentRect();
    // Without arrows the content reaches the scroller's edges, and these limits keep the pattern
    // off the frame: 1 to 199 for a length of 200 and a line of 1. With arrows of 17 they change
    // nothing, and the stretch is 17 to 183.
    const int start = std::max(scroller.Along(content.TopLeft()), line);
    const int end = std::min(scroller.Along(content.BottomRight()), scroller.AxisLength() - line);
    dib.FrameAndFill(scroller.ClientRect(), kBlack, OpaquePixel(TrackColor(scroller)), kFullAlpha, line);
    // A hidden knob still has a place in the geometry, which would leave a gap in the track if it
    // were used.
    if (!scroller.Knob()->Visible()) {
        PaintPatternedStretch(dib, scroller, start, end);
        return;
    }
    const TScrollerGeometry& geometry = scroller.Geometry();
    PaintPatternedStretch(dib, scroller, start, geometry.KnobLeft);
    PaintPatternedStretch(dib, scroller, geometry.KnobLeft + geometry.KnobWidth, end);
}

float PageDotRadius(const TQuickScroller& scroller) {
    constexpr float kShareOfPage = 0.3f;
    constexpr float kClearance = 1.2f;  // in lines
    const auto page = static_cast<float>(scroller.Geometry().PageWidth);
    // A page of 17 with a line of 1 gives 5.1 - 1.2 = 3.9. The floor of 1 keeps the dots of very
    // thin scrollers from vanishing.
    return std::max(1.0f, page * kShareOfPage - kClearance * scroller.Metrics().LineWidthF);
}

void PaintPageDots(TDIB& dib, const TQuickScroller& scroller) {
    constexpr float kDotAlpha = 0.21875f;
    const int line = scroller.Metrics().LineWidth;
    for (int page = 0; page < scroller.PageCount(); ++page) {
        // Where the knob rests for this page.
        const int left = scroller.ValueToPixel(page * scroller.PageSize()) - line;
        const TRect cell = scroller.Span(left, left + scroller.Geometry().PageWidth);
        // Subtracting 1 gives the middle in pixel centres: a cell from 10 to 27 covers pixels 10
        // to 26, whose middle is 18.
        dib.FillCircleAA(static_cast<float>(cell.Left + cell.Right - 1) / 2,
                         static_cast<float>(cell.Top + cell.Bottom - 1) / 2, 0, PageDotRadius(scroller) + 0.5f, kBlack,
                         kDotAlpha);
    }
}

template <int FillAlpha>
void PaintSimpleTrack(TDIB& dib, const TQuickScroller& scroller) {
    // An alpha of 0 drops the frame along with the fill, leaving just the page dots, if there are
    // any.
    if constexpr (FillAlpha > 0) {
        dib.FillRect(scroller.ClientRect(), OpaquePixel(scroller.ColorShades().Base), FillAlpha);
        if (scroller.BorderStyle() == bsBlack)
            dib.FrameRect(scroller.ClientRect(), kBlack, kFullAlpha, scroller.Metrics().LineWidth);
    }
    if (scroller.Options().Has(nbPages))
        PaintPageDots(dib, scroller);
}

void PaintBoxedTrack(TDIB& dib, const TQuickScroller& scroller) {
    constexpr float kFrameShade = -1.2f;
    const TColorShades& shades = scroller.ColorShades();
    const TPixel frame = scroller.BorderStyle() == bsBlack ? kBlack : OpaquePixel(ShadeColor(shades, kFrameShade));
    dib.FrameAndFill(scroller.ClientRect(), frame, OpaquePixel(shades.Base), kFullAlpha, scroller.Metrics().LineWidth);
}

void PaintVectorTrack(TDIB& dib, const TQuickScroller& scroller) {
    // One painter serves three styles, which differ only in ScrollerEndCorner. StyleButtons gives
    // the outer corners of the arrows the same shape, so both outlines agree at the ends.
    TBtnFrameParams frame{.Color = TrackColor(scroller),
                          .Color2 = GetParentBackColor(&scroller),
                          .Rect = ToFrameRect(scroller.ClientRect()),
                          .Corners = UniformCorners(ScrollerEndCorner(scroller)),
                          .Style = FS_SoberPlain,
                          .BorderStyleEx = BorderStyleToEx(bsMiterSingle),
                          .Metrics = &scroller.Metrics()};
    PaintVectorFrame(frame, dib);
}

// By TQuickScrollerStyle.
constexpr void (*kBackgroundPainters[])(TDIB&, const TQuickScroller&) = {
    PaintPatternedTrack,           // ssDefault
    PaintSimpleTrack<224>,         // ssSimple
    PaintSimpleTrack<kFullAlpha>,  // ssSimpleOpaque
    PaintSimpleTrack<0>,           // ssSimpleTransparent
    PaintVectorTrack,              // ssSober
    PaintBoxedTrack,               // ssSoberOpaque
    PaintVectorTrack,              // ssArrowEnds
    PaintVectorTrack,              // ssRoundedEnds
};

// --- Marks on the buttons

TColor FontColor(const TQuickScroller& scroller) {
    // kOwnerFontColor is a marker, not a colour to paint with; it defers to the scroller's
    // ordinary font.
    const TColor own = scroller.QuickFont()->Color();
    return ColorToRGB(own == kOwnerFontColor ? scroller.Font().Color() : own).Opaque();
}

// Stands out from `ground`, and turns into the font's colour as the button is hovered.
TColor LineColor(TColor ground, const TQuickScroller& scroller, const TQuickBtn& button) {
    constexpr int kMiddleLuma = 128;
    constexpr int kLeastShift = 48;
    const int luma = GetLuma(ground);
    // Light grounds get a darker mark and dark grounds a lighter one. A luma of 200 shifts by
    // -100, one of 40 by 48 + 10 = 58. The fixed part keeps the mark visible on black, where a
    // pure share would be zero.
    const TColor resting = ColorAdd(ground, luma >= kMiddleLuma ? -luma / 2 : kLeastShift + luma / 4);
    return BlendColors(FontColor(scroller), resting, Round(button.GetFXLevel() * 256)).Opaque();
}

TColor MarkColor(const TQuickScroller& scroller, const TQuickBtn& button) {
    if (button.Style() == FS_TeskFlat2)
        return FontColor(scroller);
    // A frameless button lets the scroller show through, so the contrast is taken against the
    // scroller's colour instead of the button's.
    const bool frameless = button.Style() == FS_VectorTransparent;
    return LineColor(frameless ? scroller.ColorShades().Base : button.Shades().Base, scroller, button);
}

float BarInset(const TQuickScroller& scroller) {
    constexpr float kLeastInset = 2;
    constexpr float kInsetShare = 0.41f;
    constexpr float kLeastBar = 2.5f;
    const TDispMetrics& metrics = scroller.Metrics();
    const auto thickness = static_cast<float>(scroller.Thickness());
    // Makes the bar exactly as thick as a page dot, so that the knob matches the dots of the other
    // pages.
    if (scroller.Options().Has(nbPages))
        return thickness / 2 - PageDotRadius(scroller);
    // At scale 1 a thickness of 17 gives an inset of 6.97 and a bar about 3 wide. At 10 the limit
    // for the least bar takes over, with an inset of 3.75 and a bar of 2.5. The least inset wins
    // over both: at 5 it is 2, which leaves a bar of 1.
    return std::max(metrics.ScaleFloat(kLeastInset),
                    std::min(kInsetShare * thickness, (thickness - metrics.ScaleFloat(kLeastBar)) / 2));
}

}  // namespace

// The shape of the scroller's two outer ends, shared by the vector track and the arrow buttons.
TBtnCornerStyle ScrollerEndCorner(const TQuickScroller& scroller) {
    if (scroller.Style() == ssArrowEnds)
        return scroller.IsVertical() ? BC_Arrow_Out_V : BC_Arrow_Out_H;
    if (scroller.Style() == ssRoundedEnds)
        return scroller.IsVertical() ? BC_Rounded_Full_V : BC_Rounded_Full_H;
    return BC_Square;
}

void PaintScrollerBackground(TDIB& dib, const TQuickScroller& scroller) {
    // The table is indexed by the enumerator's value, so its order has to match
    // TQuickScrollerStyle, and a new style needs an entry of its own to keep this read within
    // bounds.
    kBackgroundPainters[scroller.Style()](dib, scroller);
}

void PaintKnobBar(TDIB& dib, const TQuickScroller& scroller, const TQuickBtn& knob) {
    const double across = BarInset(scroller);
    // On pages both insets are equal, so the bar of a square knob becomes a circle. Elsewhere the
    // bar runs along the knob to within a line of its ends.
    const double along = scroller.Options().Has(nbPages) ? across : scroller.Metrics().LineWidth;
    const TPointF inset = scroller.IsVertical() ? TPointF{across, along} : TPointF{along, across};
    const TRectF bar{inset.X, inset.Y, knob.Width() - inset.X, knob.Height() - inset.Y};
    // A thickness of 3 with an inset of 2 gives a width of -1, so there is nothing to draw.
    if (bar.Width() <= 0 || bar.Height() <= 0)
        return;
    IAggEngine& engine = dib.GetVectorEngine();
    engine.NoLine();
    engine.SetFillColor(MarkColor(scroller, knob));
    engine.RoundedRect(bar.Left, bar.Top, bar.Right, bar.Bottom, std::min(bar.Width(), bar.Height()) / 2);
}

void PaintKnobGrip(TDIB& dib, const TQuickScroller& scroller, const TQuickBtn& knob) {
    constexpr int kGrooves = 3;
    constexpr int kPitch = 3;         // in lines
    constexpr double kMargin = 0.28;  // of the thickness, on each side
    constexpr int kSoftAlpha = 176;
    const int line = scroller.Metrics().LineWidth;
    const int length = scroller.Along({knob.Width(), knob.Height()});
    // Three grooves at a pitch of 3 lines, less the gap after the last one: 8 lines. With two
    // pitches of free space added, a knob shorter than 14 lines gets no grip.
    const int grip_length = (kGrooves * kPitch - 1) * line;
    if (length < grip_length + 2 * kPitch * line)
        return;
    const double margin = kMargin * scroller.Thickness();
    const TPoint shift = knob.GetPressedOffset();
    const auto stroke = [&](int start, TColor color) {
        // The scroller's Span also fits the knob's own coordinates, because the knob fills the
        // whole thickness.
        const TRectF r = ToRectF(scroller.Span(start, start + line).Moved(shift));
        const TRectF mark = scroller.IsVertical() ? TRectF{r.Left + margin, r.Top, r.Right - margin, r.Bottom}
                                                  : TRectF{r.Left, r.Top + margin, r.Right, r.Bottom - margin};
        // The flat style gets whole pixels at full strength, the others a translucent stroke with
        // fractional ends.
        if (knob.Style() == FS_TeskFlat2)
            dib.FillRect({Round(mark.Left), Round(mark.Top), Round(mark.Right), Round(mark.Bottom)},
                         OpaquePixel(color));
        else
            dib.FillRectF(mark, OpaquePixel(color), kSoftAlpha);
    };
    for (int groove = 0; groove < kGrooves; ++groove) {
        // Centres the grip: on a knob of 22 with a line of 1 the grooves start at 7, 10 and 13,
        // and the last light line ends at 15, leaving 7 on both sides. Each groove is a dark line
        // followed by a light one.
        const int start = (length - grip_length) / 2 + groove * kPitch * line;
        stroke(start, knob.Shades().Dark);
        stroke(start + line, knob.Shades().Light);
    }
}

void PaintScrollerArrow(TDIB& dib, const TQuickScroller& scroller, const TQuickScrollerBtn& arrow) {
    constexpr float kPi = std::numbers::pi_v<float>;
    // By the arrow's Tag: left, right, up, down.
    constexpr float kAngles[] = {kPi, 0, kPi / 2, 3 * kPi / 2};
    constexpr float kCentreShare = 0.95f;
    constexpr float kLeastSize = 6;
    constexpr float kLeastStroke = 1.1f, kStrokeShare = 0.15f, kPressedStroke = 1.25f;
    constexpr float kGlintAlpha = 64;

    const float hover = arrow.GetFXLevel();
    const float half_length = static_cast<float>(scroller.Along({arrow.Width(), arrow.Height()})) / 2;
    // Moves the glyph towards the scroller's end, by a twentieth of half the length plus up to one
    // pixel as the hover level rises. For a length of 17 that is 0.425 at rest and 1.425 when
    // fully hovered; the first arrow moves the opposite way.
    const float outwards = (half_length * (1 - kCentreShare) + hover) * (arrow.Index() == 0 ? -1.0f : 1.0f);
    const TPoint shift = arrow.GetPressedOffset();
    const float x = static_cast<float>(arrow.Width() - 1 + 2 * shift.X) / 2 + (scroller.IsVertical() ? 0 : outwards);
    const float y = static_cast<float>(arrow.Height() - 1 + 2 * shift.Y) / 2 + (scroller.IsVertical() ? outwards : 0);
    const float size = std::max(scroller.Metrics().ScaleFloat(kLeastSize),
                                static_cast<float>(std::min(arrow.Width(), arrow.Height())) / 3);
    // For a size of 6 the share is 0.9, so the least stroke of 1.1 applies. Pressing makes it
    // 1.375, and full hover on top of that about 1.72.
    const float stroke =
        std::max(kLeastStroke, kStrokeShare * size) * (arrow.Down() ? kPressedStroke : 1) * (1 + hover / 4);
    const bool outlined = arrow.Style() != FS_TeskFlat2;
    const auto draw = [&](float centre_y, TColor color) {
        DrawArrowGlyph(dib, x, centre_y, size, 1, outlined ? stroke : 0, kAngles[arrow.Tag], ToPixel(color),
                       TArrowFlags{}.With(TArrowFlag::Outline, outlined));
    };
    if (arrow.Style() == FS_Sober && scroller.Metrics().LineWidth > 1)
        draw(y + 1, clWhite.WithAlpha(Round(kGlintAlpha * hover)));
    draw(y, MarkColor(scroller, arrow));
}

}  // namespace zazodi
