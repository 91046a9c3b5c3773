#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "companions/fontcache/fonts/text_lines.h"

namespace zazodi::fontcache {

// A request's text, placed in its rectangle. Drawing, bounds and character positions all come from here.
class TextLayout {
public:
    TextLayout(ScaledFont& font, const TQFRequest& request);

    std::span<const Line> Lines() const { return lines_; }
    // Where the cell's glyph is drawn from.
    TPointF Pen(const Line& line, const Cell& cell) const;
    TRectF Underline(const Line& line, const Cell& cell) const;

    // The box that the request's flags ask for.
    TRectF Bounds() const;
    void GetPositions(TQFCharPos* positions) const;

private:
    bool Has(TQFFlags any) const { return (request_.Flags & any) != 0; }
    double AlignedX(const Line& line) const;
    double AlignedTop() const;
    void StackLines(double top);
    TRectF LineBox() const;
    std::optional<TRectF> InkBox() const;

    const ScaledFont& font_;
    const TQFRequest& request_;
    std::wstring_view text_;
    double pitch_;
    std::vector<Line> lines_;
};

}  // namespace zazodi::fontcache
