/*
 * Gathers labelled pictures and saves them as one zoomed PNG for the eye, and offers pixel checks
 * for tests. Add fills the cells, Layout places them in columns and Save draws them; Repeats and
 * the free functions compare or count pixels without drawing. Cells keep the order in which they
 * were added, which decides both their place and which of two equal pictures counts as the earlier
 * one.
 */
#include "tests/support/graphics/contact_sheet.h"

#include <algorithm>

#include "base/handles.h"
#include "graphics/rows/pixel_rows.h"
#include "tests/support/test_files.h"

namespace zazodi::test {
namespace {

constexpr int kGap = 8;
constexpr int kLabelHeight = 15;
constexpr int kLabelCharWidth = 7;
constexpr TPixel kPaper{0xFF181818};

TPixel Chequer(int x, int y) {
    return TPixel((x / 8 + y / 8) % 2 ? 0xFF282828 : 0xFF383838);
}

// Enlarges by repetition: at zoom 4, sheet columns 0 to 3 all show picture column 0. Each pixel is
// blended over a chequered ground, so that transparent parts can be told from opaque ones.
void PasteZoomed(TDIB& sheet, TPoint at, const TDIB& picture, int zoom) {
    const TPoint corner = picture.ImageRect().TopLeft();
    for (int y = 0; y < picture.Height() * zoom; ++y) {
        for (int x = 0; x < picture.Width() * zoom; ++x) {
            TPixel* const pixel = sheet.Pixels32(at.X + x, at.Y + y);
            *pixel = Chequer(x, y);
            BlendRowsOver(picture.Pixels32(corner.X + x / zoom, corner.Y + y / zoom), pixel, 1, 1, 0, 0);
        }
    }
}

}  // namespace

// The reference outlasts later calls, because a growing vector moves only the pointer to the
// picture, not the picture itself.
TDIB& ContactSheet::Add(std::string_view label, int width, int height, TPixel background) {
    cells_.push_back({std::string(label), std::make_unique<TDIB>(width, height)});
    TDIB& picture = *cells_.back().picture;
    picture.FillRect(picture.GetBoundsRect(), background);
    return picture;
}

void ContactSheet::Add(std::string_view label, const TDIB& picture) {
    TDIB& copy = Add(label, picture.Width(), picture.Height());
    picture.CopyRectTo(copy, 0, 0, picture.ImageRect());
}

// Returns the top left corner of each cell and, as an extra last entry, the size of the sheet. Two
// columns at zoom 1 with pictures of 50 by 20 and 30 by 10 and short labels give (8, 8), (66, 8)
// and the size (104, 51). Here 51 is 8 + 15 + 20 + 8, from the taller picture. The number of
// columns must not be 0.
std::vector<TPoint> ContactSheet::Layout() const {
    std::vector<int> widths(columns_);
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        const int label_width = static_cast<int>(cells_[i].label.size()) * kLabelCharWidth;
        widths[i % columns_] = std::max({widths[i % columns_], cells_[i].picture->Width() * zoom_, label_width});
    }

    std::vector<TPoint> places;
    TPoint at, end{kGap, kGap};
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        // A new row starts below the tallest cell so far, whose bottom and gap are already in
        // end.Y.
        if (i % columns_ == 0)
            at = {kGap, end.Y};
        places.push_back(at);
        at.X += widths[i % columns_] + kGap;
        end = {std::max(end.X, at.X),
               std::max(end.Y, at.Y + kLabelHeight + cells_[i].picture->Height() * zoom_ + kGap)};
    }
    places.push_back(end);
    return places;
}

void ContactSheet::Save(std::string_view file_name) const {
    const std::vector<TPoint> places = Layout();
    TDIB sheet(places.back().X, places.back().Y, 32, TDIBStorage::Section);
    sheet.FillRect(sheet.GetBoundsRect(), kPaper);

    // GDI writes the labels, so that they stay readable whatever state our own text drawing is in.
    const HDC dc = sheet.GetMemDC();
    const ScopedSelect font(dc, GetStockObject(DEFAULT_GUI_FONT));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(220, 220, 220));
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        const Cell& cell = cells_[i];
        PasteZoomed(sheet, places[i] + TPoint{0, kLabelHeight}, *cell.picture, zoom_);
        // Widens char by char, which suits ASCII labels only.
        const std::wstring label(cell.label.begin(), cell.label.end());
        TextOutW(dc, places[i].X, places[i].Y, label.c_str(), static_cast<int>(label.size()));
    }
    // The text has to reach the bitmap before its pixels are written to the file.
    GdiFlush();
    sheet.SavePNGFile(PicturePath(file_name).wstring());
}

std::vector<std::string> ContactSheet::Repeats() const {
    std::vector<std::string> repeats;
    for (auto later = cells_.begin(); later != cells_.end(); ++later) {
        // Only cells before this one are searched and the first match is named, so three equal
        // pictures A, B and C give "B = A" and "C = A".
        const auto alike = [&](const Cell& earlier) { return SamePixels(*earlier.picture, *later->picture); };
        if (const auto earlier = std::find_if(cells_.begin(), later, alike); earlier != later)
            repeats.push_back(later->label + " = " + earlier->label);
    }
    return repeats;
}

void SavePicture(const TDIB& picture, std::string_view file_name, int zoom) {
    ContactSheet sheet(1, zoom);
    sheet.Add("", picture);
    sheet.Save(file_name);
}

bool SamePixels(const TDIB& a, const TDIB& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height())
        return false;
    // Either bitmap may still have GDI drawing pending, and the rows are read straight from
    // memory.
    GdiFlush();
    const auto row = [](const TDIB& bitmap, int y) {
        return reinterpret_cast<const TPixel*>(bitmap.RawBits() + std::ptrdiff_t{y} * bitmap.Stride());
    };
    for (int y = 0; y < a.Height(); ++y) {
        if (!std::equal(row(a, y), row(a, y) + a.Width(), row(b, y)))
            return false;
    }
    return true;
}

// Counts the pixels outside `allowed` that differ from the background, so 0 means that the drawing
// kept within its bounds.
int StrayPixels(const TDIB& picture, const TRect& allowed, TPixel background) {
    const TRect all = picture.ImageRect();
    int count = 0;
    for (int y = all.Top; y < all.Bottom; ++y) {
        for (int x = all.Left; x < all.Right; ++x)
            count += picture.GetPixel32(x, y) != background && !allowed.Contains({x, y});
    }
    return count;
}

}  // namespace zazodi::test
