#pragma once

#include <cstdint>

#include "base/geometry.h"
#include "plugin/model/dance.h"

namespace zazodi {

class TDIB;
class TSpriteSheet;

struct TCharacterPose {
    int Row = kIdleRow;
    // The row of the mix's second frame.
    int NextRow = kIdleRow;
    TFrameMix Mix;
    bool Mirrored = false;
    // From 0 to 1, at which only the red is left.
    float Flash = 0;
    // The opacity at the top of the reflection, from 0 to 256.
    int Reflect = 0;

    friend bool operator==(const TCharacterPose&, const TCharacterPose&) = default;
};

// Everything that PaintCharacter reads. Two equal pictures come out as the same pixels, so one that equals what is on
// the screen need not be painted again.
struct TCharacterPicture {
    // Only compared, never followed: the sheet may be gone.
    const TSpriteSheet* Sheet = nullptr;
    std::uint64_t SheetGeneration = 0;
    TSize Size;
    TCharacterPose Pose;

    friend bool operator==(const TCharacterPicture&, const TCharacterPicture&) = default;
};

TCharacterPicture PictureOf(const TDIB& target, const TSpriteSheet& sheet, const TCharacterPose& pose);

// Paints every pixel of a 32-bit bitmap: the figure at the top left, and its reflection in the rows below it.
void PaintCharacter(TDIB& target, const TSpriteSheet& sheet, const TCharacterPose& pose);

}  // namespace zazodi
