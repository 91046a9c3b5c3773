#pragma once

#include <atomic>

namespace zazodi {

inline constexpr int kNoteCount = 128;

struct TNoteAction {
    enum TKind { naNothing, naMove, naHide, naShow };

    TKind Kind = naNothing;
    int Move = 0;
    bool Mirrored = false;
};

// What each note does: the moves run up the keyboard from one note, and their mirror images down from another.
// It all follows from the number of moves, so a thread that plays notes never sees half of a change.
class TNoteMap {
public:
    // Freestyle is not counted.
    std::atomic<int> NumMoves = 0;

    TNoteAction operator[](int note) const {
        const int num_moves = NumMoves;
        if (note < 0 || note >= kNoteCount)
            return {};
        if (note == kHideNote)
            return {TNoteAction::naHide};
        if (note == kShowNote)
            return {TNoteAction::naShow};
        const bool mirrored = note <= kMirroredFreestyleNote;
        const int move = mirrored ? kMirroredFreestyleNote - note : note - kFreestyleNote;
        return move >= 0 && move <= num_moves ? TNoteAction{TNoteAction::naMove, move, mirrored} : TNoteAction{};
    }

private:
    static constexpr int kMirroredFreestyleNote = 48;
    static constexpr int kHideNote = 53;
    static constexpr int kShowNote = 54;
    static constexpr int kFreestyleNote = 59;
};

}  // namespace zazodi
