#include "companions/fontcache/fonts/grid_fit.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace zazodi::fontcache {
namespace {

// In ems: how far an edge may fall short of a letter height or overshoot it, and the thickest stroke.
constexpr double kUndershoot = 0.012;
constexpr double kOvershoot = 0.025;
constexpr double kThickestStroke = 0.18;
// The steepest side that still belongs to a level edge.
constexpr double kLevelSlope = 0.25;
// Small letters read better a little too tall than too short.
constexpr double kLowercaseBias = 0.12;
constexpr double kCapitalBias = 0.1;
constexpr double kAscenderBias = 0.15;

// A level stretch of the outline, or the turning point of a curve.
struct Edge {
    double y;
    double left;
    double right;
    bool top;      // the ink lies below it
    double slope;  // of its most level side, which gave y
};

// A rising, piecewise linear map from designed heights to fitted ones.
class RowMap {
public:
    struct Pin {
        double from;
        double to;
    };

    // Adds both pins, unless one would fold the glyph over. Earlier pins thus have the priority.
    void Add(Pin low, Pin high) {
        if (!Allows(low) || !Allows(high))
            return;
        for (const Pin pin : {low, high})
            pins_.insert(std::ranges::upper_bound(pins_, pin.from, {}, &Pin::from), pin);
    }
    void Add(Pin pin) { Add(pin, pin); }

    double operator()(double y) const {
        if (pins_.empty())
            return y;
        const auto above = std::ranges::upper_bound(pins_, y, {}, &Pin::from);
        if (above == pins_.begin())
            return y + above->to - above->from;
        const Pin below = above[-1];
        if (above == pins_.end())
            return y + below.to - below.from;
        return std::lerp(below.to, above->to, (y - below.from) / (above->from - below.from));
    }

private:
    bool Allows(Pin pin) const {
        return std::ranges::all_of(
            pins_, [&](Pin other) { return other.to == pin.to || (other.from - pin.from) * (other.to - pin.to) > 0; });
    }

    std::vector<Pin> pins_;
};

void AddEdges(const Contour& contour, std::vector<Edge>& edges) {
    bool open = false;
    TPointF from = contour.back();
    for (const TPointF to : contour) {
        const double slope = std::abs((to.Y - from.Y) / (to.X - from.X));
        const Edge side{(from.Y + to.Y) / 2, std::min(from.X, to.X), std::max(from.X, to.X), to.X < from.X, slope};
        const bool level = slope <= kLevelSlope;
        if (level && open && edges.back().top == side.top) {
            Edge& edge = edges.back();
            const Edge flatter = slope < edge.slope ? side : edge;
            edge = {flatter.y, std::min(edge.left, side.left), std::max(edge.right, side.right), edge.top,
                    flatter.slope};
        } else if (level) {
            edges.push_back(side);
        }
        open = level;
        from = to;
    }
}

class Fitter {
public:
    Fitter(const Outline& outline, const LetterHeights& heights, double em) : em_(em) {
        const LetterHeights fitted = heights.Fitted();
        zones_ = {{0, 0},
                  {heights.lowercase, fitted.lowercase},
                  {heights.capital, fitted.capital},
                  {heights.ascender, fitted.ascender},
                  {heights.descender, fitted.descender}};
        for (const RowMap::Pin zone : zones_)
            by_zones_.Add(zone);
        for (const Contour& contour : outline)
            AddEdges(contour, edges_);
    }

    RowMap Fit(bool fit_strokes) const {
        RowMap map;
        for (const Edge& edge : edges_) {
            if (const auto row = ZoneRow(edge))
                map.Add({edge.y, *row});
        }
        if (fit_strokes) {
            PinStrokes(map, true);
            PinStrokes(map, false);
        }
        return map;
    }

private:
    // Where the edge belongs when it lies at one of the letter heights. Round letters overshoot only once that
    // comes to half a pixel.
    std::optional<double> ZoneRow(const Edge& edge) const {
        for (const RowMap::Pin zone : zones_) {
            const double overshoot = edge.top ? edge.y - zone.from : zone.from - edge.y;
            if (edge.top == (zone.from > 0) && overshoot >= -kUndershoot * em_ && overshoot <= kOvershoot * em_)
                return zone.to + std::round(edge.y - zone.from);
        }
        return std::nullopt;
    }

    const Edge* TopOfStroke(const Edge& bottom) const {
        const Edge* nearest = nullptr;
        for (const Edge& edge : edges_) {
            const bool facing = edge.top && edge.y > bottom.y && edge.left < bottom.right && edge.right > bottom.left;
            if (facing && edge.y - bottom.y <= kThickestStroke * em_ && (!nearest || edge.y < nearest->y))
                nearest = &edge;
        }
        return nearest;
    }

    // Either the strokes that touch a letter height, or those that lie freely between two.
    void PinStrokes(RowMap& map, bool at_zones) const {
        for (const Edge& bottom : edges_) {
            const Edge* top = bottom.top ? nullptr : TopOfStroke(bottom);
            if (!top)
                continue;
            const auto bottom_row = ZoneRow(bottom), top_row = ZoneRow(*top);
            if ((bottom_row || top_row) != at_zones)
                continue;
            // A hairline keeps to one row but stays lighter than it, so that light faces remain light.
            const double designed = top->y - bottom.y;
            const double thickness = designed < 1 ? (designed + 1) / 2 : std::round(designed);
            const double free_row = std::round(by_zones_((bottom.y + top->y) / 2) - std::ceil(thickness) / 2);
            const double low = bottom_row ? *bottom_row : top_row ? *top_row - thickness : free_row;
            map.Add({bottom.y, low}, {top->y, top_row.value_or(low + thickness)});
        }
    }

    double em_;
    std::vector<RowMap::Pin> zones_;
    RowMap by_zones_;
    std::vector<Edge> edges_;
};

}  // namespace

LetterHeights LetterHeights::Fitted() const {
    return {std::round(descender), std::round(lowercase + kLowercaseBias), std::round(capital + kCapitalBias),
            std::round(ascender + kAscenderBias)};
}

void FitToRows(Outline& outline, const LetterHeights& heights, double em, bool fit_strokes) {
    const RowMap map = Fitter(outline, heights, em).Fit(fit_strokes);
    MovePoints(outline, [&](TPointF p) { return TPointF{p.X, map(p.Y)}; });
}

}  // namespace zazodi::fontcache
