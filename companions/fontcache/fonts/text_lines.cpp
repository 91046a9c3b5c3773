/*
 * Turns a text into lines of measured cells, with each x counted from the start of its line.
 * Compose splits the text at line breaks, ReadCells drops what is not shown, and AddParagraph
 * takes as many cells for each line as FillLine allows. Lines that are still too wide are then
 * shortened around an ellipsis, and slack is spread last. Each cell keeps its index in the text,
 * so that positions can be traced back after characters have been dropped.
 */
#include "companions/fontcache/fonts/text_lines.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace zazodi::fontcache {
namespace {

constexpr wchar_t kEllipsis = 0x2026;
constexpr double kTabStop = 2;  // in ems
// A text always fits the width that was measured for it, whatever rounding that went through.
constexpr double kFitTolerance = 1.0 / 64;

// The second half of a surrogate pair is hidden, so that the pair shows as one missing glyph.
bool IsHidden(wchar_t c) {
    return (c < L' ' && c != L'\t') || IsMarkGlyph(c) || IS_LOW_SURROGATE(c);
}

class Composer {
public:
    // room_ includes the tolerance and decides what fits; Spread uses the bare width, so it does
    // not stretch a line into the tolerance.
    Composer(ScaledFont& font, const TQFRequest& request)
        : font_(font), request_(request), room_(request.Rect().Width() + kFitTolerance) {}

    std::vector<Line> Compose(std::wstring_view text) {
        std::vector<Line> lines;
        std::size_t start = 0;
        do {
            const std::size_t stop = std::find_if(text.begin() + start, text.end(), IsLineBreak) - text.begin();
            // "\r\n" is one break: in "ab\r\ncd" stop is 2 and next is 4. The limit matters when
            // no break is found, as stop is then already the size of the text.
            const std::size_t next = std::min(stop + (text.substr(stop, 2) == L"\r\n" ? 2 : 1), text.size());
            AddParagraph(ReadCells(text, start, stop), next, lines);
            start = next;
        } while (start < text.size());

        // Shortening comes first, because it places the cells afresh and would undo the spreading.
        for (Line& line : lines) {
            if (Shortens() && line.InkedWidth() > room_)
                Shorten(line);
            if (Has(QFL_FillWidth))
                Spread(line);
        }
        return lines;
    }

private:
    bool Has(TQFFlags any) const { return (request_.Flags & any) != 0; }
    bool Shortens() const { return Has(QFL_EndEllipsis | QFL_MidEllipsis) && !font_.IsPictorial(); }

    std::vector<Cell> ReadCells(std::wstring_view text, std::size_t start, std::size_t stop) {
        std::vector<Cell> cells;
        cells.reserve(stop - start);
        for (std::size_t i = start; i < stop; ++i) {
            // In "&File" the F is underlined and has source 1. "&&" gives one plain &, and an & at
            // the end of a paragraph stands for itself.
            const bool prefixed = text[i] == L'&' && !Has(QFL_NoPrefix) && i + 1 < stop;
            const wchar_t c = text[prefixed ? ++i : i];
            if (!IsHidden(c))
                cells.push_back({c, i, c == L'\t' ? GlyphMetrics{} : font_.Measure(c), prefixed && c != L'&'});
        }
        return cells;
    }

    // Needs the cell before it to be placed already, so callers go upwards from 0. After a tab,
    // spacing and kerning are left out, so that the next cell starts exactly on the stop.
    void Place(std::span<Cell> cells, std::size_t index) const {
        Cell& cell = cells[index];
        cell.x = 0;
        if (index > 0) {
            const Cell& before = cells[index - 1];
            cell.x = before.Right();
            if (before.character != L'\t')
                cell.x += request_.XSpacing + font_.Kerning(before.character, cell.character);
        }
        if (cell.character == L'\t') {
            const double stop = kTabStop * font_.Params().Height;
            // Reaches to the next stop: with stops every 20, a tab at 13 advances by 7. The
            // tolerance makes a tab at 19.99 go on to 40 instead of leaving a sliver.
            cell.glyph.advance = stop - std::fmod(cell.x + kFitTolerance, stop) + kFitTolerance;
        }
    }

    // Places cells until the line is full, and answers how many belong to it.
    std::size_t FillLine(std::span<Cell> cells) const {
        std::size_t word_start = 0;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            Place(cells, i);
            // The first cell is taken even if it is too wide. Otherwise AddParagraph would get no
            // cells and never finish.
            if (i == 0 || !Has(QFL_WordBreak | QFL_CharBreak))
                continue;
            // Blanks hang over the end of a line that is broken at words.
            if (Has(QFL_WordBreak) && cells[i].IsBlank())
                continue;
            if (Has(QFL_WordBreak) && (cells[i - 1].IsBlank() || cells[i - 1].character == L'-'))
                word_start = i;
            if (cells[i].Right() <= room_)
                continue;
            // With cells 10 wide and a room of 35, "ab cd" overflows at the c, and the answer is
            // 3: the blank stays on the first line.
            if (word_start > 0)
                return word_start;
            // A word wider than the line is broken, unless it is going to be shortened.
            if (Has(QFL_CharBreak) || !Shortens())
                return i;
        }
        return cells.size();
    }

