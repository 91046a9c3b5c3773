#pragma once

#include <cstddef>
#include <optional>

#include "controls/slider/vector_slider.h"
#include "graphics/dib.h"
#include "runtime/tools/color_math.h"

namespace zazodi {

// All that the painters of one slider need for one painting.
struct TSliderScene {
    const TVectorSlider& slider;
    const TSliderLayout& layout;
    TDIB& target;
    IAggEngine& engine;
    const TDispMetrics& metrics;

    float line;
    float thin_line;
    // Taken off positions along the travel, so that a thin line of even width lies on whole pixels too.
    float grid_offset;
    // From 0 at rest to 1 when pressed.
    float fx;

    // In the slider frame. The rail's painter leaves in these what the later painters must go by: a gauge's frame
    // counts as rail, and a carved slot lightens the dark colour and narrows the ruler.
    TRectF rail;
    TColor rail_color;
    TColor dark_color;
    TSliderSpan ruler_area;
    TRectF fill;
    TColor fill_color;
    // How far the fill's ends curve outwards, once it has been drawn.
    std::optional<double> fill_bulge;

    // The fill's colour as the marks, the ticks and the handle echo it.
    TColor accent_color;
    // In control coordinates: a handle is lit from above in either orientation.
    TRectF handle;
    float shadow_length;

    void Rectangle(const TRectF& r) const { engine.Rectangle(r.Left, r.Top, r.Right, r.Bottom); }
    void Rectangle(const TRectF& r, TColor color) const {
        engine.SetFillColor(color);
        Rectangle(r);
    }
    // Closes the current path and fills it.
    void FillPath() const {
        engine.ClosePolygon();
        engine.DrawPath(TAggDrawMode::Fill);
    }
    void StartPath(double x, double y) const {
        engine.ResetPath();
        engine.MoveTo(x, y);
    }
    void TracePolygon(std::initializer_list<TPointF> corners) const {
        engine.ResetPath();
        for (const TPointF corner : corners)
            engine.LineTo(corner.X, corner.Y);
    }
    // The bitmap's discs address a pixel by its middle.
    void FillDisc(TPointF centre, double radius, TColor color, double hole_radius = 0) const {
        target.FillCircleAA(static_cast<float>(centre.X - 0.5), static_cast<float>(centre.Y - 0.5),
                            static_cast<float>(hole_radius), static_cast<float>(radius + 0.5), ToPixel(color));
    }
};

// From back to front.
void PaintSliderRail(TSliderScene& scene);
void PaintSliderPauseMarks(const TSliderScene& scene);
void PaintSliderRuler(const TSliderScene& scene);
void PaintSliderHandle(const TSliderScene& scene);

inline TColor BlendTowardsPressed(TColor pressed, TColor resting, float fx) {
    return BlendColors(pressed, resting, Round(fx * kFullAlpha));
}

constexpr double MiddleX(const TRectF& r) {
    return (r.Left + r.Right) * 0.5;
}

constexpr TRectF GrownRectF(const TRectF& r, double dx, double dy) {
    return {r.Left - dx, r.Top - dy, r.Right + dx, r.Bottom + dy};
}

// A row of a table of styles.
template <typename Style, typename Subject>
struct TStylePainter {
    Style style;
    void (*paint)(Subject&);
};

// A style that the table lacks draws nothing.
template <typename Style, typename Subject, std::size_t Count>
void PaintStyle(const TStylePainter<Style, Subject> (&table)[Count], Style style,
                std::type_identity_t<Subject>& subject) {
    for (const auto& row : table) {
        if (row.style == style)
            row.paint(subject);
    }
}

}  // namespace zazodi
