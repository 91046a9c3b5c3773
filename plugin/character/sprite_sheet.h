#pragma once

#include <cstdint>
#include <string>

#include "framework/system/string_list.h"
#include "graphics/dibmp.h"
#include "plugin/model/dance.h"
#include "runtime/containers/quick_list.h"

namespace zazodi {

// Set while the resource module exists.
inline std::wstring DefaultArtworkPath;

// An image cut into a grid of frames. A text file beside it names each row: the dance moves, and last the animation of
// a character that is being dragged.
class TSpriteSheet {
public:
    static constexpr int Columns = kFramesPerRow;

    // Raises when the image or the names cannot be read. A grid that does not fit is reported, and used all the same.
    void LoadSheet(const std::wstring& file_name);
    // One row of transparent frames.
    void MakeBlank();

    bool IsDefault() const;
    // Also the number of the drag row.
    int NumMoves() const { return Rows - 1; }
    // A row that the sheet lacks gives its nearest.
    TRect FrameRect(int row, int column) const;

    int RefCount = 0;
    std::wstring FileName = DefaultArtworkPath;
    TDIBmp Bitmap;
    TStringList Names;
    int Rows = 1;
    int FrameWidth = 0;
    int FrameHeight = 0;
    // Another number for every sheet and every load, so that a picture painted from it can tell when it is out of date.
    std::uint64_t Generation = NewGeneration();

private:
    static std::uint64_t NewGeneration();

    void LoadNames();
    void LoadImage32();
    void MeasureFrames();
    void ReduceForScreen();
};

// Every sheet that an instance holds.
inline TQuickList<TSpriteSheet> SpriteSheetCache{true};

// Exchanges `sheet`, which may be null, for that of a file; one that does not exist stands for the default sheet.
// An unreadable file raises and leaves `sheet` alone. Unreadable default artwork is reported and comes out blank.
void AcquireSpriteSheet(TSpriteSheet*& sheet, const std::wstring& file_name);
void ReleaseSpriteSheet(TSpriteSheet*& sheet);

// Tells the user when sheets are still held.
void FreeSpriteSheetCache();

}  // namespace zazodi
