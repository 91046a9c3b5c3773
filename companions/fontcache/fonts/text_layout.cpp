/*
 * Puts the lines that ComposeLines makes into the request's rectangle and answers where
 * characters, underlines and boxes lie. The constructor composes the lines, aligns each one
 * sideways and then stacks them; the public methods only read the places this leaves in lines_.
 * Drawing, bounds and character positions agree because they share those places. The layout holds
 * references to the font and the request and a view of the text, so these must outlive it.
 */
#include "companions/fontcache/fonts/text_layout.h"

#include <algorithm>
#include <cmath>

namespace zazodi::fontcache {
namespace {

constexpr double kUnderlineThickness = 1.0 / 14;  // in ems; its gap to the baseline is the same

TRectF Union(const TRectF& a, const TRectF& b) {
    return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right), std::max(a.Bottom, b.Bottom)};
}

}  // namespace

TextLayout::TextLayout(ScaledFont& font, const TQFRequest& request)
    : font_(font),
      request_(request),
      text_(request.Text ? request.Text : L""),
      pitch_(std::nearbyint(font.Metrics().LineHeight * request.YSpacing)),
      lines_(ComposeLines(font, text_, request)) {
    for (Line& line : lines_)
        line.x = AlignedX(line);
    // The block is stacked from 0 first, because centring it needs its boxes.
    StackLines(0);
    // Only the top is snapped. pitch_ is a whole number, so every later line keeps the same
    // fraction of a pixel as the first.
    StackLines(font.SnapY(AlignedTop()));
}

double TextLayout::AlignedX(const Line& line) const {
    // Blanks at the end count only when editing, and only where the paragraph ends. Otherwise they
    // hang outside the aligned width.
    const std::size_t count = Has(QFL_Editing) && line.ends_paragraph ? line.cells.size() : line.InkedCount();
    const double width = count > 0 ? line.cells[count - 1].Right() : 0;
    const bool keep_inside = Has(QFL_KeepInside) && count > 0;
    switch (request_.Flags & QFL_HorizontalMask) {
    case QFL_HCenter:
        return (request_.Left + request_.Right - width) / 2;
    case QFL_Right: {
        const double overhang =
            keep_inside ? line.cells[count - 1].x + line.cells[count - 1].glyph.ink.Right - width : 0;
        // Ink beyond the last advance pulls the line back by whole pixels: with Right 100, width
        // 30 and an overhang of 1.2, the line starts at 100 - 30 - 2 = 68.
        return request_.Right - width - std::ceil(std::max(overhang, 0.0));
    }
    default:
        return request_.Left + (keep_inside ? std::ceil(std::max(-line.cells[0].glyph.ink.Left, 0.0)) : 0);
    }
}

double TextLayout::AlignedTop() const {
    const TQFMetrics& metrics = font_.Metrics();
    const auto centring = [this](double top, double bottom) {
        return (request_.Top + request_.Bottom - top - bottom) / 2;
    };
    const TRectF lines = LineBox();
    switch (request_.Flags & QFL_VerticalMask) {
    case QFL_Baseline:
        return request_.Top - metrics.Ascent;
    case QFL_Bottom:
        return request_.Bottom - lines.Bottom;
    case QFL_VCenter:
        return centring(lines.Top, lines.Bottom);
    case QFL_VCenterUpper:
        // Runs from the top of the first line's capitals to the last baseline, so descenders do
        // not count.
        return centring(metrics.Ascent - metrics.CapHeight, lines_.back().top + metrics.Ascent);
    case QFL_VCenterGlyph: {
        const TRectF ink = InkBox().value_or(lines);
        return centring(ink.Top, ink.Bottom);
    }
    default:
        return request_.Top;
    }
}

void TextLayout::StackLines(double top) {
    for (Line& line : lines_) {
        line.top = top;
        top += pitch_;
    }
}

