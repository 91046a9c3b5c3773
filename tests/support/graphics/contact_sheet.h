#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "graphics/dib.h"

// Pictures for a person to look at, written to build/pictures. Transparency shows as a dark chequerboard. The checks at
// the end let a test also tell by itself that a picture has gone wrong.
namespace zazodi::test {

// Labelled pictures in rows:
//     ContactSheet sheet(4);
//     PaintSomething(sheet.Add("pressed", 60, 24));
//     sheet.Save("buttons.png");
class ContactSheet {
public:
    static constexpr TPixel kPanelGray{0xFF50585E};

    // Each pixel is shown `zoom` times as wide and high.
    explicit ContactSheet(int columns, int zoom = 1) : columns_(columns), zoom_(zoom) {}

    // A new 32-bit picture to draw on, which lives as long as the sheet.
    TDIB& Add(std::string_view label, int width, int height, TPixel background = kPanelGray);
    // A copy of a whole bitmap, whatever its clip and origin.
    void Add(std::string_view label, const TDIB& picture);

    void Save(std::string_view file_name) const;

    // Each picture that looks exactly like an earlier one, as "its label = the earlier one's label".
    std::vector<std::string> Repeats() const;

private:
    struct Cell {
        std::string label;
        std::unique_ptr<TDIB> picture;
    };

    // Where each label starts, then the sheet's bottom right corner.
    std::vector<TPoint> Layout() const;

    int columns_;
    int zoom_;
    std::vector<Cell> cells_;
};

void SavePicture(const TDIB& picture, std::string_view file_name, int zoom = 1);

// Whether two 32-bit bitmaps have the same size and pixels, whatever their clip and origin.
bool SamePixels(const TDIB& a, const TDIB& b);

// How many pixels outside `allowed`, in origin coordinates, are not `background`.
int StrayPixels(const TDIB& picture, const TRect& allowed, TPixel background = ContactSheet::kPanelGray);

}  // namespace zazodi::test
