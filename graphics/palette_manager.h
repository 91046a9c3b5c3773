#pragma once

#include <span>
#include <vector>

#include "base/color.h"
#include "base/handles.h"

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

}  // namespace zazodi