    void AddParagraph(std::vector<Cell> cells, std::size_t end, std::vector<Line>& lines) const {
        std::span<Cell> rest = cells;
        do {
            const std::span<Cell> taken = rest.first(FillLine(rest));
            rest = rest.subspan(taken.size());
            // An empty paragraph still gives one empty line. A wrapped line ends at the source of
            // the next line's first cell, so hidden characters between them belong to the upper
            // line.
            lines.push_back({{taken.begin(), taken.end()}, rest.empty() ? end : rest.front().source, rest.empty()});
        } while (!rest.empty());
    }

    // How much of `room` the part after the ellipsis may take. In the middle of a path it is the file name that counts.
    double TailRoom(const Line& line, double room) const {
        if ((request_.Flags & QFL_StartEllipsis) == QFL_StartEllipsis)
            return room;
        if (!Has(QFL_MidEllipsis))
            return 0;
        const auto slash = std::ranges::find(line.cells.rbegin(), line.cells.rend(), L'\\', &Cell::character);
        const double file_name = slash == line.cells.rend() ? 0 : line.Width() - slash->x + kFitTolerance;
        // With a room of 100, a file name of 30 gets 50, one of 70 gets 70, and one of 140 gets
        // 100, which leaves nothing for the head.
        return std::max(room / 2, std::min(file_name, room));
    }

    void Shorten(Line& line) {
        line.cells.erase(line.cells.begin() + line.InkedCount(), line.cells.end());
        const std::vector<Cell>& cells = line.cells;
        const Cell ellipsis{kEllipsis, Cell::kInserted, font_.Measure(kEllipsis)};
        const double room = room_ - ellipsis.glyph.advance - request_.XSpacing * (Has(QFL_MidEllipsis) ? 2 : 1);
        const double tail_room = TailRoom(line, room);

        const auto tail = std::ranges::find_if(cells, [&](const Cell& c) { return line.Width() - c.x < tail_room; });
        // The head gets what the tail really leaves over. With cells 10 wide, a width of 100, a
        // room of 60 and a tail room of 30, the tail is 2 cells and the head 4. The search below
        // stops at the tail, so no cell is used twice.
        const double head_room = tail_room == room ? 0 : room - (tail == cells.end() ? 0 : line.Width() - tail->x);
        auto head_end = std::find_if(cells.begin(), tail, [&](const Cell& c) { return c.Right() > head_room; });
        while (head_end != cells.begin() && head_end[-1].IsBlank())
            --head_end;

        Line shortened{{cells.begin(), head_end}};
        shortened.cells.push_back(ellipsis);
        shortened.cells.insert(shortened.cells.end(), tail, cells.end());
        // Kerning and tab widths depend on the neighbours, which have changed.
        for (std::size_t i = 0; i < shortened.cells.size(); ++i)
            Place(shortened.cells, i);
        // An ellipsis can be as wide as what it replaces; the cells then stay, less their trailing
        // blanks.
        if (shortened.Width() < line.Width())
            line.cells = std::move(shortened.cells);
    }

    void Spread(Line& line) const {
        const std::size_t count = line.InkedCount();
        const double slack = request_.Rect().Width() - line.InkedWidth();
        if (count < 2 || slack <= 0 || (Has(QFL_Justify) && line.ends_paragraph))
            return;
        const auto grows = [this](const Cell& cell) { return !Has(QFL_Justify) || cell.IsBlank(); };
        const auto gaps = std::count_if(line.cells.begin(), line.cells.begin() + count - 1, grows);
        if (gaps == 0)
            return;
        // A slack of 20 over 4 gaps gives 5 each, or 3 if MaxXSpacing is 3. The cells then move by
        // 0, 3, 6, 9 and 12, and blanks at the end move along without growing.
        const double extra = std::min(slack / static_cast<double>(gaps), std::max(+request_.MaxXSpacing, 0.0));
        double shift = 0;
        for (std::size_t i = 0; i < line.cells.size(); ++i) {
            line.cells[i].x += shift;
            if (i + 1 < count && grows(line.cells[i]))
                shift += extra;
        }
    }

    ScaledFont& font_;
    const TQFRequest& request_;
    double room_;
};

}  // namespace

std::size_t Line::InkedCount() const {
    // Counts up to the last cell that is not blank, so a line of blanks gives 0.
    return cells.rend() - std::ranges::find_if_not(cells.rbegin(), cells.rend(), &Cell::IsBlank);
}

double Line::InkedWidth() const {
    const std::size_t count = InkedCount();
    return count > 0 ? cells[count - 1].Right() : 0;
}

std::vector<Line> ComposeLines(ScaledFont& font, std::wstring_view text, const TQFRequest& request) {
    return Composer(font, request).Compose(text);
}

}  // namespace zazodi::fontcache
