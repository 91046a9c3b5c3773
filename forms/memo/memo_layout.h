#pragma once

#include <span>
#include <vector>

#include "companions/abi/font_cache.h"
#include "forms/memo/display_text.h"
#include "forms/memo/memo_strings.h"

namespace zazodi {

class TQuickFont;

struct TMemoLayoutParams {
    // The view less the margins. The text starts at its top left corner, and may outgrow it.
    TRect Area;
    TQFFlags Flags = 0;
    int LineHeight = 1;
    // What the lines give up of the area's width when they overflow its height.
    int ScrollerWidth = 0;

    bool Wraps() const { return (Flags & (QFL_WordBreak | QFL_CharBreak)) != 0; }
    bool SingleLine() const { return (Flags & QFL_VerticalMask) == QFL_VCenter; }
};

// Some whole lines, and the rectangle in which the font sets them as it did among the others.
struct TTextRun {
    std::wstring Text;
    TRectF Rect;
};

// Where each character of a memo lies while nothing is scrolled. Positions are those of the stored text, and any
// value will do. An index of the lines lets painting and hit tests look at the few that matter.
class TMemoLayout {
public:
    // Of no text.
    TMemoLayout() = default;
    TMemoLayout(const TQuickFont& font, TDisplayText text, const TMemoLayoutParams& params);

    const TMemoLayoutParams& Params() const { return params_; }
    const std::wstring& Shown() const { return text_.Shown(); }
    int LineCount() const { return static_cast<int>(lines_.size()); }
    // The rightmost edge of a character, and the bottom of the last line.
    int Right() const { return right_; }
    int Bottom() const;
    // Where the font's own box of the text ends.
    int BoxBottom() const { return box_bottom_; }

    // The top of a caret at the position.
    TPointF PointOf(int pos) const;
    int PositionAt(TPointF point) const;

    // These two cover at least the lines that lie between `top` and `bottom`.
    std::vector<TRectF> RangeRects(TTextRange range, int top, int bottom) const;
    TTextRun RunBetween(int top, int bottom) const;

private:
    // `End` is where the next line starts, so the last character is a CR unless the line was wrapped.
    struct TLine {
        int Start;
        int End;
        float Top;
    };

    void Measure(const TQuickFont& font, const std::wstring& text, double width);
    void IndexLines();
    double WidestLine() const;
    const TLine& LineAt(double y) const;
    std::span<const TLine> LinesBetween(int top, int bottom) const;

    TDisplayText text_;
    TMemoLayoutParams params_;
    TRectF rect_;
    std::vector<TQFCharPos> chars_{TQFCharPos{}};
    std::vector<TLine> lines_{TLine{0, 1, 0}};
    int right_ = 0;
    int box_bottom_ = 0;
};

}  // namespace zazodi