TPointF TextLayout::Pen(const Line& line, const Cell& cell) const {
    return {font_.SnapX(line.x + cell.x), line.top + font_.Metrics().Ascent};
}

TRectF TextLayout::Underline(const Line& line, const Cell& cell) const {
    const double thickness = std::max(std::round(font_.Params().Height * kUnderlineThickness), 1.0);
    const TPointF pen = Pen(line, cell);
    // The gap equals the thickness: 2 for a Height of 28, 1 for 12. All edges are whole, so the
    // painter's casts to int lose nothing.
    const double top = std::floor(pen.Y) + thickness;
    return {std::floor(pen.X + 0.5), top, std::floor(pen.X + cell.glyph.advance + 0.5), top + thickness};
}

TRectF TextLayout::LineBox() const {
    const auto box_of = [this](const Line& line) {
        const double width = line.ends_paragraph ? line.Width() : line.InkedWidth();
        return TRectF{line.x, line.top, line.x + width, line.top + font_.Metrics().LineHeight};
    };
    TRectF box = box_of(lines_.front());
    for (const Line& line : lines_)
        box = Union(box, box_of(line));
    return box;
}

std::optional<TRectF> TextLayout::InkBox() const {
    std::optional<TRectF> box;
    const auto add = [&](const TRectF& part) { box = Union(box.value_or(part), part); };
    const int reach = font_.Renderer(Has(QFL_GlowPass)).Reach();
    for (const Line& line : lines_) {
        for (const Cell& cell : line.cells) {
            const TPointF pen = Pen(line, cell);
            if (const TRectF& ink = cell.glyph.ink; ink.Width() > 0)
                add({pen.X + ink.Left - reach, pen.Y + ink.Top - reach, pen.X + ink.Right + reach,
                     pen.Y + ink.Bottom + reach});
            if (cell.underlined)
                add(Underline(line, cell));
        }
    }
    return box;
}

TRectF TextLayout::Bounds() const {
    const TRectF lines = LineBox();
    if (!Has(QFL_InkBounds))
        return lines;
    // Without ink, an empty box at the corner of the lines stands in, which leaves the union below
    // unchanged.
    const TRectF ink = InkBox().value_or(TRectF{lines.Left, lines.Top, lines.Left, lines.Top});
    return Has(QFL_Bounds) ? Union(lines, ink) : ink;
}

// Writes one entry for each character of the text and one for its end, so `positions` needs room
// for text_.size() + 1.
void TextLayout::GetPositions(TQFCharPos* positions) const {
    const auto position = [](const Line& line, double left, double right) {
        return TQFCharPos{static_cast<float>(line.x + left), static_cast<float>(line.x + right),
                          static_cast<float>(line.top)};
    };
    std::size_t next = 0;
    for (const Line& line : lines_) {
        for (std::size_t i = 0; i < line.cells.size(); ++i) {
            const Cell& cell = line.cells[i];
            if (cell.source == Cell::kInserted)
                continue;
            // Characters without a cell, such as a prefix mark or those cut for an ellipsis, get
            // zero width where the next cell starts. In "&File" entry 0 lies at the left edge of
            // the F.
            while (next < cell.source)
                positions[next++] = position(line, cell.x, cell.x);
            // Each character reaches to the next, so that a selection has no gaps.
            positions[next++] = position(line, cell.x, i + 1 < line.cells.size() ? line.cells[i + 1].x : cell.Right());
        }
        while (next < line.end)
            positions[next++] = position(line, line.Width(), line.Width());
    }

    const Line& last = lines_.back();
    // A final line break has no line of its own in lines_, so the end goes one pitch lower, where
    // an empty line would be aligned.
    if (!text_.empty() && IsLineBreak(text_.back()))
        positions[next] = position({.x = AlignedX({}), .top = last.top + pitch_}, 0, 0);
    else
        positions[next] = position(last, last.Width(), last.Width());
}

}  // namespace zazodi::fontcache
