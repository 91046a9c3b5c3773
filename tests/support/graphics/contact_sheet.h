#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "graphics/dib.h"

// Pictures for a person to look at, written to build/pictures. Transparency shows as a dark chequerboard.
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

private:
    struct Cell {
        std::wstring label;
        std::unique_ptr<TDIB> picture;
    };

    // Where each label starts, then the sheet's bottom right corner.
    std::vector<TPoint> Layout() const;

    int columns_;
    int zoom_;
    std::vector<Cell> cells_;
};

void SavePicture(const TDIB& picture, std::string_view file_name, int zoom = 1);

}  // namespace zazodi::test
