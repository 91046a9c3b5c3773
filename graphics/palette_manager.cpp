#include "graphics/palette_manager.h"

#include <algorithm>
#include <array>
#include <utility>

namespace zazodi {
namespace {

// Not destroyed with the other globals, because a global bitmap may still hand a palette back.
TPaletteManager* manager = nullptr;

int KeyOf(std::span<const TPixel> entries) {
    int key = static_cast<int>(entries.size());
    for (const TPixel entry : entries)
        key += entry.R() + entry.G() + entry.B();
    return key;
}

UniquePalette MakePalette(std::span<const TPixel> entries) {
    // A LOGPALETTE at its full length. A TColor has the layout of a PALETTEENTRY.
    struct {
        WORD version = 0x300;
        WORD count = 0;
        std::array<TColor, 256> colors;
    } palette;
    palette.count = static_cast<WORD>(std::min(entries.size(), palette.colors.size()));
    for (int i = 0; i < palette.count; ++i)
        palette.colors[i] = ToColor(entries[i]).WithAlpha(0);
    return UniquePalette(CreatePalette(reinterpret_cast<const LOGPALETTE*>(&palette)));
}

}  // namespace

HPALETTE TPaletteManager::AcquirePalette(std::span<const TPixel> entries) {
    const int key = KeyOf(entries);
    auto item = std::ranges::find_if(items_, [&](const TPaletteItem& candidate) {
        return candidate.key == key && std::ranges::equal(candidate.entries, entries);
    });
    if (item == items_.end())
        item = items_.insert(item, {key, {entries.begin(), entries.end()}, MakePalette(entries)});
    ++item->references;
    return item->palette.get();
}

void TPaletteManager::ReleasePalette(HPALETTE& handle) {
    const auto item = std::ranges::find(items_, handle, [](const TPaletteItem& i) { return i.palette.get(); });
    if (!handle || item == items_.end())
        return;
    handle = nullptr;
    if (--item->references <= 0)
        items_.erase(item);
}

TPaletteManager& PaletteManager() {
    if (!manager)
        manager = new TPaletteManager;
    return *manager;
}

void FreePaletteManager() {
    delete std::exchange(manager, nullptr);
}

TColorTable ColorTableOfPalette(HPALETTE palette) {
    std::array<PALETTEENTRY, 256> entries{};
    GetPaletteEntries(palette, 0, entries.size(), entries.data());
    TColorTable table;
    std::ranges::transform(entries, table.begin(),
                           [](PALETTEENTRY e) { return TPixel::FromRGB(e.peRed, e.peGreen, e.peBlue); });
    return table;
}

}  // namespace zazodi
