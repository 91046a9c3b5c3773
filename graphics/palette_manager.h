#pragma once

#include <span>
#include <vector>

#include "base/handles.h"
#include "graphics/pixel_format.h"

namespace zazodi {

// Gives equal colour tables the same GDI palette.
class TPaletteManager {
public:
    HPALETTE AcquirePalette(std::span<const TPixel> entries);
    // Clears the handle, unless it is not one of ours.
    void ReleasePalette(HPALETTE& handle);

private:
    struct TPaletteItem {
        int key = 0;
        std::vector<TPixel> entries;
        UniquePalette palette;
        int references = 0;
    };

    std::vector<TPaletteItem> items_;
};

TPaletteManager& PaletteManager();
void FreePaletteManager();

// Entries that the palette lacks are black.
TColorTable ColorTableOfPalette(HPALETTE palette);

}  // namespace zazodi
