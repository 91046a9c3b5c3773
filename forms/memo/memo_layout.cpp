#include "forms/memo/memo_layout.h"

#include <algorithm>
#include <cmath>

#include "base/numeric.h"
#include "graphics/fonts/quick_font.h"

namespace zazodi {
namespace {

// The font takes no notice of it, whereas a zero would end the text.
constexpr wchar_t kHiddenCharacter = 1;

std::wstring ForFont(std::wstring_view shown) {
    std::wstring text(shown);
    std::ranges::replace(text, L'\0', kHiddenCharacter);
    return text;
}

int RoundUp(double length) {
    return Round(std::ceil(length));
}

}  // namespace

TMemoLayout::TMemoLayout(const TQuickFont& font, TDisplayText text, const TMemoLayoutParams& params)
    : text_(std::move(text)), params_(params) {
    // The final CR gives the position behind the text a character, and an empty last line a place.
    const std::wstring measured = ForFont(Shown()) + L'\r';
    const bool aligned = (params.Flags & QFL_HorizontalMask) != QFL_Left;
    Measure(font, measured, params.Area.Width());
    if ((params.Wraps() || aligned) && !params.SingleLine() && Bottom() > params.Area.Bottom)
        Measure(font, measured, params.Area.Width() - params.ScrollerWidth);
    // Nothing could scroll to what is aligned out of the left side.
    if (aligned && !params.Wraps() && WidestLine() > rect_.Width())
        Measure(font, measured, std::ceil(WidestLine()));
}

void TMemoLayout::Measure(const TQuickFont& font, const std::wstring& text, double width) {
    rect_ = ToRectF(params_.Area);
    rect_.Right = rect_.Left + width;
    chars_.assign(text.size() + 1, {});
    TRectF box = rect_;
    font.GetCharPositions(text, chars_, box, params_.Flags | QFL_Bounds);
    chars_.pop_back();

    box_bottom_ = RoundUp(box.Bottom);
    right_ = RoundUp(std::ranges::max(chars_, {}, &TQFCharPos::Right).Right);
    IndexLines();
}

void TMemoLayout::IndexLines() {
    const int length = static_cast<int>(chars_.size());
    // A single line is as high as the area, in the middle of which the font has set its text.
    if (params_.SingleLine()) {
        lines_ = {{0, length, static_cast<float>(params_.Area.Top)}};
        return;
    }
    lines_.clear();
    for (int i = 0; i < length; ++i) {
        if (lines_.empty() || chars_[i].Y > lines_.back().Top)
            lines_.push_back({i, i, chars_[i].Y});
        ++lines_.back().End;
    }
}

double TMemoLayout::WidestLine() const {
    double widest = 0;
    for (const TLine& line : lines_)
        widest = std::max<double>(widest, chars_[line.End - 1].Right - chars_[line.Start].Left);
    return widest;
}

int TMemoLayout::Bottom() const {
    return RoundUp(lines_.back().Top) + params_.LineHeight;
}

const TMemoLayout::TLine& TMemoLayout::LineAt(double y) const {
    return std::ranges::upper_bound(lines_.begin() + 1, lines_.end(), y, {}, &TLine::Top)[-1];
}

std::span<const TMemoLayout::TLine> TMemoLayout::LinesBetween(int top, int bottom) const {
    return {&LineAt(top), &LineAt(std::max(top, bottom)) + 1};
}

TPointF TMemoLayout::PointOf(int pos) const {
    const int index = text_.ToShown(pos);
    const TLine& line = std::ranges::upper_bound(lines_, index, {}, &TLine::Start)[-1];
    // Blanks may hang far over the end of a wrapped line.
    const double x = chars_[index].Left;
    return {params_.Wraps() ? std::min(x, rect_.Right) : x, line.Top};
}

int TMemoLayout::PositionAt(TPointF point) const {
    const TLine& line = LineAt(point.Y);
    // Behind the line's last character, the caret would show in the next line.
    int index = line.End - 1;
    while (index > line.Start && (chars_[index - 1].Left + chars_[index - 1].Right) / 2 >= point.X)
        --index;
    return text_.ToText(index);
}

std::vector<TRectF> TMemoLayout::RangeRects(TTextRange range, int top, int bottom) const {
    std::vector<TRectF> rects;
    for (const TLine& line : LinesBetween(top, bottom)) {
        const TTextRange piece{std::max(text_.ToShown(range.Start), line.Start),
                               std::min(text_.ToShown(range.End), line.End)};
        if (!piece.Empty()) {
            const double line_bottom = static_cast<double>(line.Top) + params_.LineHeight;
            rects.push_back({chars_[piece.Start].Left, line.Top, chars_[piece.End - 1].Right, line_bottom});
        }
    }
    return rects;
}

TTextRun TMemoLayout::RunBetween(int top, int bottom) const {
    // One line more, since the font would take the last for the end of its paragraph and not spread it.
    const std::span<const TLine> lines = LinesBetween(top, bottom + params_.LineHeight);
    const TTextRange range{lines.front().Start, lines.back().End};
    return {ForFont(std::wstring_view(Shown()).substr(range.Start, range.Length())),
            {rect_.Left, lines.front().Top, rect_.Right, static_cast<double>(lines.back().Top) + params_.LineHeight}};
}

}  // namespace zazodi
